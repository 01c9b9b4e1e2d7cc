// The bot's answers to the video offers.
#include "app/bot/BotOffers.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/rewarded/ChestButton.h"
#include "game/rewarded/RewardedButton.h"
#include "game/screens/ScreenIds.h"

namespace Lanternfold::Bot {

namespace {

using Modules::QX::Screens::Layers;
using Modules::QX::Screens::MainScreens;

constexpr int MainLayer = static_cast<int>(Layers::MainLayer);
constexpr int ChestsPerVisit = 9;

bool Shown(const Engine::GameObject& root, std::string_view path) {
  const Engine::Transform* found = root.GetTransform().Find(path);
  return found != nullptr && found->GetGameObject().IsActiveInHierarchy();
}

}  // namespace

// Names the video's button only if this root's offer is not marked as taken, the object at the
// path carries a RewardedButton, and an ad is ready for that button's own placement. A false
// answer leaves `out` as it was, so callers can go on to the next choice.
bool BotOffers::Video(const Engine::GameObject& root, std::string_view path, const Engine::GameObject* taken,
                      TapTarget& out) const {
  if (taken == &root) return false;
  const Engine::Transform* found = root.GetTransform().Find(path);
  if (found == nullptr) return false;
  const auto* video = found->GetGameObject().GetComponent<Modules::QX::Rewarded::RewardedButton>();
  if (video == nullptr || !Engine::Services::Ads().IsRewardedVideoAvailable(video->GetPlacementName())) return false;
  return BotView::TargetAt(root, path, out);
}

// Tries Chest1 to Chest9 in order and names the first one that is active and can be tapped. With
// no keys left it names none, which lets Next turn to the keys' video.
bool BotOffers::ChestGame(const Engine::GameObject& root, TapTarget& out) const {
  if (Modules::QX::Data::PlayerDataSerializer::GetKeys() <= 0) return false;
  for (int number = 1; number <= ChestsPerVisit; ++number) {
    const std::string path = "Chests/Chest" + std::to_string(number);
    const Engine::Transform* found = root.GetTransform().Find(path);
    if (found == nullptr) continue;
    const auto* chest = found->GetGameObject().GetComponent<Modules::QX::Rewarded::ChestButton>();
    if (chest != nullptr && chest->IsActive() && BotView::TargetAt(root, path, out)) return true;
  }
  return false;
}

BotOffers::Decision BotOffers::Next(BotView& view, TapTarget& out) {
  // Next sets _screen and NextInPlay sets _panel, and each clears both first, so Tapped marks just
  // the offer that was named last.
  _screen = nullptr;
  _panel = nullptr;
  const Engine::GameObject* freeLevelUp = view.ShownRoot(static_cast<int>(Layers::BonusLayer),
                                                         static_cast<int>(Modules::QX::Screens::BonusLayer::FreeLevelUp));
  const Engine::GameObject* chests = view.ShownRoot(MainLayer, static_cast<int>(MainScreens::ChestMiniGame));
  const Engine::GameObject* getSkin = view.ShownRoot(MainLayer, static_cast<int>(MainScreens::GetSkin));
  const Engine::GameObject* offer = freeLevelUp != nullptr ? freeLevelUp : chests != nullptr ? chests : getSkin;
  // Runs before the null return on purpose: with no offer shown, `offer` is null and the mark is
  // dropped, so the same screen object counts as a new offer when it comes up again.
  if (_takenScreen != offer) _takenScreen = nullptr;
  if (offer == nullptr) return Decision::None;

  _screen = offer;
  if (offer == freeLevelUp && Video(*offer, "Panel/VideoButton", _takenScreen, out)) return Decision::Tap;
  if (offer == getSkin && Video(*offer, "VideoButton", _takenScreen, out)) return Decision::Tap;
  if (offer == chests) {
    // A chest while keys are left; the keys' video once they are spent; the way out after nine.
    if (ChestGame(*offer, out)) return Decision::Tap;
    if (Shown(*offer, "GetKeys") && Video(*offer, "GetKeys", _takenScreen, out)) {
      // Taken once per visit: a second round of keys would only repeat the first.
      return Decision::Tap;
    }
    if (BotView::TargetAt(*offer, "Continue", out)) return Decision::Tap;
  }
  const std::string_view decline = offer == freeLevelUp ? "Panel/NoThanks" : "NoThanks";
  // Wait, unlike None, makes the bot lift its finger and keeps it from looking for some other
  // button while the decline cannot be tapped yet.
  return BotView::TargetAt(*offer, decline, out) ? Decision::Tap : Decision::Wait;
}

bool BotOffers::NextInPlay(BotView& view, TapTarget& out) {
  _panel = nullptr;
  _screen = nullptr;
  const Engine::GameObject* play = view.ShownRoot(MainLayer, static_cast<int>(MainScreens::GamePlay));
  const Engine::Transform* panel = play != nullptr ? play->GetTransform().Find("BoostPanel") : nullptr;
  if (panel == nullptr || !panel->GetGameObject().IsActiveInHierarchy()) {
    // A hidden panel ends the showing, so its next one may be taken again.
    _takenPanel = nullptr;
    return false;
  }
  const Engine::GameObject& root = panel->GetGameObject();
  _panel = &root;
  // Both boosts share the panel's mark: once Frost's video is tapped, AirStrike is refused too
  // until the panel has been hidden.
  return Video(root, "Frost", _takenPanel, out) || Video(root, "AirStrike", _takenPanel, out);
}

// Only a target with a RewardedButton leaves a mark. If opening a chest left one, the chest screen
// would count as taken and the keys' video would be refused later in the same visit.
void BotOffers::Tapped(const TapTarget& target) {
  // A video tapped is the offer taken for this showing, whatever its answer.
  if (target.Button == nullptr ||
      target.Button->GetGameObject()->GetComponent<Modules::QX::Rewarded::RewardedButton>() == nullptr) {
    return;
  }
  if (_panel != nullptr) _takenPanel = _panel;
  if (_screen != nullptr) _takenScreen = _screen;
}

}  // namespace Lanternfold::Bot

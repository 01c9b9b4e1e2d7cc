// The bot's leaving errand.
#include "app/bot/BotLeaving.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/screens/ScreenIds.h"

namespace Lanternfold::Bot {

namespace {

using Modules::QX::Screens::Layers;
using Modules::QX::Screens::MainScreens;
using Modules::QX::Screens::SettingsLayer;

// Null whenever the play screen is not among the shown screens, which the errand reads as nothing
// to tap yet.
const Engine::GameObject* Hud(BotView& view) {
  return view.ShownRoot(static_cast<int>(Layers::MainLayer), static_cast<int>(MainScreens::GamePlay));
}
const Engine::GameObject* Settings(BotView& view) {
  return view.ShownRoot(static_cast<int>(Layers::SettingsLayer), static_cast<int>(SettingsLayer::Settings));
}
bool Shown(const Engine::GameObject& root, std::string_view path) {
  const Engine::Transform* found = root.GetTransform().Find(path);
  return found != nullptr && found->GetGameObject().IsActiveInHierarchy();
}

}  // namespace

BotLeaving::BotLeaving(std::uint32_t seed) : _random(seed ^ SeedSalt) { Draw(); }

// Counts _playLeft down by one per call: a stretch of 2400 gives false 2399 times and true on the
// 2400th. The next stretch is drawn at that moment, and the early return keeps it from shrinking
// while the errand runs.
bool BotLeaving::CountPlay() {
  if (_stage != Stage::None) return true;
  if (--_playLeft > 0) return false;
  Draw();
  Enter(Stage::OpenSettings);
  return true;
}

bool BotLeaving::Next(BotView& view, TapTarget& out) {
  if (_stage == Stage::None) return false;
  if (Step(view, out)) {
    _waited = 0;
    return true;
  }
  // Step may just have ended the errand, so the stage is checked again before the frame counts as
  // waiting. Open settings lead to Close instead of None, or they would stay over the round.
  if (_stage != Stage::None && ++_waited > PatienceFrames) Enter(Settings(view) != nullptr ? Stage::Close : Stage::None);
  return false;
}

bool BotLeaving::Step(BotView& view, TapTarget& out) {
  const Engine::GameObject* settings = Settings(view);
  switch (_stage) {
    case Stage::None:
      return false;
    case Stage::OpenSettings:
      if (settings != nullptr) {
        Enter(Stage::Home);
        // Goes on in the same frame; every such call follows a move to a later stage, so it ends.
        return Step(view, out);
      }
      if (const Engine::GameObject* hud = Hud(view)) return BotView::TargetAt(*hud, "SettingsButton", out);
      return false;
    case Stage::Home:
      if (settings == nullptr) return false;
      if (Shown(*settings, "HomePopup")) {
        Enter(Stage::Confirm);
        return Step(view, out);
      }
      return BotView::TargetAt(*settings, "HomeButton", out);
    case Stage::Confirm:
      // The settings going away in this stage is what counts as a leave; the tap on Confirm alone
      // counts nothing.
      if (settings == nullptr) {
        ++_leaves;
        Enter(Stage::None);
        return false;
      }
      return BotView::TargetAt(*settings, "HomePopup/Confirm", out);
    case Stage::Close:
      if (settings == nullptr) {
        Enter(Stage::None);
        return false;
      }
      return BotView::TargetAt(*settings, "CloseButton", out);
  }
  return false;
}

}  // namespace Lanternfold::Bot

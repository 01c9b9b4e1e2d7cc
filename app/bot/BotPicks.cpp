// The bot's preferred upgrade picks.
#include "app/bot/BotPicks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/screens/BonusButtonUI.h"
#include "game/screens/ChooseBonusUI.h"
#include "game/screens/ScreenIds.h"

namespace Lanternfold::Bot {

// None hands the choice back to the bot's general search for a button, while Wait holds the finger
// up.
BotPicks::Decision BotPicks::Next(BotView& view, TapTarget& out) const {
  using Modules::QX::Screens::BonusLayer;
  using Modules::QX::Screens::Layers;
  if (_preferred.empty()) return Decision::None;
  const Engine::GameObject* screen =
      view.ShownRoot(static_cast<int>(Layers::BonusLayer), static_cast<int>(BonusLayer::PlayerBonuses));
  const auto* choice = screen != nullptr ? screen->GetComponent<Modules::QX::Screens::ChooseBonusUI>() : nullptr;
  if (choice == nullptr) return Decision::None;
  // The session's first preference that is drawn goes first.
  for (const Modules::QX::Data::PlayerUpgradeType wanted : _preferred) {
    for (const Engine::Ref<Modules::QX::Screens::BonusButtonUI>& ref : choice->Buttons()) {
      const Modules::QX::Screens::BonusButtonUI* card = ref.Get();
      // Passing over taken cards lets a second preferred card still be picked through its video.
      if (card == nullptr || card->IsTaken() || card->GetGameObject() == nullptr) continue;
      if (card->CurrentUpgrade() != wanted) continue;
      // Once another card is taken the card itself is off, and only its video pick is live.
      if (BotView::TargetAt(*card->GetGameObject(), "VideoPick", out)) return Decision::Tap;
      if (BotView::TargetAt(*card->GetGameObject(), "", out)) return Decision::Tap;
    }
  }
  // Reached only when no preferred card can be tapped. With a card already taken, None would let
  // the general search tap any other live button here, so the answer is the continue button or a
  // wait for it.
  bool taken = false;
  for (const Engine::Ref<Modules::QX::Screens::BonusButtonUI>& ref : choice->Buttons()) {
    taken = taken || (ref.Get() != nullptr && ref.Get()->IsTaken());
  }
  if (!taken) return Decision::None;
  const Engine::GameObject* next = choice->ContinueButton();
  return next != nullptr && BotView::TargetAt(*next, "", out) ? Decision::Tap : Decision::Wait;
}

}  // namespace Lanternfold::Bot

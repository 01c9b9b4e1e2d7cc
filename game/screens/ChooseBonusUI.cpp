// The upgrade choice screen.
#include "game/screens/ChooseBonusUI.h"

#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "game/flow/Components.h"
#include "game/flow/SDKWrapper.h"
#include "game/progression/Components.h"

namespace Modules::QX::Screens {

using Data::PlayerUpgradeType;

// Keeps the world and entity for later calls, publishes this view on the entity, and ends by
// asking for the first draw.
void ChooseBonusUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  _entity = screen;
  world.GetPool<ChooseBonusUIView>().GetOrAdd(screen).View = this;
  for (const auto& card : _buttons) {
    if (BonusButtonUI* button = card.Get()) button->SetParent(this);
  }
  // The first card's scale serves as full size for all the cards. It is read here because
  // SetupButton later sets cards to zero scale. With no first card it stays at 1.
  if (!_buttons.empty() && _buttons.front().Get() != nullptr) {
    _buttonInitScale = _buttons.front()->GetGameObject()->GetTransform().GetLocalScale();
  }
  ShowUpgrades();
}

void ChooseBonusUI::ShowUpgrades() {
  // GetOrAdd keeps a single tag on the entity, even if the screen asks again before the first
  // request is handled.
  if (IsWorldLive() && _world->IsEntityAlive(_entity)) _world->GetPool<ChooseBonusTag>().GetOrAdd(_entity);
  // Rearms the one-time reveal of the continue button in PickWithOffer.
  _continueHided = true;
  if (Engine::GameObject* button = _continueButton.Get()) button->SetActive(false);
}

void ChooseBonusUI::SetupButton(BonusButtonUI& card, PlayerUpgradeType upgrade, int bonusLevel) {
  // A tween left on this card from an earlier showing would go on writing the same scale as the
  // new one, so it goes first.
  Engine::Tween::Default().KillByTarget(&card);
  Scale(card, glm::vec3(0.0f), _buttonInitScale, 0.5f, 0.0f, true, false);
  card.Init(upgrade, bonusLevel);
  card.SetButtonsInteractable(true);
}

// Only a plain tap with no video available folds the cards and closes. The other taps go through
// PickWithOffer, which leaves the screen open.
void ChooseBonusUI::Clicked(PlayerUpgradeType upgrade, bool isRewarded) {
  if (!isRewarded && !Flow::SDKWrapper::IsRewardAvailable()) {
    PlainPick(upgrade);
    return;
  }
  if (!isRewarded) Flow::SDKWrapper::NotifyRewardedOpportunity(PLACEMENT_NAME);
  PickWithOffer(upgrade, isRewarded);
}

void ChooseBonusUI::PlainPick(PlayerUpgradeType upgrade) {
  for (const auto& ref : _buttons) {
    BonusButtonUI* card = ref.Get();
    if (card == nullptr) continue;
    Engine::Tween::Default().KillByTarget(card, true);
    // Both buttons are locked at once, so a second tap during the wait cannot send another pick.
    if (Engine::UI::Button* button = card->GetButton()) button->SetInteractable(false);
    if (Engine::UI::Button* button = card->GetRewardButton()) button->SetInteractable(false);
    // The other cards fold at once and the taken one waits: 0.4 s of delay plus 0.25 s of folding
    // ends at 0.65 s, ahead of the 0.75 s CloseDelay.
    const bool taken = card->CurrentUpgrade() == upgrade;
    Scale(*card, _buttonInitScale, glm::vec3(0.0f), 0.25f, taken ? 0.4f : 0.0f, false, taken);
  }
  // Copied so that the callback can test the world without reading a member of a screen that may
  // be gone by then.
  Engine::Ecs::World* world = _world;
  Engine::Tween::Default().DelayedCall(
      CloseDelay,
      [this, world, upgrade, link = Engine::Ref<ChooseBonusUI>(this)] {
        // The order matters: the screen first, since SendPick runs on it, then Exists, and only
        // then IsAlive, which needs a world that is still there.
        if (!link || !Engine::Ecs::World::Exists(world) || !world->IsAlive()) return;
        SendPick(upgrade, true);
      },
      true);
}

// Sends the pick without closing, puts the reward button on the cards not yet taken, and reveals
// the continue button once per showing.
void ChooseBonusUI::PickWithOffer(PlayerUpgradeType upgrade, bool isRewarded) {
  for (const auto& ref : _buttons) {
    BonusButtonUI* card = ref.Get();
    if (card != nullptr && card->CurrentUpgrade() != upgrade && !card->IsTaken()) card->ShowRewardButton(true);
  }
  if (isRewarded && Flow::SDKWrapper::IsRewardAvailable()) {
    // Locks all cards while the video runs. The callback unlocks them whether or not it was shown,
    // but sends the pick only if it was.
    SetAllInteractable(false);
    Engine::Ecs::World* world = _world;
    Flow::SDKWrapper::ShowRewardedVideo(
        PLACEMENT_NAME, [this, world, upgrade, link = Engine::Ref<ChooseBonusUI>(this)](bool shown) {
          if (!link || !Engine::Ecs::World::Exists(world) || !world->IsAlive()) return;
          if (shown) SendPick(upgrade, false);
          SetAllInteractable(true);
        });
  } else {
    SendPick(upgrade, false);
  }
  // Later picks in the same showing stop here, so the button's delay is started once and not again
  // with each card.
  if (!_continueHided) return;
  _continueHided = false;
  const float wait = _adsConfig.Get() != nullptr ? _adsConfig->RewardedConfig.FreeBonusWaitBeforeContinue : 0.0f;
  Engine::Tween::Default().DelayedCall(
      wait,
      [link = Engine::Ref<Engine::GameObject>(_continueButton.Get())] {
        if (Engine::GameObject* button = link.Get()) button->SetActive(true);
      },
      true);
}

// Uses _world unchecked: Init must have run and the world must still be alive. With close set,
// both signals sit on one new entity, so the pick and the close arrive together.
void ChooseBonusUI::SendPick(PlayerUpgradeType upgrade, bool close) const {
  const Engine::Ecs::Entity entity = _world->NewEntity();
  if (close) _world->GetPool<Progression::BonusUIClosedSignal>().Add(entity);
  _world->GetPool<Flow::NewUpgradeSignal>().Add(entity) = {upgrade, false};
}

void ChooseBonusUI::SetAllInteractable(bool interactable) const {
  for (const auto& ref : _buttons) {
    if (BonusButtonUI* card = ref.Get()) card->SetButtonsInteractable(interactable);
  }
}

void ChooseBonusUI::Scale(BonusButtonUI& card, glm::vec3 from, glm::vec3 to, float duration, float delay,
                          bool realTime, bool inBack) const {
  Engine::Transform* transform = &card.GetGameObject()->GetTransform();
  // Applied before the delay starts, so a waiting card already stands at its starting size.
  transform->SetLocalScale(from);
  const Engine::Ref<Engine::GameObject> owner = card.GetGameObject();
  auto tween = Engine::Tween::Default()
                   .To([transform] { return transform->GetLocalScale(); },
                       [transform](glm::vec3 value) { transform->SetLocalScale(value); }, to, duration)
                   .SetTarget(&card)
                   .SetLink([owner] { return static_cast<bool>(owner); })
                   .SetDelay(delay);
  if (realTime) tween.SetUpdate(true);
  if (inBack) tween.SetEase(Engine::Tween::Ease::InBack);
}

bool ChooseBonusUI::IsWorldLive() const {
  // Exists comes before IsAlive, because the stored pointer may outlast its world.
  return _world != nullptr && Engine::Ecs::World::Exists(_world) && _world->IsAlive();
}

void ChooseBonusUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_continueButton", _continueButton, Engine::Optional);
  visitor.Field("_buttons", _buttons, Engine::Optional);
  visitor.Field("_adsConfig", _adsConfig, Engine::Optional);
}

}  // namespace Modules::QX::Screens

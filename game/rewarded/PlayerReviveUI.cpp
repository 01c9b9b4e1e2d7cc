// The revive offer: its countdown, its video and its two answers.
#include "game/rewarded/PlayerReviveUI.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/RewardedButton.h"

namespace Modules::QX::Rewarded {

// Drives one countdown that ends either in a revive or in the hero's final death. CanShow starts
// it, Update runs it down, and the video button's callbacks hold it, resume it or end it through
// Revive. The level stored by Revive makes CanShow refuse until the level changes or PlayerDead
// clears it. A timer below zero means that no offer is running.
void PlayerReviveUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  world.GetPool<PlayerReviveView>().GetOrAdd(screen).View = this;
  if (RewardedButton* button = _reviveButton.Get()) {
    button->OnClick([this] { _deltaTimeMultiplier = 0.0f; });
    button->OnRewardShownCall([this] { Revive(); });
    button->OnRewardNonShownCall([this] { _deltaTimeMultiplier = 1.0f; });
  }
  CanShow();
}

bool PlayerReviveUI::CanShow() {
  // Only Revive stores a level, so an offer that merely ran out does not block the next one.
  if (_lastUsedLevel == PlayerLevel::ProgressionInfo::CurrentLevel) return false;
  _deltaTimeMultiplier = 1.0f;
  // Set before UpdateTimer, which draws from it. Without configuration it is 0 and the next Update
  // ends the offer.
  _timer = WaitForRevive();
  UpdateTimer();
  if (_world != nullptr) _world->GetPool<Flow::SetPauseSignal>().Add(_world->NewEntity()).SetPause = false;
  return true;
}

void PlayerReviveUI::Update() {
  if (_timer < 0.0f) return;
  // Real time: play stands paused for the whole offer.
  _timer -= Engine::Time::UnscaledDeltaTime() * _deltaTimeMultiplier;
  UpdateTimer();
  if (_timer > 0.0f) return;
  // Goes idle before the signals are sent, so the death is reported once and not on each later
  // frame.
  _timer = IdleTimer;
  if (_world == nullptr) return;
  _world->GetPool<Hero::PlayerDeadTag>().Add(_world->NewEntity());
  _world->GetPool<Flow::SetPauseSignal>().Add(_world->NewEntity()).SetPause = false;
}

void PlayerReviveUI::PlayerDead() { _lastUsedLevel = NoLevel; }

void PlayerReviveUI::Revive() {
  // Stops the countdown, so Update cannot report a death after the revive.
  _timer = IdleTimer;
  _lastUsedLevel = PlayerLevel::ProgressionInfo::CurrentLevel;
  if (_world != nullptr) _world->GetPool<Hero::ReviveSignal>().Add(_world->NewEntity());
}

void PlayerReviveUI::UpdateTimer() {
  // The 0.1 makes each number change a little early: 4.1 already reads 4, and the last tenth of a
  // second reads 0.
  if (Engine::UI::Label* text = _timerText.Get()) text->SetText("{0}", static_cast<int>(std::ceil(_timer - 0.1f)));
  if (Engine::UI::Image* image = _timerImage.Get()) {
    const float wait = WaitForRevive();
    // With 3 of 5 seconds left the fill is 0.6; a wait of 0 gives an empty image instead of a
    // division by zero.
    image->SetFillAmount(wait > 0.0f ? _timer / wait : 0.0f);
  }
}

void PlayerReviveUI::AllowOfferAgain(Engine::Ecs::World& world) {
  auto& views = world.GetPool<PlayerReviveView>();
  for (const Engine::Ecs::Entity entity : world.Filter<PlayerReviveView>().End()) {
    // Entries whose view no longer exists are passed over.
    if (PlayerReviveUI* view = views.Get(entity).View.Get()) view->PlayerDead();
  }
}

float PlayerReviveUI::WaitForRevive() const {
  const Data::AdsConfig* config = _adsConfig.Get();
  return config != nullptr ? config->RewardedConfig.WaitForRevive : 0.0f;
}

void PlayerReviveUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_reviveButton", _reviveButton, Engine::Optional);
  visitor.Field("_adsConfig", _adsConfig, Engine::Optional);
  visitor.Field("_timerText", _timerText, Engine::Optional);
  visitor.Field("_timerImage", _timerImage, Engine::Optional);
}

}  // namespace Modules::QX::Rewarded

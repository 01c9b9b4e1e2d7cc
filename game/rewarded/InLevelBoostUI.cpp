// The boost panel's showing, bars and purchases.
#include "game/rewarded/InLevelBoostUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "game/flow/SDKWrapper.h"
#include "game/flow/SoundController.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/RewardedButton.h"

namespace Modules::QX::Rewarded {

// Shows a timed panel with one boost for sale and turns a watched video into a signal entity.
// SetActive starts a showing and slides the panel in, Update drains the bars and closes it when
// time is up, and Bought closes it after a purchase. _isActive ties these together: it gates
// Update and Bought and tells a finished slide whether to hide the panel. Init must run before any
// slide, since it takes the on-screen position from where the panel stands.
void InLevelBoostUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  world.GetPool<InLevelBoostUIView>().GetOrAdd(screen).View = this;
  for (RewardedButton* button : {_frost.Get(), _airStrike.Get()}) {
    if (button == nullptr) continue;
    // A multiplier of 0 makes the bars read full once a button is clicked; a video that was not
    // shown sets it back to 1.
    button->OnClick([this] { _deltaTimeMultiplier = 0.0f; });
    button->OnRewardNonShownCall([this] { _deltaTimeMultiplier = 1.0f; });
  }
  if (RewardedButton* frost = _frost.Get()) frost->OnRewardShownCall([this] { FrostClicked(); });
  if (RewardedButton* strike = _airStrike.Get()) strike->OnRewardShownCall([this] { AirStrikeClicked(); });
  _inScreenX = GetGameObject()->GetTransform().GetLocalPosition().x;
  _isActive = false;
  GetGameObject()->SetActive(false);
}

// Showing without an available reward is treated as hiding. On hiding, _isActive drops at once,
// but the object stays on until the slide out has finished.
void InLevelBoostUI::SetActive(bool show) {
  _deltaTimeMultiplier = 1.0f;
  if (!show || !Flow::SDKWrapper::IsRewardAvailable()) {
    _isActive = false;
    SlideTo(_outScreenX, true);
    return;
  }
  // Placed off screen first, so the slide in starts from the edge wherever an earlier slide left
  // the panel.
  Engine::Transform& transform = GetGameObject()->GetTransform();
  glm::vec3 position = transform.GetLocalPosition();
  position.x = _outScreenX;
  transform.SetLocalPosition(position);
  SlideTo(_inScreenX, false);
  GetGameObject()->SetActive(true);
  // One boost per level by parity: level 4 offers the frost, level 5 the air strike.
  const bool even = PlayerLevel::ProgressionInfo::CurrentLevel % 2 == 0;
  ShowButton(_frost.Get(), even);
  ShowButton(_airStrike.Get(), !even);
  _starShowTime = Engine::Time::Time();
  _isActive = true;
}

// The opportunity is reported only for the button being shown, so the hidden boost is not counted
// as offered.
void InLevelBoostUI::ShowButton(RewardedButton* button, bool shown) {
  if (button == nullptr) return;
  if (shown) Flow::SDKWrapper::NotifyRewardedOpportunity(button->GetPlacementName());
  button->GetGameObject()->SetActive(shown);
}

// Moves only x and keeps y and z as they are at each step. The accessors hold a plain reference to
// the transform, so the link to the panel's life is what keeps the tween from touching it after
// the panel is destroyed.
void InLevelBoostUI::SlideTo(float x, bool hideAfter) {
  Engine::Transform& transform = GetGameObject()->GetTransform();
  const Engine::Ref<InLevelBoostUI> alive(this);
  auto tween = Engine::Tween::Default()
                   .To([&transform] { return transform.GetLocalPosition().x; },
                       [&transform](float value) {
                         glm::vec3 position = transform.GetLocalPosition();
                         position.x = value;
                         transform.SetLocalPosition(position);
                       },
                       x, SlideSeconds)
                   .SetLink([alive] { return alive.Get() != nullptr; });
  if (!hideAfter) return;
  tween.OnComplete([alive] {
    InLevelBoostUI* panel = alive.Get();
    // Shown again while it slid away: it stays.
    if (panel == nullptr || panel->_isActive) return;
    panel->GetGameObject()->SetActive(false);
    // Both buttons go off with the panel; the next showing picks one again through ShowButton.
    for (RewardedButton* button : {panel->_frost.Get(), panel->_airStrike.Get()}) {
      if (button != nullptr) button->GetGameObject()->SetActive(false);
    }
  });
}

// The bars fall from 1 to 0 over the show time: 4 seconds into 10 gives 0.6 with a multiplier of
// 1, and 1 with a multiplier of 0. The panel closes only once the time is exceeded, not when it is
// just reached.
void InLevelBoostUI::Update() {
  if (!_isActive) return;
  const float shown = Engine::Time::Time() - _starShowTime;
  const float showTime = _adsConfig.Get() != nullptr ? _adsConfig.Get()->RewardedConfig.LevelBoostShowTime : 0.0f;
  const float bar = 1.0f - (shown / showTime) * _deltaTimeMultiplier;
  if (Engine::UI::Slider* slider = _frostDecreasingBar.Get()) slider->SetValue(bar);
  if (Engine::UI::Slider* slider = _airStrikeDecreasingBar.Get()) slider->SetValue(bar);
  if (shown > showTime) SetActive(false);
}

void InLevelBoostUI::FrostClicked() { Bought(true); }

void InLevelBoostUI::AirStrikeClicked() { Bought(false); }

void InLevelBoostUI::Bought(bool frost) {
  // An inactive panel sells nothing, so a second reward call after a purchase adds no second
  // signal.
  if (!_isActive || _world == nullptr || !Engine::Ecs::World::Exists(_world) || !_world->IsAlive()) return;
  const Engine::Ecs::Entity entity = _world->NewEntity();
  if (frost) {
    _world->GetPool<FrostSignal>().Add(entity);
  } else {
    _world->GetPool<AirStrikeSignal>().Add(entity);
  }
  // Clears _isActive, which is what makes the check above hold for later calls.
  SetActive(false);
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnClick();
}

void InLevelBoostUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_adsConfig", _adsConfig, Engine::Optional);
  visitor.Field("_frost", _frost, Engine::Optional);
  visitor.Field("_frostDecreasingBar", _frostDecreasingBar, Engine::Optional);
  visitor.Field("_airStrike", _airStrike, Engine::Optional);
  visitor.Field("_airStrikeDecreasingBar", _airStrikeDecreasingBar, Engine::Optional);
  // Only the off-screen position is a field; the on-screen one is read from the transform in Init.
  visitor.Field("_outScreenX", _outScreenX, Engine::Optional);
}

}  // namespace Modules::QX::Rewarded

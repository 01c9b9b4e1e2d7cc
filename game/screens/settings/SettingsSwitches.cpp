// The two switches.
#include "game/screens/settings/SettingsSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Scheduler.h"
#include "framework/container/AppContainer.h"
#include "framework/vibro/VibroSettings.h"
#include "game/flow/SoundController.h"

namespace Modules::QX::Settings {

namespace {

// Draws the two switches and handles their presses. A press flips the setting through its owner,
// then UpdateView reads the state back and ShowViews turns one picture on and the other off, and
// last the bounce plays. The switches keep no on/off state of their own, so the pictures follow
// the setting as it reads at Start or Awake and after each press.
void ShowViews(const Engine::Render::TransformRef& active, const Engine::Render::TransformRef& inActive, bool on) {
  if (active) active->GetGameObject().SetActive(on);
  if (inActive) inActive->GetGameObject().SetActive(!on);
}

// A press bounce that a press before its end restarts, never completes.
void PlayPressTween(Engine::GameObject& owner) {
  Engine::Transform* transform = &owner.GetTransform();
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // The transform serves as the tween's tag, so a new press finds and drops the bounce of the one
  // before on this switch only.
  tweens.KillByTarget(transform);
  // Each bounce starts from 1.1 and settles to 1.0 in 0.2 s; one cut off at 1.04 jumps back to
  // 1.1.
  transform->SetLocalScale(glm::vec3(SwitchPressScale));
  // The tween's lambdas hold a bare transform pointer, so the link to the owning object has to end
  // the tween once that object is gone.
  const Engine::Ref<Engine::GameObject> alive = &owner;
  tweens
      .To([transform] { return transform->GetLocalScale(); },
          [transform](glm::vec3 scale) { transform->SetLocalScale(scale); }, glm::vec3(1.0f), SwitchPressSeconds)
      .SetUpdate(true)
      .SetTarget(transform)
      .SetLink([alive] { return static_cast<bool>(alive); });
}

}  // namespace

void SoundSwitchButton::UpdateView() const {
  const Flow::SoundController* sound = Flow::SoundController::Instance;
  // With no sound controller the switch shows its "off" picture.
  ShowViews(_activeView, _inActiveView, sound != nullptr && sound->IsSoundEnabled());
}

void SoundSwitchButton::OnPointerDown(const Engine::UI::PointerEventData& /*data*/) {
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->ToggleSound();
  UpdateView();
  PlayPressTween(*GetGameObject());
}

void SoundSwitchButton::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_activeView", _activeView.ObjectRef(), Engine::Optional);
  visitor.Field("_inActiveView", _inActiveView.ObjectRef(), Engine::Optional);
}

void IndependentVibroSwitchButton::Awake() {
  if (Container::AppContainer* app = Container::AppContainer::Instance()) {
    app->Component<Vibro::VibroSettings>();  // a container without the setting is refused here
    // Remembered only after the component request above; without a container the reference stays
    // empty and presses change nothing.
    _playerSettings = app;
  } else {
    Engine::Log::Warning("IndependentVibroSwitchButton: no application container; the switch only shows the setting");
  }
  UpdateView();
}

Vibro::VibroSettings* IndependentVibroSwitchButton::PlayerSettings() const {
  // Preset to null, so an empty or expired container reference gives the caller null.
  Vibro::VibroSettings* settings = nullptr;
  if (Container::AppContainer* app = _playerSettings.Get()) app->SafeGetComponent<Vibro::VibroSettings>(settings);
  return settings;
}

void IndependentVibroSwitchButton::UpdateView() const {
  ShowViews(_activeView, _inActiveView, Vibro::VibroSettings::VibroEnabled);
}

void IndependentVibroSwitchButton::OnPointerDown(const Engine::UI::PointerEventData& /*data*/) {
  if (Vibro::VibroSettings* settings = PlayerSettings()) {
    // The new value is the opposite of the static flag that UpdateView also reads: true there
    // passes false here.
    settings->SetVibro(!Vibro::VibroSettings::VibroEnabled);
    settings->Save();
  }
  // Reached without a setting too: the picture is redrawn from the flag and the bounce still
  // answers the press.
  UpdateView();
  PlayPressTween(*GetGameObject());
}

void IndependentVibroSwitchButton::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_activeView", _activeView.ObjectRef(), Engine::Optional);
  visitor.Field("_inActiveView", _inActiveView.ObjectRef(), Engine::Optional);
}

}  // namespace Modules::QX::Settings

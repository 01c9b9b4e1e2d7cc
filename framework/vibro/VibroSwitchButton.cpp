// The vibration switch button.
#include "framework/vibro/VibroSwitchButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Scheduler.h"
#include "framework/container/AppContainer.h"

namespace Modules::Vibro {

// Connects the on-screen switch to the shared setting. Awake finds the container and draws the
// first state; a press looks the setting up again, flips it, redraws the two pictures and plays
// the bounce. Drawing reads only the static flag, so it works without a container, and a press
// then changes nothing but still bounces.
void VibroSwitchButton::Awake() {
  if (Container::AppContainer* app = Container::AppContainer::Instance()) {
    app->Component<VibroSettings>();  // a container without the setting is refused here
    _settingsContainer = app;
  } else {
    Engine::Log::Warning("VibroSwitchButton: no application container; the switch only shows the setting");
  }
  UpdateView();
}

VibroSettings* VibroSwitchButton::Settings() const {
  VibroSettings* settings = nullptr;
  if (Container::AppContainer* app = _settingsContainer.Get()) app->SafeGetComponent<VibroSettings>(settings);
  return settings;
}

void VibroSwitchButton::UpdateView() const {
  const bool on = VibroSettings::VibroEnabled;
  if (_activeView) _activeView->GetGameObject().SetActive(on);
  if (_inActiveView) _inActiveView->GetGameObject().SetActive(!on);
}

void VibroSwitchButton::OnPointerDown(const Engine::UI::PointerEventData& /*data*/) {
  if (VibroSettings* settings = Settings()) {
    settings->SetVibro(!VibroSettings::VibroEnabled);
    settings->Save();
  }
  UpdateView();
  PlayPressTween();
}

void VibroSwitchButton::PlayPressTween() {
  Engine::Transform* transform = &GetGameObject()->GetTransform();
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // Ends the bounce of an earlier press, so two quick presses do not leave two tweens writing the
  // same scale.
  tweens.KillByTarget(transform);
  // The scale jumps to 1.1 at once, and the tween then brings it back to 1.0 over 0.2 seconds.
  transform->SetLocalScale(glm::vec3(PressScale));
  const Engine::Ref<Engine::GameObject> owner = GetGameObject();
  tweens
      .To([transform] { return transform->GetLocalScale(); },
          [transform](glm::vec3 scale) { transform->SetLocalScale(scale); }, glm::vec3(1.0f), PressSeconds)
      .SetTarget(transform)
      .SetLink([owner] { return static_cast<bool>(owner); });
}

void VibroSwitchButton::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_activeView", _activeView.ObjectRef(), Engine::Optional);
  visitor.Field("_inActiveView", _inActiveView.ObjectRef(), Engine::Optional);
}

}  // namespace Modules::Vibro

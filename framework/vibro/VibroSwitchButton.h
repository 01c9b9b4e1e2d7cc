// An on-screen vibration switch: shows its "on" picture while vibration is on and its "off"
// picture otherwise, and a press flips the shared setting, stores it and plays a small press
// bounce on the switch. It reads the static flag, so a switch made after a change elsewhere
// shows the current state.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/TransformRef.h"
#include "engine/ui/PointerEvents.h"
#include "framework/vibro/VibroSettings.h"

namespace Modules::Container {
class AppContainer;
}

namespace Modules::Vibro {

class VibroSwitchButton : public Engine::CloneComponent<VibroSwitchButton>, public Engine::UI::IPointerDownHandler {
 public:
  static constexpr float PressScale = 1.1f;
  static constexpr float PressSeconds = 0.2f;

  void Awake() override;
  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  void UpdateView() const;

  void SetViews(Engine::Transform* activeView, Engine::Transform* inActiveView) {
    _activeView = activeView;
    _inActiveView = inActiveView;
  }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void PlayPressTween();
  VibroSettings* Settings() const;

  Engine::Render::TransformRef _activeView;
  Engine::Render::TransformRef _inActiveView;
  // The container that held the setting at Awake; the setting is looked up through it at each
  // press, so a container gone since reads as no setting instead of a dangling one.
  Engine::Ref<Container::AppContainer> _settingsContainer;
};

}  // namespace Modules::Vibro

LF_TYPE_NAME(Modules::Vibro::VibroSwitchButton, "Modules.Vibro.VibroSwitchButton");

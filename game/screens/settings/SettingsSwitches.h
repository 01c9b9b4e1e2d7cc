// The settings screen's sound and vibration switches: each shows its "on" or "off" picture and
// flips its setting on a press, with a small bounce in real time (play stands paused behind
// the screen). The sound switch goes through the sound controller, which stores the setting;
// the vibration switch through the application's VibroSettings.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/render/TransformRef.h"
#include "engine/ui/PointerEvents.h"

namespace Modules::Container {
class AppContainer;
}
namespace Modules::Vibro {
class VibroSettings;
}

namespace Modules::QX::Settings {

inline constexpr float SwitchPressScale = 1.1f;
inline constexpr float SwitchPressSeconds = 0.2f;

class SoundSwitchButton final : public Engine::CloneComponent<SoundSwitchButton>,
                                public Engine::UI::IPointerDownHandler {
 public:
  void Start() override { UpdateView(); }
  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  void UpdateView() const;

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Render::TransformRef _activeView;
  Engine::Render::TransformRef _inActiveView;
};

class IndependentVibroSwitchButton final : public Engine::CloneComponent<IndependentVibroSwitchButton>,
                                           public Engine::UI::IPointerDownHandler {
 public:
  void Awake() override;
  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  void UpdateView() const;

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Vibro::VibroSettings* PlayerSettings() const;

  Engine::Render::TransformRef _activeView;
  Engine::Render::TransformRef _inActiveView;
  // The container that held the setting at Awake, asked again at each press so that a container
  // gone since reads as no setting.
  Engine::Ref<Container::AppContainer> _playerSettings;
};

}  // namespace Modules::QX::Settings

LF_TYPE_NAME(Modules::QX::Settings::SoundSwitchButton, "Modules.QX.Settings.SoundSwitchButton");
LF_TYPE_NAME(Modules::QX::Settings::IndependentVibroSwitchButton, "Modules.QX.Settings.IndependentVibroSwitchButton");

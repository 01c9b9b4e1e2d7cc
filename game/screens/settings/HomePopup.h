// The "leave the round?" confirmation over the settings screen. It grows in and shrinks out in
// real time, since it is only ever seen while play stands paused. Confirming tells its
// subscribers (the home button) before it hides.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"

namespace Modules::QX::Settings {

class HomePopup final : public Engine::CloneComponent<HomePopup, Engine::Behaviour> {
 public:
  static constexpr float ShownFrom = 0.5f;  // the scale it grows from
  static constexpr float HiddenTo = 0.3f;   // the scale it shrinks to
  static constexpr float Seconds = 0.3f;

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();

  Engine::UI::Event<> OnConfirmExit;

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void ScaleTo(float from, float to, bool showOnStart, bool hideOnEnd);

  Engine::Ref<Engine::GameObject> _fadeObject;
  Engine::Ref<Engine::UI::Button> _confirmButton;
  Engine::Ref<Engine::UI::Button> _declineButton;
  Engine::UI::ListenerId _confirmListener;
  Engine::UI::ListenerId _confirmHideListener;
  Engine::UI::ListenerId _declineListener;
  bool _listening = false;
};

}  // namespace Modules::QX::Settings

LF_TYPE_NAME(Modules::QX::Settings::HomePopup, "Modules.QX.Settings.HomePopup");

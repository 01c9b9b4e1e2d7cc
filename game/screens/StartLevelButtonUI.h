// The lobby's start button, a screen part: the world selection enables it only for a world
// already reached (a locked visual shows in its place otherwise) and holds it while a world
// preview slides. It registers itself on its screen's entity as StartLevelButtonView. What a
// press does is the business of the button's other parts (a state-transition button).
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Button.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::Screens {

class StartLevelButtonUI final : public Engine::CloneComponent<StartLevelButtonUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // The button on or off; the locked visual shown exactly when off.
  void ChangeState(bool isEnabled);
  void ChangeButtonInteractableState(bool interactable);

  void SetButton(Engine::UI::Button* button) { _button = button; }
  void SetLockedVisual(Engine::GameObject* lockedVisual) { _lockedVisual = lockedVisual; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Button> _button;
  Engine::Ref<Engine::GameObject> _lockedVisual;
};

// On the lobby panel's entity: its start button.
struct StartLevelButtonView {
  Engine::Ref<StartLevelButtonUI> View;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::StartLevelButtonUI, "Modules.QX.Screens.StartLevelButtonUI");
LF_TYPE_NAME(Modules::QX::Screens::StartLevelButtonView, "Modules.QX.Screens.StartLevelButtonView");

// The start button's states.
#include "game/screens/StartLevelButtonUI.h"

#include "engine/ecs/World.h"

namespace Modules::QX::Screens {

// Offers two separate controls over one button: ChangeState turns it on or off together with the
// locked visual, and ChangeButtonInteractableState only decides whether it takes presses. Init
// makes the widget reachable through its screen's entity and starts it enabled.
void StartLevelButtonUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  world.GetPool<StartLevelButtonView>().GetOrAdd(screen).View = this;
  ChangeState(true);
}

void StartLevelButtonUI::ChangeState(bool isEnabled) {
  if (Engine::UI::Button* button = _button.Get()) button->SetEnabled(isEnabled);
  if (Engine::GameObject* locked = _lockedVisual.Get()) locked->SetActive(!isEnabled);
}

void StartLevelButtonUI::ChangeButtonInteractableState(bool interactable) {
  // The locked visual is left alone, so holding the button for a moment does not make the world
  // look locked.
  if (Engine::UI::Button* button = _button.Get()) button->SetInteractable(interactable);
}

void StartLevelButtonUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_button", _button, Engine::Optional);
  visitor.Field("_lockedVisual", _lockedVisual, Engine::Optional);
}

}  // namespace Modules::QX::Screens

// The world arrows.
#include "game/flow/ChangeWorldButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/ui/Button.h"

namespace Modules::QX::Flow {

// Carries clicks on the object's own button to the screen's entity as a ChangeWorldSignal. Awake
// keeps the listener id because OnDestroy needs it to take the callback off again; the callback
// captures this and must not outlive the component. Init supplies the screen, and a click that
// finds no living screen entity does nothing.
void ChangeWorldButtonUI::Awake() {
  Engine::UI::Button* button = GetGameObject()->GetComponent<Engine::UI::Button>();
  _button = button;
  if (button != nullptr) _listener = button->OnClick().AddListener([this] { OnClick(); });
}

void ChangeWorldButtonUI::OnDestroy() {
  if (Engine::UI::Button* button = _button.Get()) button->OnClick().RemoveListener(_listener);
}

void ChangeWorldButtonUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _screen = world.PackEntityWithWorld(screen);
}

void ChangeWorldButtonUI::OnClick() {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity screen = Engine::Ecs::NullEntity;
  if (!_screen.Unpack(world, screen)) return;
  ChangeWorldSignal& request = world->GetPool<ChangeWorldSignal>().GetOrAdd(screen);
  request.Direction = _buttonDirection;
  // GetOrAdd may return a load request already on the screen, so this flag is written too and the
  // click turns it into an arrow step.
  request.IsLoad = false;
}

void ChangeWorldButtonUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_buttonDirection", _buttonDirection, Engine::Optional);
}

}  // namespace Modules::QX::Flow

// Binding the click to Do.
#include "framework/uicore/WordEventButton.h"

#include "engine/ecs/World.h"

namespace Modules::UICore {

void WordEventButton::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  _screen = screen;
}

void WordEventButton::Awake() {
  if (Engine::UI::Button* button = _button.Get()) _listener = button->OnClick().AddListener([this] { Do(); });
}

void WordEventButton::OnDestroy() {
  // The button may sit on another object and outlive this one.
  if (Engine::UI::Button* button = _button.Get()) button->OnClick().RemoveListener(_listener);
}

Engine::Ecs::World* WordEventButton::LiveWorld() const {
  if (_world == nullptr || !Engine::Ecs::World::Exists(_world) || !_world->IsAlive()) return nullptr;
  return _world;
}

void WordEventButton::VisitFields(Engine::FieldVisitor& visitor) {
  AUIEntity::VisitFields(visitor);
  visitor.Field("_button", _button, Engine::Optional);
}

}  // namespace Modules::UICore

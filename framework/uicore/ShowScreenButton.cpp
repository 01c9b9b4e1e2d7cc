// The generic show button.
#include "framework/uicore/ShowScreenButton.h"

#include "engine/ecs/World.h"
#include "framework/uicore/ScreenRequest.h"

namespace Modules::UICore {

// Connects a button's click to a screen request: Init stores the world, Awake subscribes, and a
// click makes the request entity through RequestScreen. A click that comes before Init does
// nothing.
void ShowScreenButton::Init(Engine::Ecs::World& world, Engine::Ecs::Entity /*screen*/) { _world = &world; }

void ShowScreenButton::Awake() {
  if (Engine::UI::Button* button = _button.Get()) {
    _listener = button->OnClick().AddListener([this] { Request(); });
  }
}

void ShowScreenButton::OnDestroy() {
  if (Engine::UI::Button* button = _button.Get()) button->OnClick().RemoveListener(_listener);
}

void ShowScreenButton::Request() const {
  // The world is held as a raw pointer, so Exists has to confirm the pointer before IsAlive is
  // called through it.
  if (_world == nullptr || !Engine::Ecs::World::Exists(_world) || !_world->IsAlive()) return;
  RequestScreen(*_world, _targetLayer, _targetID);
}

void ShowScreenButton::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_button", _button, Engine::Optional);
  visitor.Field("_targetID", _targetID, Engine::Optional);
  visitor.Field("_targetLayer", _targetLayer, Engine::Optional);
}

}  // namespace Modules::UICore

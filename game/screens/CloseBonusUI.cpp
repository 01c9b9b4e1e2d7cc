/*
 * Turns a tap on the continue button into a signal: Init ties the button to Close, which puts
 * BonusUIClosedSignal on a new entity.
 */
#include "game/screens/CloseBonusUI.h"

#include "engine/ecs/World.h"
#include "game/progression/Components.h"

namespace Modules::QX::Screens {

void CloseBonusUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  _screen = screen;
  if (Engine::UI::Button* button = _button.Get()) {
    // Clearing first keeps a repeated Init from making one tap raise several signals.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { Close(); });
  }
}

void CloseBonusUI::Close() {
  // Covers a tap before Init and one after the world has gone.
  if (_world == nullptr || !Engine::Ecs::World::Exists(_world) || !_world->IsAlive()) return;
  _world->GetPool<Progression::BonusUIClosedSignal>().Add(_world->NewEntity());
}

void CloseBonusUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_button", _button, Engine::Optional);
}

}  // namespace Modules::QX::Screens

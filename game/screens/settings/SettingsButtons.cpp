// The settings' request-making parts.
#include "game/screens/settings/SettingsButtons.h"

#include "engine/ecs/World.h"
#include "game/screens/settings/Components.h"

namespace Modules::QX::Settings {

namespace {

// Turns button presses and the screen's show into request entities. Each part keeps the world it
// gets in Init, and its Click or Show hands that pointer to Request, which puts the tag on a new
// entity. LiveWorld filters the pointer first, so a press before Init or after the world has gone
// is dropped silently.
template <class Tag>
void Request(Engine::Ecs::World* world) {
  if (Engine::Ecs::World* live = LiveWorld(world)) live->GetPool<Tag>().Add(live->NewEntity());
}

}  // namespace

Engine::Ecs::World* LiveWorld(Engine::Ecs::World* world) {
  // The order matters: Exists is asked about the bare pointer before IsAlive dereferences it,
  // since the stored pointer may outlast its world.
  return world != nullptr && Engine::Ecs::World::Exists(world) && world->IsAlive() ? world : nullptr;
}

void SettingsButtonUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity /*screen*/) {
  _world = &world;
  if (Engine::UI::Button* button = _button.Get()) button->OnClick().AddListener([this] { Click(); });
}

void SettingsButtonUI::OnDestroy() {
  // The click listener holds a bare this, so it must go with the part. Init keeps no listener id,
  // so the event is cleared whole.
  if (Engine::UI::Button* button = _button.Get()) button->OnClick().RemoveAllListeners();
}

void SettingsButtonUI::Click() { Request<ShowSettingsScreenTag>(_world); }

void SettingsButtonUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_button", _button, Engine::Optional);
}

void CloseSettingsButtonUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity /*screen*/) {
  _world = &world;
  if (Engine::UI::Button* button = _button.Get()) button->OnClick().AddListener([this] { Click(); });
}

void CloseSettingsButtonUI::OnDestroy() {
  if (Engine::UI::Button* button = _button.Get()) button->OnClick().RemoveAllListeners();
}

void CloseSettingsButtonUI::Click() { Request<CloseSettingsTag>(_world); }

void CloseSettingsButtonUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_button", _button, Engine::Optional);
}

void SettingsUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity /*screen*/) { _world = &world; }

void SettingsUI::Show() { Request<SettingsShownTag>(_world); }

}  // namespace Modules::QX::Settings

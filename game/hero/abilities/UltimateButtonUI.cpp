// The ultimate's button.
#include "game/hero/abilities/UltimateButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "game/hero/abilities/Components.h"

namespace Modules::QX::PlayerHeroes::UI {

// Links the ultimate's button on its screen with the ECS world. Init registers the view on the
// screen entity and listens for clicks; OnShow leaves an UltimateUIShownTag there,
// UltimateUIShowDecider may answer it by calling Show, and a press becomes an UltimateCallSignal.
// Init must come first, since OnShow leaves no tag without a world and a screen.
void UltimateButtonUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  world.GetPool<UltimateButtonUIView>().GetOrAdd(screen).View = this;
  _world = &world;
  _screen = world.PackEntity(screen);
  if (Engine::UI::Button* button = _ultimate.Get()) button->OnClick().AddListener([this] { ButtonPressed(); });
  SetShown(false);
}

void UltimateButtonUI::OnShow() {
  SetShown(false);
  Engine::Ecs::Entity screen = Engine::Ecs::NullEntity;
  if (!Engine::Ecs::World::Exists(_world) || !_world->Unpack(_screen, screen)) return;
  // GetOrAdd keeps a single tag if the screen is shown twice before the decider runs.
  _world->GetPool<Components::UltimateUIShownTag>().GetOrAdd(screen);
}

void UltimateButtonUI::Show(Data::PlayerSkinType skin) {
  if (Engine::UI::Image* icon = _icon.Get()) {
    const auto found = _ultimateSprites.find(skin);
    const bool hasSprite = found != _ultimateSprites.end() && !found->second.empty();
    if (hasSprite) icon->SetSprite(found->second);
    icon->GetGameObject()->SetActive(hasSprite);
  }
  SetShown(true);
}

void UltimateButtonUI::ButtonPressed() {
  // Each press gets a new entity of its own, which the ultimate systems find through their call
  // filters.
  if (Engine::Ecs::World::Exists(_world)) _world->GetPool<Components::UltimateCallSignal>().Add(_world->NewEntity());
  SetShown(false);
}

void UltimateButtonUI::SetShown(bool shown) {
  if (Engine::GameObject* object = GetGameObject()) object->SetActive(shown);
}

void UltimateButtonUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_icon", _icon, Engine::Optional);
  visitor.Field("_ultimate", _ultimate, Engine::Optional);
  visitor.Field("_ultimateSprites", _ultimateSprites, Engine::Optional);
}

}  // namespace Modules::QX::PlayerHeroes::UI

// The outline's set-up on an upgrade's scene object.
#include "game/progression/effects/OutlinableComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/render/OutlineEffect.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Ties an outline to the entity of an upgrade's scene object. The type is copied into Outlinable
// here, so SetUpgradeType has to be called before this to have an effect on the entity.
void OutlinableComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  Engine::GameObject* object = GetGameObject();
  if (object == nullptr) return;
  auto* outline = object->GetComponentInChildren<Engine::Render::OutlineEffect>(true);
  if (outline == nullptr) {
    outline = &object->AddComponent<Engine::Render::OutlineEffect>();
    // Only a newly added outline gets these values; one found on the object keeps its own.
    outline->FrontDilateShift = 1.0f;
    outline->BlurShift = 1.0f;
  }
  // Applies to a found outline too, which the content may have left switched on.
  outline->SetEnabled(false);
  world.GetPool<Outlinable>().GetOrAdd(entity) = Outlinable{_playerUpgradeType, outline};
}

void OutlinableComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_playerUpgradeType", _playerUpgradeType, Engine::Optional);
}

}  // namespace Modules::QX::PlayerUpgrade

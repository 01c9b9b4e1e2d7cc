// The shield's and the blade ring's looks on the hero.
#include "game/progression/effects/HeroEffectComponents.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Copies the hero's shield and blade references from the view into ECS components, where systems
// can reach them by entity. VisitFields names the references and EntityInit hands them on, so they
// must be filled in before EntityInit runs.
void ShieldComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  world.GetPool<ShieldVisual>().GetOrAdd(entity).Shield = _shield;
}

void ShieldComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_shield", _shield, Engine::Optional);
}

void BladeCircleComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  BladeCircle& ring = world.GetPool<BladeCircle>().GetOrAdd(entity);
  ring.Visual = _visual;
  ring.Blades = _blades;
}

// Undoes each frame whatever turn the visual took from its parent. The quaternion takes w first,
// so (1, 0, 0, 0) is no rotation.
void BladeCircleComponent::Update() {
  if (Engine::GameObject* visual = _visual.Get()) visual->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void BladeCircleComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_visual", _visual, Engine::Optional);
  visitor.Field("_blades", _blades, Engine::Optional);
}

}  // namespace Modules::QX::PlayerUpgrade

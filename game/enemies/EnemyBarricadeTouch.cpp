// The barricade climb's start.
#include "game/enemies/EnemyBarricadeTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "framework/utils/GameObjectExtensions.h"
#include "framework/viewhub/EntityRef.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

// Starts a climb when an enemy's collider enters the barricade's trigger. The entity packed here
// gives the trigger callback its world; the enemy's own entity comes from the EntityRef found on
// the collider's object or its parents. StartClimb then turns bosses away, destroys snowballs and
// gives other enemies the climbing components.
void EnemyBarricadeTouch::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _level = world.PackEntityWithWorld(entity);
}

void EnemyBarricadeTouch::OnTriggerEnter(Engine::Collider& other) {
  const Engine::GameObject* object = other.GetGameObject();
  if (object == nullptr || !object->CompareTag(EnemyTag)) return;
  ViewHub::EntityRef* ref = nullptr;
  if (!Utils::GameObjectExtensions::TryGetComponentInParent(object, ref)) return;
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity level = Engine::Ecs::NullEntity;
  if (!_level.Unpack(world, level)) return;
  // The position is that of the object holding the EntityRef, not of the collider that touched.
  StartClimb(*world, ref->Entity, ref->GetGameObject()->GetTransform().GetPosition());
}

void EnemyBarricadeTouch::StartClimb(Engine::Ecs::World& world, Engine::Ecs::Entity enemy, glm::vec3 position) const {
  if (!world.IsEntityAlive(enemy)) return;
  // An enemy with several colliders can enter more than once; the first climb keeps its positions.
  if (world.GetPool<Climbing>().Has(enemy) || world.GetPool<BossTag>().Has(enemy)) return;
  if (world.GetPool<SnowBall>().Has(enemy)) {
    if (world.GetPool<ExpGiver>().Has(enemy)) world.GetPool<ExpGiver>().Get(enemy).ExpGain = 0.0f;
    world.GetPool<Flow::DestroySignal>().GetOrAdd(enemy);
    return;
  }
  const Engine::Transform* top = _end.Get();
  // Without an end marker the climb ends at the enemy's own height.
  const float topY = top != nullptr ? top->GetPosition().y : position.y;
  Climbing& climbing = world.GetPool<Climbing>().Add(enemy);
  climbing.BeginPosition = position + glm::vec3(0.0f, -StartBelow, 0.0f);
  // Only the height changes: from (2, 0, 5) with the top at 3, the climb ends at (2, 3, 5).
  climbing.EndPosition = glm::vec3(position.x, topY, position.z);
  world.GetPool<OnBarricade>().GetOrAdd(enemy).IsMoveUp = true;
}

void EnemyBarricadeTouch::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_end", _end.ObjectRef(), Engine::Optional);
}

}  // namespace Modules::QX::Enemies

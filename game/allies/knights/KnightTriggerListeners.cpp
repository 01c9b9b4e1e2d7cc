// Snowballs and enemies walking into a knight.
#include "game/allies/knights/KnightTriggerListeners.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "framework/physics/EntityLookup.h"
#include "game/allies/knights/Components.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::PlayerAssistants {

namespace {

// The live entity of an "Enemy"-tagged collider's object or parent, or the null entity.
Engine::Ecs::Entity EnemyEntityOf(const Engine::Collider& other, const Engine::Ecs::World& world) {
  const Engine::GameObject* object = other.GetGameObject();
  // The tag is read from the collider's own object, so an untagged collider is rejected even if
  // its parent belongs to an enemy.
  if (object == nullptr || !object->CompareTag(EnemyTag)) return Engine::Ecs::NullEntity;
  const Engine::Ecs::Entity entity = Physics::EntityOf(object);
  // An object can still hold the id of an entity that has gone, so the id is checked against the
  // world before use.
  return entity != Engine::Ecs::NullEntity && world.IsEntityAlive(entity) ? entity : Engine::Ecs::NullEntity;
}

}  // namespace

void DieFromSnowballTriggerListener::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                                bool /*parentOnScene*/) {
  // The handle carries its world, since OnTriggerEnter is given only a collider. A later call
  // overwrites it, so a reused object follows its new knight.
  _knight = world.PackEntityWithWorld(entity);
}

void DieFromSnowballTriggerListener::OnTriggerEnter(Engine::Collider& other) {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity knight = Engine::Ecs::NullEntity;
  // Unpacking fails once the knight's entity is gone, and the contact is then ignored.
  if (!_knight.Unpack(world, knight)) return;
  const Engine::Ecs::Entity ball = EnemyEntityOf(other, *world);
  // Other enemies touching the body do nothing here. GetOrAdd lets two snowballs hitting before
  // the signal is handled share a single signal.
  if (ball != Engine::Ecs::NullEntity && world->GetPool<Enemies::SnowBall>().Has(ball))
    world->GetPool<Flow::DestroySignal>().GetOrAdd(knight);
}

void PlayerKnightAttackInRange::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                           bool /*parentOnScene*/) {
  _knight = world.PackEntityWithWorld(entity);
}

void PlayerKnightAttackInRange::OnTriggerEnter(Engine::Collider& other) {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity knight = Engine::Ecs::NullEntity;
  if (!_knight.Unpack(world, knight)) return;
  const Engine::Ecs::Entity enemy = EnemyEntityOf(other, *world);
  // The enemy is stored packed because it may be gone before PlayerKnightAttackProcessing reads
  // the signal, which unpacks it again. GetOrAdd reuses a waiting signal and replaces its enemy.
  if (enemy != Engine::Ecs::NullEntity)
    world->GetPool<KnightTryToAttackSignal>().GetOrAdd(knight).Enemy = world->PackEntity(enemy);
}

}  // namespace Modules::QX::PlayerAssistants

// Which enemy entity an engine collider belongs to, for the abilities' triggers and area checks:
// the entity linked to the collider's object or its nearest linked parent, when it is alive,
// holds components and is an enemy. A ragdoll's collider may still be linked to a body that is
// no longer an enemy; it reads as none.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "framework/physics/EntityLookup.h"
#include "game/enemies/Components.h"

namespace Modules::QX::PlayerHeroes::EnemyContact {

inline constexpr std::string_view EnemyTag = "Enemy";

inline Engine::Ecs::Entity EnemyOf(Engine::Ecs::World& world, const Engine::Collider* collider) {
  if (collider == nullptr) return Engine::Ecs::NullEntity;
  const Engine::Ecs::Entity entity = Physics::EntityOf(collider->GetGameObject());
  if (entity == Engine::Ecs::NullEntity || !world.IsEntityAlive(entity)) return Engine::Ecs::NullEntity;
  return world.GetPool<Enemies::Enemy>().Has(entity) ? entity : Engine::Ecs::NullEntity;
}

// The same for a trigger contact, which counts only for colliders tagged "Enemy".
inline Engine::Ecs::Entity TaggedEnemyOf(Engine::Ecs::World& world, const Engine::Collider& collider) {
  const Engine::GameObject* object = collider.GetGameObject();
  if (object == nullptr || !object->CompareTag(EnemyTag)) return Engine::Ecs::NullEntity;
  return EnemyOf(world, &collider);
}

}  // namespace Modules::QX::PlayerHeroes::EnemyContact

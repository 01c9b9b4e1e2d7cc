// The hero's and allies' test of a stored target: the reference still resolves (its world
// exists, the entity is neither destroyed nor recycled) and the entity is still an enemy.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Hero {

inline bool IsLiveTarget(const Engine::Ecs::PackedEntityWithWorld& target) {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  return target.Unpack(world, entity) && world->GetPool<Enemies::Enemy>().Has(entity);
}

}  // namespace Modules::QX::Hero

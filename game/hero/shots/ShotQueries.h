// Small lookups the shot modifiers share: resolving a stored reference in the game's own world,
// and where an entity's object stands.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"
#include "framework/viewhub/OrvaneView.h"

namespace Modules::QX::Hero::ShotQueries {

// The entity `packed` refers to in `world`, or NullEntity when it is gone, recycled or of
// another world.
inline Engine::Ecs::Entity Resolve(const Engine::Ecs::PackedEntityWithWorld& packed, const Engine::Ecs::World& world) {
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  if (packed.World != &world || !packed.Unpack(entity)) return Engine::Ecs::NullEntity;
  return entity;
}

// Whether `packed` names exactly this entity (same index and generation).
inline bool Refers(const Engine::Ecs::PackedEntityWithWorld& packed, const Engine::Ecs::World& world,
                   Engine::Ecs::Entity entity) {
  return packed.World == &world && packed.Id == entity && packed.Gen == world.GetEntityGen(entity);
}

// The entity's view transform, or null without a view or once its object is gone.
inline Engine::Transform* TransformOf(Engine::Ecs::World& world, Engine::Ecs::Entity entity) {
  auto& views = world.GetPool<ViewHub::OrvaneView>();
  if (!views.Has(entity)) return nullptr;
  const ViewHub::OrvaneView& view = views.Get(entity);
  return view.EngineObject.Get() != nullptr ? view.Transform : nullptr;
}

}  // namespace Modules::QX::Hero::ShotQueries

// Collision starts to `Collidied`.
#include "framework/physics/CollisionListener.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "framework/physics/Components.h"
#include "framework/physics/EntityLookup.h"

namespace Modules::Physics {

// Links the object to its entity both as a plain id and packed with its world, then writes a
// contact only while the two still agree.
void CollisionListener::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                   bool /*parentOnScene*/) {
  Entity = entity;
  _self = world.PackEntityWithWorld(entity);
}

void CollisionListener::OnCollisionEnter(const Engine::Collision& collision) {
  if (Entity == Engine::Ecs::NullEntity) return;
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity self = Engine::Ecs::NullEntity;
  // Entity is public, so a value changed apart from _self also drops the contact.
  if (!_self.Unpack(world, self) || self != Entity) return;

  // A later contact in the frame reuses this component and overwrites both fields.
  Collidied& collidied = world->GetPool<Collidied>().GetOrAdd(self);
  collidied.Collision = ContactRecord(collision);
  collidied.Other =
      EntityOf(collision.Transform != nullptr ? &collision.Transform->GetGameObject() : nullptr);
}

}  // namespace Modules::Physics

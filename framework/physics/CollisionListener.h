// Turns collision starts of its object into `Collidied` on the object's entity. Set up by the
// entity template when the object is spawned; until then (null entity) contacts are ignored.
#pragma once

#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::Physics {

class CollisionListener : public Engine::CloneComponent<CollisionListener, ViewHub::ViewComponent> {
 public:
  Engine::Ecs::Entity Entity = Engine::Ecs::NullEntity;

  CollisionListener() = default;
  // A copy of the object is not linked to the original's entity: it listens for nobody until
  // it is spawned itself.
  CollisionListener(const CollisionListener& other) : CloneComponent(other) {}
  CollisionListener& operator=(const CollisionListener&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnCollisionEnter(const Engine::Collision& collision) override;

 private:
  // See TriggerListener: contacts after the entity or its world is gone are dropped.
  Engine::Ecs::PackedEntityWithWorld _self;
};

}  // namespace Modules::Physics

LF_TYPE_NAME(Modules::Physics::CollisionListener, "Modules.Physics.CollisionListener");

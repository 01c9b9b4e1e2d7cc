// Turns trigger contacts of its object into `Triggered` on the object's entity. Set up by the
// entity template when the object is spawned; until then (null entity) contacts are ignored.
#pragma once

#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::Physics {

class TriggerListener : public Engine::CloneComponent<TriggerListener, ViewHub::ViewComponent> {
 public:
  Engine::Ecs::Entity Entity = Engine::Ecs::NullEntity;

  TriggerListener() = default;
  // A copy of the object is not linked to the original's entity: it listens for nobody until
  // it is spawned itself.
  TriggerListener(const TriggerListener& other) : CloneComponent(other) {}
  TriggerListener& operator=(const TriggerListener&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  // Remembers the world and generation, so that a contact after the entity or its world is gone
  // is dropped instead of landing on a recycled entity.
  Engine::Ecs::PackedEntityWithWorld _self;
};

}  // namespace Modules::Physics

LF_TYPE_NAME(Modules::Physics::TriggerListener, "Modules.Physics.TriggerListener");

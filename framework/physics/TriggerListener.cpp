// Trigger contacts to `Triggered`.
#include "framework/physics/TriggerListener.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "framework/physics/Components.h"
#include "framework/physics/EntityLookup.h"

namespace Modules::Physics {

void TriggerListener::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                 bool /*parentOnScene*/) {
  Entity = entity;
  _self = world.PackEntityWithWorld(entity);
}

void TriggerListener::OnTriggerEnter(Engine::Collider& other) {
  if (Entity == Engine::Ecs::NullEntity) return;
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity self = Engine::Ecs::NullEntity;
  if (!_self.Unpack(world, self) || self != Entity) return;

  // A second contact in the same frame takes the component already there: the last one wins.
  Triggered& triggered = world->GetPool<Triggered>().GetOrAdd(self);
  triggered.Collider = &other;
  triggered.Other = EntityOf(other.GetGameObject());
}

}  // namespace Modules::Physics

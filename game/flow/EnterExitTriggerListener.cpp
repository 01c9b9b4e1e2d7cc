// Trigger exits to ExitTriggered.
#include "game/flow/EnterExitTriggerListener.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "framework/physics/EntityLookup.h"
#include "game/flow/ExitTriggered.h"

namespace Modules::QX::Flow {

// Turns a collider's exit into an ExitTriggered component on the listener's own entity. EntityInit
// packs that entity with its world, and OnTriggerExit unpacks it again before writing, so an exit
// that comes before the spawn is dropped.
void EnterExitTriggerListener::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                          bool parentOnScene) {
  TriggerListener::EntityInit(entity, world, parentOnScene);
  _self = world.PackEntityWithWorld(entity);
}

void EnterExitTriggerListener::OnTriggerExit(Engine::Collider& other) {
  if (Entity == Engine::Ecs::NullEntity) return;
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity self = Engine::Ecs::NullEntity;
  // The handle must unpack and also name the current Entity; a stale handle would otherwise put
  // the report on the wrong entity.
  if (!_self.Unpack(world, self) || self != Entity) return;

  ExitTriggered& exit = world->GetPool<ExitTriggered>().GetOrAdd(self);
  exit.Collider = &other;
  exit.Other = Physics::EntityOf(other.GetGameObject());
}

}  // namespace Modules::QX::Flow

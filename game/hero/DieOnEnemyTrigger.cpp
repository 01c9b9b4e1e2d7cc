// Death at touch.
#include "game/hero/DieOnEnemyTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "game/flow/Components.h"

namespace Modules::QX::Hero {

// Remembers the spawned entity as a packed reference and marks it with DestroySignal on an enemy
// contact.
void DieOnEnemyTrigger::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _entity = world.PackEntityWithWorld(entity);
}

void DieOnEnemyTrigger::OnTriggerEnter(Engine::Collider& other) {
  const Engine::GameObject* object = other.GetGameObject();
  if (object == nullptr || !object->CompareTag(EnemyTag)) return;
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  // Fails when the stored entity no longer exists; the contact is then ignored.
  if (!_entity.Unpack(world, entity)) return;
  // GetOrAdd lets repeated contacts share one signal.
  world->GetPool<Flow::DestroySignal>().GetOrAdd(entity);
}

}  // namespace Modules::QX::Hero

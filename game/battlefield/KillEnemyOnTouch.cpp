// The rolling barrel's blow.
#include "game/battlefield/KillEnemyOnTouch.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "framework/physics/EntityLookup.h"
#include "game/hero/Components.h"

namespace Modules::QX::Enemies {

// Adds the barrel's damage to the HittedSignal of a living enemy whose collider enters the box, in
// the world that EntityInit stored.
void KillEnemyOnTouch::EntityInit(Engine::Ecs::Entity /*entity*/, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _world = &world;
}

void KillEnemyOnTouch::OnTriggerEnter(Engine::Collider& other) {
  const Engine::GameObject* object = other.GetGameObject();
  // The world is held by a plain pointer that can outlast it, so Exists is asked before the
  // pointer is followed.
  if (object == nullptr || !object->CompareTag(EnemyTag) || !Engine::Ecs::World::Exists(_world)) return;
  const Engine::Ecs::Entity enemy = Physics::EntityOf(object);
  if (enemy == Engine::Ecs::NullEntity || !_world->IsEntityAlive(enemy)) return;
  // Added, not assigned, so damage already waiting in the signal is kept: 20 becomes 10019.
  _world->GetPool<Hero::HittedSignal>().GetOrAdd(enemy).Damage += Damage;
}

}  // namespace Modules::QX::Enemies

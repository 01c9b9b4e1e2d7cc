// Enemies stepping on and off the ice.
#include "game/battlefield/IcePuddleTriggerListener.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "framework/physics/EntityLookup.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"

namespace Modules::QX::Enemies {

namespace {

// Turns contacts with a puddle's trigger into the start and end of an enemy's slide. EntityInit
// has to run first, because the packed entity it stores is where EnemyOf gets the world. Entering
// and leaving change OnIceTag and the slipping animation together, and SetSlipping passes over
// entities that have no Enemy or no animations.
void SetSlipping(Engine::Ecs::World& world, Engine::Ecs::Entity enemy, bool value) {
  auto& enemies = world.GetPool<Enemy>();
  if (!enemies.Has(enemy)) return;
  if (EnemyAnimations* animations = enemies.Get(enemy).Animations.Get()) animations->SetSlipping(value);
}

}  // namespace

void IcePuddleTriggerListener::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                          bool /*parentOnScene*/) {
  _self = world.PackEntityWithWorld(entity);
}

bool IcePuddleTriggerListener::EnemyOf(const Engine::Collider& other, Engine::Ecs::World*& world,
                                       Engine::Ecs::Entity& enemy) const {
  const Engine::GameObject* object = other.GetGameObject();
  if (object == nullptr || !object->CompareTag(EnemyTag)) return false;
  Engine::Ecs::Entity self = Engine::Ecs::NullEntity;
  // Unpacking also fills in `world` for the caller. It fails once the puddle's own entity is gone,
  // so a late contact changes nothing.
  if (!_self.Unpack(world, self)) return false;
  enemy = Physics::EntityOf(object);
  // A tagged object may have no entity, or one that has already been deleted, so both are ruled
  // out before the callers touch the pools.
  return enemy != Engine::Ecs::NullEntity && world->IsEntityAlive(enemy);
}

void IcePuddleTriggerListener::OnTriggerEnter(Engine::Collider& other) {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity enemy = Engine::Ecs::NullEntity;
  if (!EnemyOf(other, world, enemy)) return;
  if (world->GetPool<BossTag>().Has(enemy) || world->GetPool<MiniBossTag>().Has(enemy)) return;
  // On a second, overlapping puddle this finds the tag already there. No count of puddles is kept,
  // which is why a single exit ends the slide.
  world->GetPool<OnIceTag>().GetOrAdd(enemy);
  SetSlipping(*world, enemy, true);
}

void IcePuddleTriggerListener::OnTriggerExit(Engine::Collider& other) {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity enemy = Engine::Ecs::NullEntity;
  if (!EnemyOf(other, world, enemy)) return;
  world->GetPool<OnIceTag>().Del(enemy);
  SetSlipping(*world, enemy, false);
}

}  // namespace Modules::QX::Enemies

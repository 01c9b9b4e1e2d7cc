// The shoot moment.
#include "game/enemies/EnemyShootEvent.h"

#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "game/enemies/Components.h"
#include "game/battlefield/ProjectileSpawner.h"

namespace Modules::QX::Enemies {

// The world is packed along with the entity because the clip event arrives later, with no world at
// hand and perhaps after the enemy has gone.
void EnemyShootEvent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _entity = world.PackEntityWithWorld(entity);
}

void EnemyShootEvent::OnAnimationEvent(std::string_view name) {
  if (name == ShootEventName) OnShoot();
}

void EnemyShootEvent::OnShoot() {
  // The listeners run before any check, so flash and sound also play on an enemy that is no
  // shooter or whose entity no longer exists.
  _onShoot.Invoke();
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  if (!_entity.Unpack(world, entity)) return;
  auto& shooters = world->GetPool<ShooterEnemy>();
  if (!shooters.Has(entity)) return;
  const ShooterEnemy& shooter = shooters.Get(entity);
  // Two shoot moments before the signal is taken away share one request. Every field is therefore
  // written again, and Target is cleared so that no earlier one lingers.
  ShootSignal& signal = world->GetPool<ShootSignal>().GetOrAdd(entity);
  signal.ProjectileType = shooter.ProjectileType;
  const Engine::Transform* muzzle = shooter.ProjectileSpawn.Get();
  // Without a muzzle the spawner logs the throw and drops it.
  signal.ProjectileSpawn = muzzle != nullptr ? muzzle->GetPosition() : ProjectileSpawner::NoSpawnPoint();
  signal.ShooterEntity = world->PackEntity(entity);
  signal.Target.reset();
}

void EnemyShootEvent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  _onShoot.Visit(visitor, "_onShoot");
}

}  // namespace Modules::QX::Enemies

// What each kind's view component puts on its enemy.
#include "game/enemies/EnemyKindComponents.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/fx/ParticleSystem.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/battlefield/LadderTemplate.h"

namespace Modules::QX::Enemies {

using Engine::Ecs::Entity;
using Engine::Ecs::World;

// GetOrAdd is used throughout these methods because a template may carry several kinds that put on
// the same tag, as this one and the shooter both do with PlayerCanTargetTag.
void SimpleMeleeEnemyComponent::EntityInit(Entity entity, World& world, bool /*parentOnScene*/) {
  world.GetPool<SimpleEnemyTag>().GetOrAdd(entity);
  world.GetPool<PlayerCanTargetTag>().GetOrAdd(entity);
  world.GetPool<MeleeEnemyTag>().GetOrAdd(entity);
}

// This adds no SimpleEnemyTag, so the targeted walk in EnemyMoveProcessing, which filters on that
// tag, takes the carrier up only if something else adds it.
void LadderEnemyComponent::EntityInit(Entity entity, World& world, bool /*parentOnScene*/) {
  world.GetPool<EnemyWithLadder>().GetOrAdd(entity).Ladder = _ladder;
  world.GetPool<MeleeEnemyTag>().GetOrAdd(entity);
}

void LadderEnemyComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_ladder", _ladder, Engine::Optional);
}

void ShooterEnemyComponent::EntityInit(Entity entity, World& world, bool /*parentOnScene*/) {
  // The projectile type and muzzle are copied onto the entity because EnemyShootEvent reads them
  // from ShooterEnemy at the shoot moment, without knowing this view component.
  ShooterEnemy& shooter = world.GetPool<ShooterEnemy>().GetOrAdd(entity);
  shooter.ProjectileType = _projectileType;
  shooter.ProjectileSpawn = _projectileSpawn;
  world.GetPool<PlayerCanTargetTag>().GetOrAdd(entity);
  world.GetPool<RangeEnemyTag>().GetOrAdd(entity);
}

void ShooterEnemyComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_projectileType", _projectileType, Engine::Optional);
  visitor.Field("_projectileSpawn", _projectileSpawn.ObjectRef(), Engine::Optional);
}

void BarrelEnemyComponent::EntityInit(Entity entity, World& world, bool /*parentOnScene*/) {
  world.GetPool<BarrelEnemy>().GetOrAdd(entity).Barrel = _barrel;
  // The barrel is held with the same animation switch as a ladder. Both references are optional
  // fields, so either may be empty and is tested before use.
  if (EnemyAnimations* animations = _animations.Get()) animations->OnLadderHold(true);
  if (Engine::GameObject* barrel = _barrel.Get()) barrel->SetActive(true);
}

void BarrelEnemyComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_animations", _animations, Engine::Optional);
  visitor.Field("_barrel", _barrel, Engine::Optional);
}

void FlyEnemyComponent::EntityInit(Entity entity, World& world, bool /*parentOnScene*/) {
  // FlyEnemy is also what sends the entity through MoveFlyers, given that it has a target. No
  // melee or ranged tag is added here.
  world.GetPool<FlyEnemy>().GetOrAdd(entity).Explosion = _explosion;
  world.GetPool<PlayerCanTargetTag>().GetOrAdd(entity);
}

void FlyEnemyComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_explosion", _explosion, Engine::Optional);
}

void CatapultEnemyComponent::EntityInit(Entity entity, World& world, bool /*parentOnScene*/) {
  Catapult& catapult = world.GetPool<Catapult>().GetOrAdd(entity);
  catapult.EnemyPlace = _enemyPlace;
  // GetOrAdd may hand back a component that already exists, so the seat is emptied explicitly; an
  // empty packed entity means that nobody sits there.
  catapult.EnemySitting = Engine::Ecs::PackedEntity{};
  world.GetPool<RangeEnemyTag>().GetOrAdd(entity);
  // The catapult gets no PlayerCanTargetTag here, unlike the shooter, which shares its ranged tag.
  world.GetPool<ExcludeFromCountTag>().GetOrAdd(entity);
}

void CatapultEnemyComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_enemyPlace", _enemyPlace.ObjectRef(), Engine::Optional);
}

}  // namespace Modules::QX::Enemies

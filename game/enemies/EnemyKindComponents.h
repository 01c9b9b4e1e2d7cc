// The per-kind view components of an enemy template: each says what its kind does by the tags
// and components it puts on the spawned enemy (melee walker, ladder carrier, shooter, barrel
// thrower, flying attacker, enemy catapult). A template may carry several; the enemy is then the
// sum of what they add. They are a handful of lines each, so they share this file.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/render/TransformRef.h"
#include "framework/viewhub/ViewComponent.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

// An ordinary walker that fights in melee and can be aimed at.
class SimpleMeleeEnemyComponent
    : public Engine::CloneComponent<SimpleMeleeEnemyComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
};

// Carries a ladder to the wall; not a target until its ladder stands.
class LadderEnemyComponent : public Engine::CloneComponent<LadderEnemyComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<LadderTemplate> _ladder;
};

class ShooterEnemyComponent : public Engine::CloneComponent<ShooterEnemyComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Enemies::ProjectileType _projectileType = Enemies::ProjectileType::CrossBow;
  Engine::Render::TransformRef _projectileSpawn;
};

// Walks up holding a barrel over its head, to throw it.
class BarrelEnemyComponent : public Engine::CloneComponent<BarrelEnemyComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<EnemyAnimations> _animations;
  Engine::Ref<Engine::GameObject> _barrel;
};

class FlyEnemyComponent : public Engine::CloneComponent<FlyEnemyComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Fx::ParticleSystem> _explosion;
};

// The enemy catapult: a ranged attacker with a free seat that does not keep the round open.
class CatapultEnemyComponent : public Engine::CloneComponent<CatapultEnemyComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Render::TransformRef _enemyPlace;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::SimpleMeleeEnemyComponent, "Modules.QX.Enemies.SimpleMeleeEnemyComponent");
LF_TYPE_NAME(Modules::QX::Enemies::LadderEnemyComponent, "Modules.QX.Enemies.LadderEnemyComponent");
LF_TYPE_NAME(Modules::QX::Enemies::ShooterEnemyComponent, "Modules.QX.Enemies.ShooterEnemyComponent");
LF_TYPE_NAME(Modules::QX::Enemies::BarrelEnemyComponent, "Modules.QX.Enemies.BarrelEnemyComponent");
LF_TYPE_NAME(Modules::QX::Enemies::FlyEnemyComponent, "Modules.QX.Enemies.FlyEnemyComponent");
LF_TYPE_NAME(Modules::QX::Enemies::CatapultEnemyComponent, "Modules.QX.Enemies.CatapultEnemyComponent");

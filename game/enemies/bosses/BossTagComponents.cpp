// What the boss templates' plain view components put on their entities.
#include "game/enemies/bosses/BossTagComponents.h"

#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

// Each view component here adds its own set of ECS components to the entity when it is spawned,
// and keeps no link to the entity afterwards. Several of them can sit on one template: GetOrAdd
// lets them share an entity without clashing over a component that is already there.
void BossComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  world.GetPool<BossTag>().GetOrAdd(entity);
  world.GetPool<LowPriorityEnemyTag>().GetOrAdd(entity);
}

void MiniBossComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  world.GetPool<MiniBossTag>().GetOrAdd(entity);
  world.GetPool<LowPriorityEnemyTag>().GetOrAdd(entity);
}

void BossSimpleComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  // Added before the configuration is checked, so the entity counts as a summoning boss even when
  // the configuration is missing.
  SimpleBoss& boss = world.GetPool<SimpleBoss>().GetOrAdd(entity);
  const Data::GameConfig* config = _config.Get();
  if (config == nullptr) {
    Engine::Log::Error("BossSimpleComponent: no game configuration; the boss summons from 0 hit points");
    return;
  }
  // Starting from the configured health means that the damage since the last summons is measured
  // from a full bar: with 1000 configured, a boss at 900 has lost 100.
  boss.LastSpawnHP = config->GetEnemyConfig(Data::EnemyTypes::BossSimple).HP;
}

void BossSimpleComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_config", _config, Engine::Optional);
}

void MiniBossBarrelComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                         bool /*parentOnScene*/) {
  // Nothing is set here, so a newly added component starts with its default values.
  world.GetPool<MiniBossBarrel>().GetOrAdd(entity);
}

void MiniBossMagicianComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                           bool /*parentOnScene*/) {
  world.GetPool<MiniBossMagicianTag>().GetOrAdd(entity);
  // Left at its defaults, so no projectile is configured for this shooter.
  world.GetPool<ShooterEnemy>().GetOrAdd(entity);
  world.GetPool<PlayerCanTargetTag>().GetOrAdd(entity);
  world.GetPool<RangeEnemyTag>().GetOrAdd(entity);
}

}  // namespace Modules::QX::Enemies

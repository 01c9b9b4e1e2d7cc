// Bursting arrows.
#include "game/hero/shots/ExplosionShotProcessing.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/physics/EntityLookup.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/data/UsefulConst.h"
#include "game/enemies/Components.h"
#include "game/hero/BulletAnimations.h"
#include "game/hero/Components.h"
#include "game/hero/shots/ShotQueries.h"
#include "game/hero/shots/ShotRoll.h"

namespace Modules::QX::Hero {

using Data::PlayerUpgradeType;
using Data::PlayerUpgradesExtension::GetUpgrade;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

// Makes bullets that have just hit something burst, at a chance rolled for each bullet. A burst
// gathers nearby colliders into an array shared by all bursts, maps each one to its entity, and
// adds damage to that enemy's HittedSignal instead of touching its HP. The array holds results
// only for the burst in progress, so nothing should read it afterwards.
void ExplosionShotProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
}

void ExplosionShotProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  // The filter guarantees the BulletAnimations component that Explode later fetches without a
  // check.
  _hits = &_world->Filter<PlayerBulletTag, ViewHub::OrvaneView, BulletAnimations, HittedSignal>().End();
}

void ExplosionShotProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_config == nullptr || _bonuses == nullptr || _upgrades == nullptr) return;
  const int level = ShotRoll::Level(*_upgrades, PlayerUpgradeType::ExplosionShoot);
  if (level <= 0 || _hits->GetEntitiesCount() == 0) return;
  for (const Entity bullet : *_hits) {
    if (!ShotRoll::Passes(*_bonuses, *_upgrades, PlayerUpgradeType::ExplosionShoot)) continue;
    Explode(bullet, level);
  }
}

void ExplosionShotProcessing::Explode(Entity bullet, int level) {
  const Engine::Transform* transform = ShotQueries::TransformOf(*_world, bullet);
  if (transform == nullptr) return;
  const float radius = GetUpgrade(_bonuses->ExplosionRange, level);
  // The query writes into the fixed array, so one burst reaches at most MaxColliders colliders, 50
  // here.
  const int found = Engine::Physics::OverlapSphereNonAlloc(transform->GetPosition(), radius,
                                                           std::span<Engine::Collider*>(_colliders),
                                                           Data::UsefulConst::EnemyLayer());
  // The multiplier has no level table and distance plays no part: with 100 hero damage and a
  // factor of 0.5, an enemy at the rim takes the same 50 as one at the centre. The upgrade's level
  // sets the radius.
  const float damage = _config->GetPlayerDamage(*_upgrades, *_bonuses) * _bonuses->ExplosionShootDmgMultiplier;
  auto& enemies = _world->GetPool<Enemies::Enemy>();
  auto& hitted = _world->GetPool<HittedSignal>();
  // Entries from found onward may be left over from an earlier burst and must not be read.
  for (int i = 0; i < found; ++i) {
    const Engine::Collider* collider = _colliders[static_cast<std::size_t>(i)];
    if (collider == nullptr) continue;
    const Entity enemy = Physics::EntityOf(collider->GetGameObject());
    // A collider can outlast its entity, so the entity has to be alive before its components are
    // looked up.
    if (enemy == NullEntity || !_world->IsEntityAlive(enemy) || !enemies.Has(enemy)) continue;
    // Adding keeps damage already queued: two bursts of 50 over the same enemy leave 100 on its
    // signal.
    hitted.GetOrAdd(enemy).Damage += damage;
  }
  // The effect plays even when the burst caught no enemy.
  if (ViewComponents::BulletAnimations* view = _world->GetPool<BulletAnimations>().Get(bullet).Animations.Get()) {
    view->OnExplosion();
  }
}

}  // namespace Modules::QX::Hero

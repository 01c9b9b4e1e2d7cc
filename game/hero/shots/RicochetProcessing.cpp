// Bouncing arrows on to the next enemy.
#include "game/hero/shots/RicochetProcessing.h"

#include <cassert>

#include <glm/gtx/norm.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/BulletOnTrigger.h"
#include "game/hero/BulletSpawner.h"
#include "game/hero/Components.h"
#include "game/hero/shots/ShotQueries.h"
#include "game/hero/shots/ShotRoll.h"

namespace Modules::QX::Hero {

using Data::PlayerUpgradeType;
using Data::PlayerUpgradesExtension::GetUpgrade;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

// Takes each bullet that carries a hit signal and, if the roll and the tuning allow, sends it on
// to another enemy by rewriting its flight in place. The order of the helpers matters: TakeBounce
// records the enemy just hit and spends a bounce, FindNearest reads that record to leave this
// enemy out, and Bounce aims at what FindNearest left in the _nearEnemy fields. Those fields hold
// good for the current bullet alone.
void RicochetProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
  injector.Fill(_time);
}

void RicochetProcessing::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _hits = &_world->Filter<PlayerBulletTag, ViewHub::OrvaneView, BulletHitTrigger, LastHittedSignal>().End();
  _targets = &_world->Filter<Enemies::Enemy, ViewHub::OrvaneView, Enemies::PlayerCanTargetTag>()
                  .Exc<HittedSignal>()
                  .End();
}

void RicochetProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_config == nullptr || _bonuses == nullptr || _upgrades == nullptr) return;
  const int level = ShotRoll::Level(*_upgrades, PlayerUpgradeType::Ricochet);
  if (level < 1 || _hits->GetEntitiesCount() == 0) return;
  auto& triples = _world->GetPool<TripleShootTag>();
  auto& crossShots = _world->GetPool<CrossShot>();
  for (const Entity bullet : *_hits) {
    // Rolled before the tag checks, so an arrow the tuning rules out still uses up a random
    // number.
    if (!ShotRoll::Passes(*_bonuses, *_upgrades, PlayerUpgradeType::Ricochet)) continue;
    if (!_bonuses->RicochetFromTripleShot && triples.Has(bullet)) continue;
    if (!_bonuses->RicochetFromCrossShot && crossShots.Has(bullet)) continue;
    // The bounce is counted before the search, so a bullet that finds no target has spent it all
    // the same.
    if (!TakeBounce(bullet, level)) continue;
    const Engine::Transform* transform = ShotQueries::TransformOf(*_world, bullet);
    if (transform == nullptr) continue;
    const glm::vec3 from = transform->GetPosition();
    FindNearest(bullet, from);
    if (_nearEnemyEntity != NullEntity) Bounce(bullet, from);
  }
}

bool RicochetProcessing::TakeBounce(Entity bullet, int level) {
  BulletRicocheted& bounces = _world->GetPool<BulletRicocheted>().GetOrAdd(bullet);
  bounces.LastHitted = _world->GetPool<LastHittedSignal>().Get(bullet).Hitted;
  // The count stays on the bullet across its flights. With two bounces allowed, counts 0 and 1
  // pass and become 1 and 2; the third hit finds 2 and is refused.
  if (bounces.Count >= GetUpgrade(_bonuses->NumberOfRicochet, level)) return false;
  ++bounces.Count;
  return true;
}

void RicochetProcessing::FindNearest(Entity bullet, glm::vec3 from) {
  const Engine::Ecs::PackedEntityWithWorld lastHitted = _world->GetPool<BulletRicocheted>().Get(bullet).LastHitted;
  // Without this reset, a search that finds nobody would leave the previous bullet's target in
  // place.
  _nearEnemy = nullptr;
  _nearEnemyEntity = NullEntity;
  _sqrMagnitude = NOT_NEAR;
  for (const Entity enemy : *_targets) {
    Engine::Transform* transform = ShotQueries::TransformOf(*_world, enemy);
    if (transform == nullptr) continue;
    // Squared distances sort the same way without a root; the starting limit of 9999 is therefore
    // a reach of just under 100 units.
    const float distance = glm::distance2(from, transform->GetPosition());
    // Strictly nearer wins, so the first of equally near enemies stays.
    if (distance < _sqrMagnitude && !ShotQueries::Refers(lastHitted, *_world, enemy)) {
      _sqrMagnitude = distance;
      _nearEnemy = transform;
      _nearEnemyEntity = enemy;
    }
  }
}

void RicochetProcessing::Bounce(Entity bullet, glm::vec3 from) {
  const Data::PlayerSkinType skin = _upgrades->CurrentSkin;
  const float speed = _config->PlayerConfigs.Get(skin).BulletSpeed;
  Bullet& flight = _world->GetPool<Bullet>().Get(bullet);
  // Start, target, spawn time and fly time describe one flight and have to be renewed together;
  // the fly time is worked out from the new start, the new target position and the current skin's
  // speed.
  flight.Start = from;
  flight.Target = _nearEnemy;
  flight.TargetPosition = _nearEnemy->GetPosition();
  flight.TargetEntity = _world->PackEntityWithWorld(_nearEnemyEntity);
  flight.SpawnTime = _time->Time;
  flight.FloatTime = BulletSpawner::CalculateFlyTime(from, flight.TargetPosition, speed);
  if (BulletOnTrigger* trigger = _world->GetPool<BulletHitTrigger>().Get(bullet).HitTrigger.Get()) {
    trigger->SetActive(true);
  }
  // Worked out from the hero's damage and not from the bullet's last value, so bounces do not
  // compound: with damage 100 and a multiplier of 0.5, each bounce carries 50, not 50 and then 25.
  // It also replaces a value set earlier, such as a triple-shot arrow's.
  _world->GetPool<CustomDamage>().GetOrAdd(bullet).Value =
      _config->GetPlayerDamage(*_upgrades, *_bonuses) * _bonuses->RicochetDmgMultiplier;
  auto& disposals = _world->GetPool<Flow::DestroySignal>();
  if (disposals.Has(bullet)) disposals.Del(bullet);
}

}  // namespace Modules::QX::Hero

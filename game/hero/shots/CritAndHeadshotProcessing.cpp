// Crits and headshots.
#include "game/hero/shots/CritAndHeadshotProcessing.h"

#include <limits>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/enemies/ShowTakenDamageComponent.h"
#include "game/hero/Components.h"
#include "game/hero/shots/ShotQueries.h"
#include "game/hero/shots/ShotRoll.h"

namespace Modules::QX::Hero {

using Data::PlayerUpgradeType;
using Data::PlayerUpgradesExtension::GetUpgrade;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

// Walks the frame's hit signals and edits each one in place, so whatever reads the signal later
// sees the changed damage. Each hit gets its crit try first and its headshot try second, and a
// successful headshot overwrites the damage the crit left. Both tries share one verdict on whether
// the hit is normal, but each keeps its own counter of normal hits since its last success. Init
// has to run before Run, which uses the filter without a check, while the injected objects are
// checked every frame.
void CritAndHeadshotProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
}

void CritAndHeadshotProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _hits = &_world->Filter<BulletHittedEnemySignal>().End();
}

void CritAndHeadshotProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_config == nullptr || _bonuses == nullptr || _upgrades == nullptr) return;
  if (_hits->GetEntitiesCount() == 0) return;
  const int critLevel = ShotRoll::Level(*_upgrades, PlayerUpgradeType::CritShoot);
  const int headshotLevel = ShotRoll::Level(*_upgrades, PlayerUpgradeType::Headshot);
  if (critLevel <= 0 && headshotLevel < 1) return;
  auto& hits = _world->GetPool<BulletHittedEnemySignal>();
  for (const Entity signal : *_hits) {
    BulletHittedEnemySignal& hit = hits.Get(signal);
    const bool normal = IsNormalHit(hit);
    const Entity enemy = ShotQueries::Resolve(hit.Enemy, *_world);
    if (critLevel > 0) TryCrit(hit, enemy, normal, critLevel);
    if (headshotLevel >= 1) TryHeadshot(hit, enemy, normal, headshotLevel);
  }
}

// A bullet that no longer resolves makes the hit not normal: it may still crit or headshot at the
// plain chance, but it neither gains from the counters nor raises them.
bool CritAndHeadshotProcessing::IsNormalHit(const BulletHittedEnemySignal& hit) const {
  const Entity bullet = ShotQueries::Resolve(hit.Bullet, *_world);
  return bullet != NullEntity && !_world->GetPool<BulletRicocheted>().Has(bullet) &&
         !_world->GetPool<TripleShootTag>().Has(bullet);
}

void CritAndHeadshotProcessing::TryCrit(BulletHittedEnemySignal& hit, Entity enemy, bool normal, int level) {
  float chance = GetUpgrade(_bonuses->CritChance, level);
  if (normal) {
    // The counter is read before it is raised. With a base chance of 0.1 and a step of 0.05, the
    // first normal hit after a crit rolls at 0.1, the second at 0.15 and the third at 0.2.
    chance += _bonuses->EachNonCritIncreaseChance * static_cast<float>(_numberOfNonCrit);
    ++_numberOfNonCrit;
  }
  if (ShotRoll::Draw() > chance) return;
  // Any crit resets the streak, including one from a hit that is not normal.
  _numberOfNonCrit = 0;
  // Below 1 stands for the hero's own damage, as the enemy's hit processing reads it.
  if (hit.CustomDamage < 1.0f) hit.CustomDamage = _config->GetPlayerDamage(*_upgrades, *_bonuses);
  // The default has to be filled in before this line: a value of 0 would stay 0 after multiplying
  // and be read as an ordinary hit. With a hero damage of 10 and a multiplier of 2 the signal
  // leaves with 20.
  hit.CustomDamage *= GetUpgrade(_bonuses->CritDamageMultiplier, level);
  hit.IsShowDamage = false;
  // The damage is already changed here, so a missing enemy or view costs only the crit number.
  if (enemy == NullEntity) return;
  auto& shows = _world->GetPool<Enemies::ShowTakenDamage>();
  if (!shows.Has(enemy)) return;
  if (Enemies::ShowTakenDamageComponent* view = shows.Get(enemy).View.Get()) view->OnCrit(hit.CustomDamage);
}

void CritAndHeadshotProcessing::TryHeadshot(BulletHittedEnemySignal& hit, Entity enemy, bool normal, int level) {
  if (enemy == NullEntity) return;
  // The checks down to the health limit come before the counter, so hits on bosses, mini-bosses or
  // enemies still too healthy do not build up the headshot chance.
  if (_world->GetPool<Enemies::BossTag>().Has(enemy) || _world->GetPool<Enemies::MiniBossTag>().Has(enemy)) return;
  auto& enemies = _world->GetPool<Enemies::Enemy>();
  if (!enemies.Has(enemy)) return;
  const Enemies::Enemy& target = enemies.Get(enemy);
  if (target.CurrentHP / target.Config.HP > _bonuses->HealthPercentForHeadshot) return;
  float chance = GetUpgrade(_bonuses->HeadshotChance, level);
  if (normal) {
    chance += _bonuses->EachNonHeadshotIncreaseChance * static_cast<float>(_numberOfNonHeadshot);
    ++_numberOfNonHeadshot;
  }
  if (ShotRoll::Draw() > chance) return;
  _numberOfNonHeadshot = 0;
  // The largest float exceeds any HP a float can hold, and it replaces a crit's result instead of
  // multiplying it.
  hit.CustomDamage = std::numeric_limits<float>::max();
  hit.IsShowDamage = false;
  if (Enemies::EnemyAnimations* animations = target.Animations.Get()) animations->OnHeadshoot();
}

}  // namespace Modules::QX::Hero

// Healing the hero from its arrows' hits.
#include "game/hero/shots/LifeDrainProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/hero/Components.h"
#include "game/hero/shots/ShotQueries.h"
#include "game/hero/shots/ShotRoll.h"

namespace Modules::QX::Hero {

using Data::PlayerUpgradeType;
using Data::PlayerUpgradesExtension::GetUpgrade;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

// Heals the hero by a share of the damage each of its arrows deals, reading the hit signals
// without changing them. The level fixes the share once per frame, while the chance is rolled for
// each hit. Damage is worked out from the signal, so any system that alters it must run earlier
// for the healing to follow.
void LifeDrainProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
}

void LifeDrainProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _hits = &_world->Filter<BulletHittedEnemySignal>().End();
  _heroes = &_world->Filter<Player>().End();
}

void LifeDrainProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_config == nullptr || _bonuses == nullptr || _upgrades == nullptr) return;
  const int level = ShotRoll::Level(*_upgrades, PlayerUpgradeType::LifeDrain);
  if (_hits->GetEntitiesCount() == 0 || level <= 0) return;
  const float share = GetUpgrade(_bonuses->DamageToLifeMultiplier, level);
  auto& hits = _world->GetPool<BulletHittedEnemySignal>();
  auto& heroBullets = _world->GetPool<PlayerBulletTag>();
  auto& heroes = _world->GetPool<Player>();
  for (const Entity signal : *_hits) {
    if (!ShotRoll::Passes(*_bonuses, *_upgrades, PlayerUpgradeType::LifeDrain)) continue;
    const BulletHittedEnemySignal& hit = hits.Get(signal);
    const Entity bullet = ShotQueries::Resolve(hit.Bullet, *_world);
    // A hit whose bullet is gone or lacks the hero's tag heals nothing, even when its roll passed.
    if (bullet == NullEntity || !heroBullets.Has(bullet)) continue;
    // This is the same below-1 rule the crit uses. With a hero damage of 40 and a share of 0.05,
    // an unset value heals 2, and a hit raised to 80 heals 4.
    const float damage = hit.CustomDamage < 1.0f ? _config->GetPlayerDamage(*_upgrades, *_bonuses) : hit.CustomDamage;
    for (const Entity hero : *_heroes) {
      Player& player = heroes.Get(hero);
      // CurrentHP is read afresh for each hit, so several hits in one frame add up.
      player.SetHP(player.CurrentHP + damage * share);
    }
  }
}

}  // namespace Modules::QX::Hero

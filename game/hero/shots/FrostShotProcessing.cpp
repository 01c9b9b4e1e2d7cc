// Slowing hits.
#include "game/hero/shots/FrostShotProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/hero/BulletAnimations.h"
#include "game/hero/Components.h"
#include "game/hero/shots/Components.h"
#include "game/hero/shots/ShotQueries.h"
#include "game/hero/shots/ShotRoll.h"

namespace Modules::QX::Hero {

using Data::PlayerUpgradeType;
using Data::PlayerUpgradesExtension::GetUpgrade;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

// Slows enemies struck by frosty arrows. For each hit, Handle loads a chance, a speed factor and a
// duration into three fields, first neutral values, then the hero's, then a frost archer's if the
// arrow is tagged, so the last one loaded wins. Freeze takes the factor and duration from those
// fields, so it may only follow Handle's loading and checks. The outcome is a SpeedChanger on the
// enemy plus changes to both animations.
void FrostShotProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_bonuses);
  injector.Fill(_assistants);
  injector.Fill(_upgrades);
}

void FrostShotProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _hits = &_world->Filter<BulletHittedEnemySignal>().End();
}

void FrostShotProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_bonuses == nullptr || _upgrades == nullptr || _hits->GetEntitiesCount() == 0) return;
  auto& hits = _world->GetPool<BulletHittedEnemySignal>();
  for (const Entity signal : *_hits) Handle(hits.Get(signal));
}

// The three values change together, so a hit never mixes the hero's chance with an archer's slow.
void FrostShotProcessing::UpdateRuntimeData(float probability, float speedMultiplier, float remainingTime) {
  _shotProbability = probability;
  _configSpeedMultiplier = speedMultiplier;
  _configRemainingTime = remainingTime;
}

void FrostShotProcessing::Handle(const BulletHittedEnemySignal& hit) {
  // One draw serves the hit whichever source ends up setting the chance.
  const float u = ShotRoll::Draw();
  bool frosty = false;
  // The fields outlive the hit, so without this reset an arrow with no frost would inherit the
  // previous hit's values.
  UpdateRuntimeData(0.0f, 1.0f, 0.0f);
  const int level = ShotRoll::Level(*_upgrades, PlayerUpgradeType::Frost);
  if (level > 0) {
    UpdateRuntimeData(ShotRoll::Chance(*_bonuses, *_upgrades, PlayerUpgradeType::Frost),
                      GetUpgrade(_bonuses->FrostSpeedMultiplier, level), _bonuses->FrostActiveTime);
    frosty = true;
  }
  // A frost archer's arrow slows with its tower's values, whatever the hero's own level.
  const Entity bullet = ShotQueries::Resolve(hit.Bullet, *_world);
  auto& frostArrows = _world->GetPool<FrostShotTag>();
  if (bullet != NullEntity && frostArrows.Has(bullet)) {
    // The tag goes even when the allies' config is absent; the hero's values, if loaded above,
    // then still decide the hit.
    frostArrows.Del(bullet);
    if (_assistants != nullptr) {
      const int archerLevel = ShotRoll::Level(*_upgrades, PlayerUpgradeType::FrostArcher);
      // This replaces the hero's chance and does not add to it. With 0.2 for the hero and 0.5 for
      // the archer, a draw of 0.4 slows through the archer's arrow but not through the hero's.
      UpdateRuntimeData(ShotRoll::Chance(*_bonuses, *_upgrades, PlayerUpgradeType::FrostArcher),
                        GetUpgrade(_assistants->FrostSpeedMultiplier, archerLevel), _assistants->FrostActiveTime);
      frosty = true;
    }
  }
  // The flag is needed beside the chance: a draw of exactly 0 is not above the neutral chance of 0
  // and would otherwise pass.
  if (!frosty || u > _shotProbability) return;

  if (bullet == NullEntity || !_world->GetPool<PlayerBulletTag>().Has(bullet)) return;
  const Entity enemy = ShotQueries::Resolve(hit.Enemy, *_world);
  // Freeze fetches the Enemy component directly, so its presence has to be settled here.
  if (enemy == NullEntity || !_world->GetPool<Enemies::Enemy>().Has(enemy)) return;
  if (_world->GetPool<Enemies::SnowBall>().Has(enemy) || _world->GetPool<Enemies::Catapult>().Has(enemy)) return;
  Freeze(bullet, enemy);
}

void FrostShotProcessing::Freeze(Entity bullet, Entity enemy) {
  auto& animations = _world->GetPool<BulletAnimations>();
  if (animations.Has(bullet)) {
    if (ViewComponents::BulletAnimations* view = animations.Get(bullet).Animations.Get()) view->OnFrost();
  }
  Enemies::SpeedChanger& slow = _world->GetPool<Enemies::SpeedChanger>().GetOrAdd(enemy);
  // Slows do not stack: a factor of 0.5 over a running 0.5 stays 0.5 and does not become 0.25, and
  // the duration starts again.
  slow.SpeedMultiplier = _configSpeedMultiplier;
  slow.RemainingTime = _configRemainingTime;
  if (Enemies::EnemyAnimations* look = _world->GetPool<Enemies::Enemy>().Get(enemy).Animations.Get()) {
    // The animation gets the same factor as the movement, so the two slow down together.
    look->ChangeAnimationSpeed(_configSpeedMultiplier);
    look->OnFrost();
  }
}

}  // namespace Modules::QX::Hero

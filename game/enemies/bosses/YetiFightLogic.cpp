// The yeti's attacks and volleys.
#include "game/enemies/bosses/YetiFightLogic.h"

#include <cassert>

#include "engine/core/Random.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/enemies/bosses/BossShots.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

using Engine::Ecs::Entity;

// Does two separate jobs in a frame: StartAttacks checks the reloads and starts attack animations,
// and then a volley goes out for the yetis that carry BossAttackedSignal. That signal is the only
// thing that leads to stones, so a finished reload throws nothing by itself. Both jobs are skipped
// while no yeti has a TargetedEntity. Inject and then Init must have run before Run, which uses
// the services and filters unchecked.
void YetiFightLogic::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_time);
  injector.Fill(_bosses);
}

void YetiFightLogic::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  assert(_bosses != nullptr && "the bosses' configuration must be injected");
  _world = &systems.GetWorld();
  _pause = &_world->Filter<Flow::EnemiesPausedTag>().End();
  _yetis = &_world->Filter<Enemy, TargetedEntity, YetiBoss>().End();
  _attacked = &_world->Filter<Enemy, YetiBoss, BossAttackedSignal>().End();
}

void YetiFightLogic::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_yetis->GetEntitiesCount() == 0 || _pause->GetEntitiesCount() > 0) return;
  StartAttacks();
  // Leaving here keeps the global random generator untouched in frames that have no volley.
  if (_attacked->GetEntitiesCount() == 0) return;
  // One draw for every yeti of the frame.
  if (Engine::Random::Global().Value() < ThreeStoneChance) {
    ThrowThreeStones();
  } else {
    ThrowTwoStones();
  }
}

void YetiFightLogic::StartAttacks() {
  auto& enemies = _world->GetPool<Enemy>();
  auto& reloads = _world->GetPool<EnemyReload>();
  const float now = _time->Time;
  for (const Entity yeti : *_yetis) {
    EnemyReload& reload = reloads.GetOrAdd(yeti);
    // Zero or less counts as no attack yet. At time 3 the elapsed time becomes 3 + 999 = 1002,
    // which passes the check below for any reload time up to that.
    if (reload.LastAttackTime <= 0.0f) reload.LastAttackTime = NeverAttacked;
    const Enemy& enemy = enemies.Get(yeti);
    if (now - reload.LastAttackTime < enemy.Config.ReloadTime) continue;
    if (EnemyAnimations* animations = enemy.Animations.Get()) animations->OnAttack();
    // The time is stored whether or not the enemy has animations, so one without them also waits a
    // full reload before its next turn.
    reload.LastAttackTime = now;
  }
}

void YetiFightLogic::ThrowThreeStones() {
  auto& targets = _world->GetPool<TargetedEntity>();
  auto& yetis = _world->GetPool<YetiBoss>();
  auto& signals = _world->GetPool<BossAttackedSignal>();
  const glm::vec3 offset = _bosses->Yeti3StoneXOffset;
  for (const Entity yeti : *_attacked) {
    const glm::vec3 spawn = BossShots::SpawnPoint(*_world, yeti, yetis.Get(yeti).ProjectileSpawn);
    BossShots::Post(*_world, ProjectileType::StoneYetiBoss, spawn, yeti);
    signals.Del(yeti);
    // The attacked filter does not ask for TargetedEntity, so this yeti may have none while
    // another yeti's target let the frame go on. Its first stone, posted without a target
    // position, is already out; only the side stones are dropped.
    if (!targets.Has(yeti)) continue;
    const auto target = BossShots::LiveTargetPosition(*_world, targets.Get(yeti));
    if (!target) continue;
    // The side stones aim at points mirrored about the target: with the target at x 2 and an
    // offset of 1 in x, they go to 1 and 3.
    BossShots::Post(*_world, ProjectileType::StoneYetiBoss, spawn, yeti, *target - offset);
    BossShots::Post(*_world, ProjectileType::StoneYetiBoss, spawn, yeti, *target + offset);
  }
}

void YetiFightLogic::ThrowTwoStones() {
  auto& targets = _world->GetPool<TargetedEntity>();
  auto& yetis = _world->GetPool<YetiBoss>();
  const glm::vec3 offset = _bosses->Yeti2StoneXOffset;
  for (const Entity yeti : *_attacked) {
    // Both stones here are aimed from the target's position, so a yeti without a live target
    // throws nothing, whereas the three-stone volley still posts one stone.
    if (!targets.Has(yeti)) continue;
    const auto target = BossShots::LiveTargetPosition(*_world, targets.Get(yeti));
    if (!target) continue;
    const glm::vec3 spawn = BossShots::SpawnPoint(*_world, yeti, yetis.Get(yeti).ProjectileSpawn);
    BossShots::Post(*_world, ProjectileType::StoneYetiBoss, spawn, yeti, *target - offset);
    BossShots::Post(*_world, ProjectileType::StoneYetiBoss, spawn, yeti, *target + offset);
  }
}

}  // namespace Modules::QX::Enemies

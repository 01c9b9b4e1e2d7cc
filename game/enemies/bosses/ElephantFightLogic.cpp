// The elephant's throws and the wait before its patrol.
#include "game/enemies/bosses/ElephantFightLogic.h"

#include <cassert>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/enemies/bosses/BossShots.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/enemies/bosses/MiniBossElephantComponent.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

using Engine::Ecs::Entity;

void ElephantFightLogic::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_time);
  injector.Fill(_bosses);
}

void ElephantFightLogic::Init(Engine::Ecs::Systems& systems) {
  // Injection has to happen before Init. Run uses both pointers without checking them again.
  assert(_time != nullptr && "the time service must be injected");
  assert(_bosses != nullptr && "the bosses' configuration must be injected");
  _world = &systems.GetWorld();
  _pause = &_world->Filter<Flow::EnemiesPausedTag>().End();
  _elephants = &_world->Filter<Enemy, TargetedEntity, MiniBossElephant>().End();
  // Unlike the elephants' filter, this one does not ask for TargetedEntity, so ReleaseSnow has to
  // check for a target itself.
  _throws = &_world->Filter<Enemy, MiniBossElephant, ElephantAttackSignal>().End();
}

// New throws are started first, then the releases signalled by the animation are served. A pause
// skips all three steps, so signals present during it are not turned into projectiles here.
void ElephantFightLogic::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_elephants->GetEntitiesCount() == 0 || _pause->GetEntitiesCount() > 0) return;
  CheckThrows();
  ReleaseSnow();
  ReleaseStones();
}

void ElephantFightLogic::CheckThrows() {
  auto& enemies = _world->GetPool<Enemy>();
  auto& elephants = _world->GetPool<MiniBossElephant>();
  auto& reloads = _world->GetPool<EnemyReload>();
  auto& waits = _world->GetPool<States::WaitTimer>();
  auto& patrols = _world->GetPool<LeftRightMoverEnabledTag>();
  const float now = _time->Time;
  const float wait = _bosses->ElephantBeforeMoveWait;
  for (const Entity elephant : *_elephants) {
    EnemyReload& reload = reloads.GetOrAdd(elephant);
    const Enemy& enemy = enemies.Get(elephant);
    // A reload that has never been used holds 0, so the first throw waits for the game clock
    // itself to reach the reload time. With a reload of 5, a run at time 3 skips the elephant and
    // one at time 12 throws at once.
    if (now - reload.LastAttackTime < enemy.Config.ReloadTime) continue;
    if (MiniBossElephantComponent* view = elephants.Get(elephant).View.Get()) view->SnowThrow();
    // Set even when the view is missing, so such an elephant also waits out a full reload before
    // it is considered again.
    reload.LastAttackTime = now;
    // The wait restarts at full length if a timer is already there. The patrol is enabled in the
    // same step, which leaves the timer to hold the elephant still at first.
    waits.GetOrAdd(elephant).RemainingTime = wait;
    patrols.GetOrAdd(elephant);
    // Back to its walk once the wait is over; a body that is gone by then is left alone.
    const Engine::Ref<EnemyAnimations> animations = enemy.Animations;
    // The call captures its own handle, not the Enemy component, whose reference may no longer be
    // valid when the delay ends.
    Engine::Tween::Default().DelayedCall(wait, [animations] {
      if (EnemyAnimations* looks = animations.Get()) looks->ReturnToRun();
    });
  }
}

void ElephantFightLogic::ReleaseSnow() {
  auto& elephants = _world->GetPool<MiniBossElephant>();
  auto& signals = _world->GetPool<ElephantAttackSignal>();
  auto& targets = _world->GetPool<TargetedEntity>();
  const glm::vec3 offset = _bosses->ElephantSnowXOffset;
  for (const Entity elephant : *_throws) {
    if (signals.Get(elephant).Type != AttackType::Snow) continue;
    const MiniBossElephant& data = elephants.Get(elephant);
    const glm::vec3 spawn = BossShots::SpawnPoint(*_world, elephant, data.ProjectileSpawn);
    // This ball carries no explicit target, so it is posted even when the elephant has none. The
    // request lives on a new entity holding only ShootSignal, which therefore never joins the
    // filter being walked.
    BossShots::Post(*_world, ProjectileType::SnowBallBig, spawn, elephant);
    // Started before the target checks below, so losing the target costs the two side balls but
    // not the stone throw that follows.
    if (MiniBossElephantComponent* view = data.View.Get()) view->StoneThrow();
    if (!targets.Has(elephant)) continue;
    const auto target = BossShots::LiveTargetPosition(*_world, targets.Get(elephant));
    if (!target) continue;
    // The side balls go to fixed points around the target's present position. With a target at x =
    // 2 and an offset of 1.5 along x, they aim at 0.5 and 3.5.
    BossShots::Post(*_world, ProjectileType::SnowBallBig, spawn, elephant, *target - offset);
    BossShots::Post(*_world, ProjectileType::SnowBallBig, spawn, elephant, *target + offset);
  }
}

void ElephantFightLogic::ReleaseStones() {
  auto& elephants = _world->GetPool<MiniBossElephant>();
  auto& signals = _world->GetPool<ElephantAttackSignal>();
  for (const Entity elephant : *_throws) {
    if (signals.Get(elephant).Type != AttackType::Stone) continue;
    const glm::vec3 spawn = BossShots::SpawnPoint(*_world, elephant, elephants.Get(elephant).ProjectileSpawn);
    // Like the middle snowball, the stone is posted with only its shooter and no target position.
    BossShots::Post(*_world, ProjectileType::StoneElephantMiniBoss, spawn, elephant);
  }
}

}  // namespace Modules::QX::Enemies

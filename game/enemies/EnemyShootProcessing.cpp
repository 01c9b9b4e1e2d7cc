// Shooting animations on reload.
#include "game/enemies/EnemyShootProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

void EnemyShootProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void EnemyShootProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _shooters = &_world->Filter<Enemy, TargetedEntity, ShooterEnemy>().End();
  _paused = &_world->Filter<Flow::EnemiesPausedTag>().End();
}

void EnemyShootProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_time == nullptr || _paused->GetEntitiesCount() > 0) return;
  const float now = _time->Time;
  auto& enemies = _world->GetPool<Enemy>();
  auto& reloads = _world->GetPool<EnemyReload>();
  auto& barrelBosses = _world->GetPool<MiniBossBarrel>();
  auto& timers = _world->GetPool<States::WaitTimer>();
  for (const Engine::Ecs::Entity shooter : *_shooters) {
    const Enemy& enemy = enemies.Get(shooter);
    EnemyReload& reload = reloads.GetOrAdd(shooter);
    // The wait runs against the clock even while the shooter has no target, so one that finds a
    // target after a long gap starts at once. With a reload of 2, an animation begun at 10.0
    // allows the next in the first run at or after 12.0.
    if (now - reload.LastAttackTime < enemy.Config.ReloadTime) continue;
    if (EnemyAnimations* animations = enemy.Animations.Get()) animations->OnAttack();
    reload.LastAttackTime = now;
    // The wait is set, not added to, so a new throw restarts it. While WaitTimer is present, the
    // patrol filter in EnemyMoveProcessing leaves the boss out.
    if (barrelBosses.Has(shooter)) timers.GetOrAdd(shooter).RemainingTime = BarrelThrowWait;
  }
}

}  // namespace Modules::QX::Enemies

// Timed speed changes running out.
#include "game/enemies/SpeedChangerProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

// Takes DeltaTime off each enemy's SpeedChanger and, once it runs out, sets the animation speed to
// 1, calls OnUnfrost and removes the component. Inject and Init must both come before Run, which
// uses the time service unchecked.
void SpeedChangerProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void SpeedChangerProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _changed = &_world->Filter<Enemy, SpeedChanger>().End();
  _pause = &_world->Filter<Flow::EnemiesPausedTag>().End();
}

void SpeedChangerProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // Nothing is counted down during a pause, so a change resumes with the time it had left.
  if (_changed->GetEntitiesCount() == 0 || _pause->GetEntitiesCount() > 0) return;
  auto& changers = _world->GetPool<SpeedChanger>();
  auto& enemies = _world->GetPool<Enemy>();
  for (const Engine::Ecs::Entity entity : *_changed) {
    SpeedChanger& changer = changers.Get(entity);
    changer.RemainingTime -= _time->DeltaTime;
    if (changer.RemainingTime > 0.0f) continue;
    if (EnemyAnimations* animations = enemies.Get(entity).Animations.Get()) {
      animations->ChangeAnimationSpeed(1.0f);
      animations->OnUnfrost();
    }
    // This stands outside the animations check, so an enemy without animations loses its expired
    // component too instead of counting further below zero.
    changers.Del(entity);
  }
}

}  // namespace Modules::QX::Enemies

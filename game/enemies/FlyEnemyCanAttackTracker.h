// Flying attackers blow themselves up at their target: the first check that finds one within its
// range plays its explosion, adds its damage to whatever else hits the target in this frame and
// asks for its death. Checks run once per period, not every frame.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/enemies/CheckPeriod.h"

namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::Enemies {

class FlyEnemyCanAttackTracker final : public Engine::Ecs::ISystem {
 public:
  explicit FlyEnemyCanAttackTracker(float checkEvery) : _period(checkEvery) {}

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  CheckPeriod _period;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _flyers = nullptr;  // Enemy, OrvaneView, TargetedEntity, FlyEnemy
  Engine::Ecs::Filter* _paused = nullptr;  // EnemiesPausedTag
};

}  // namespace Modules::QX::Enemies

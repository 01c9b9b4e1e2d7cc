// Ranged enemies take the hero as their target once it comes within their range; from then on
// they stand and shoot. One standing on an ice puddle slides on and never takes aim (one that
// already aims keeps shooting on the ice). Checks run once per period, not every frame.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/enemies/CheckPeriod.h"

namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::Enemies {

class EnemyCanShootTracker final : public Engine::Ecs::ISystem {
 public:
  explicit EnemyCanShootTracker(float checkEvery) : _period(checkEvery) {}

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  CheckPeriod _period;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  // Enemy, OrvaneView, RangeEnemyTag; not TargetedEntity, WaitTimer
  Engine::Ecs::Filter* _shooters = nullptr;
  Engine::Ecs::Filter* _heroes = nullptr;  // Player, OrvaneView
  Engine::Ecs::Filter* _paused = nullptr;  // EnemiesPausedTag
};

}  // namespace Modules::QX::Enemies

// Starts melee enemies' swings: an enemy whose target may be struck, that has reloaded and stands
// in reach (or is already held in a fight) swings when it is level with its target; the blow
// lands at the swing's attack moment. A knight's victim also stops and stands to fight. Checks
// run once per period, not every frame.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/enemies/CheckPeriod.h"

namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::Enemies {

class EnemyCanMeleeAttackTracker final : public Engine::Ecs::ISystem {
 public:
  // An enemy below or above its target by this much or more (still at the wall's foot) does not swing.
  static constexpr float MaxHeightDifference = 0.5f;

  explicit EnemyCanMeleeAttackTracker(float checkEvery) : _period(checkEvery) {}

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Check(Engine::Ecs::Entity enemy, float now);

  CheckPeriod _period;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  // Enemy, OrvaneView, TargetedEntity, MeleeEnemyTag, NavMeshAgentRef; not Climbing, FlyingTag
  Engine::Ecs::Filter* _enemies = nullptr;
  Engine::Ecs::Filter* _paused = nullptr;  // EnemiesPausedTag
};

}  // namespace Modules::QX::Enemies

// Moves climbing enemies along their climb. Ladder and wall climbs go from the foot to the top and
// end on the wall, with the hero as the target; a barricade climb goes up, turns round, steps one
// unit on and comes down the far side. A ladder climber follows its ladder while the ladder
// lives. Climbs stand still while the enemies are paused; a climb time of 0 (or less) counts as
// done, so such a climb sits at its end at once and finishes in the next frame.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Enemies {

struct Climbing;

class EnemyClimbProcessing final : public Engine::Ecs::ISystem {
 public:
  // A climb whose start time is below this was written afresh and starts (again).
  static constexpr float FreshClimbBefore = 1.0f;
  // The barricade's far side lies this far along world +z from the near one.
  static constexpr float BarricadeDepth = 1.0f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  // True when the climb ends in this frame.
  bool Advance(Engine::Ecs::Entity enemy, Climbing& climbing, bool onLadder, float now, float& climbTime);
  void Finish(Engine::Ecs::Entity enemy, bool onLadder);
  float WallClimbTime(float base) const;

  Ecs::TimeService* _time = nullptr;
  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _climbers = nullptr;  // Enemy, Climbing, OrvaneView, NavMeshAgentRef
  Engine::Ecs::Filter* _heroes = nullptr;    // Player, OrvaneView
  Engine::Ecs::Filter* _paused = nullptr;    // EnemiesPausedTag
};

}  // namespace Modules::QX::Enemies

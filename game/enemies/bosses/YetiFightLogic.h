// The yeti boss's fight: it attacks at once and then every reload; at its attack animation's
// event it throws a volley of stones, three (one at the target and one on each side) or two
// (one on each side, none at the target), one draw deciding for every yeti of the frame.
// Nothing of it runs while enemies are paused.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class EnemyBossesConfig;
}

namespace Modules::QX::Enemies {

class YetiFightLogic final : public Engine::Ecs::ISystem {
 public:
  // A last attack time that makes the first attack come at once.
  static constexpr float NeverAttacked = -999.0f;
  // Draws below this throw the three-stone volley.
  static constexpr float ThreeStoneChance = 0.5f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void StartAttacks();
  void ThrowThreeStones();
  void ThrowTwoStones();

  Ecs::TimeService* _time = nullptr;
  Data::EnemyBossesConfig* _bosses = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _pause = nullptr;     // EnemiesPausedTag
  Engine::Ecs::Filter* _yetis = nullptr;     // Enemy, TargetedEntity, YetiBoss
  Engine::Ecs::Filter* _attacked = nullptr;  // Enemy, YetiBoss, BossAttackedSignal
};

}  // namespace Modules::QX::Enemies

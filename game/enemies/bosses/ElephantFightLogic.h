// The elephant mini-boss's fight: every reload it throws snow (the animation's event releases a
// big snowball at its target and one on each side of it, then starts the stone throw, whose
// event releases a stone at the target), stands for a while and then patrols along the wall
// until the next throw. Nothing of it runs while enemies are paused.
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

class ElephantFightLogic final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void CheckThrows();
  void ReleaseSnow();
  void ReleaseStones();

  Ecs::TimeService* _time = nullptr;
  Data::EnemyBossesConfig* _bosses = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _pause = nullptr;      // EnemiesPausedTag
  Engine::Ecs::Filter* _elephants = nullptr;  // Enemy, TargetedEntity, MiniBossElephant
  Engine::Ecs::Filter* _throws = nullptr;     // Enemy, MiniBossElephant, ElephantAttackSignal
};

}  // namespace Modules::QX::Enemies

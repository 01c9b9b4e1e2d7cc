// Counts down the timed speed changes on enemies (slows, freezes) in game time; when one runs
// out the enemy's animation speed and normal look come back.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::Enemies {

class SpeedChangerProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Modules::Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _changed = nullptr;  // Enemy, SpeedChanger
  Engine::Ecs::Filter* _pause = nullptr;    // EnemiesPausedTag
};

}  // namespace Modules::QX::Enemies

// The sideways patrol along the wall: an enemy whose patrol is switched on walks from one outer
// end of the wall to the other and back, at its own speed with slows and ice, while play runs
// unpaused. It stands still while it has a wait timer (the elephant after a throw).
//
// The system lives in Enemies::Systems because its name is also that of the patrol's component.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Enemies::Systems {

class LeftRightMover final : public Engine::Ecs::ISystem {
 public:
  // How near an end counts as having reached it.
  static constexpr float TurnDistance = 0.1f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::GameConfig* _config = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _play = nullptr;     // GamePlayState
  Engine::Ecs::Filter* _pause = nullptr;    // EnemiesPausedTag
  Engine::Ecs::Filter* _movers = nullptr;   // Enemy, LeftRightMover, OrvaneView, LeftRightMoverEnabledTag, not WaitTimer
};

}  // namespace Modules::QX::Enemies::Systems

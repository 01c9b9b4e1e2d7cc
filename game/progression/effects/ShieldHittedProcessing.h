// The shield takes the enemies' blows on the hero before the hero's own health does: while it
// holds anything it swallows the whole of a frame's damage, even past what it had left, and the
// blow that empties it breaks it (its look goes and its regeneration clock starts). A broken
// shield lets blows through and its clock is not restarted by them.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::PlayerUpgrade {

class ShieldHittedProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  const Modules::Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _hitted = nullptr;    // Player, EnemyHittedSignal, Shield, ShieldVisual; not ReviveInProgressTag
};

}  // namespace Modules::QX::PlayerUpgrade

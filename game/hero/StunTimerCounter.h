// Counts the hero's stun down and shows it on the hero while it lasts. It runs whatever the
// state and the pause, as the projectiles that stun do not wait for either.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::Hero {

class StunTimerCounter final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _stunned = nullptr;  // Player, Stunned
};

}  // namespace Modules::QX::Hero

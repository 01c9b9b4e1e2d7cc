// First system of the fixed-step group: copies the engine's fixed step length into the shared
// TimeService. Nothing runs it while the time scale is 0, so the value then keeps its last one.
#pragma once

#include "engine/ecs/ISystem.h"
#include "framework/ecs/TimeService.h"

namespace Modules::Ecs {

class FixedTimeSystem final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  TimeService* _time = nullptr;
};

}  // namespace Modules::Ecs

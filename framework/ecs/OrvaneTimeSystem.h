// First system of the main group: copies the engine's scaled clock into the shared TimeService,
// so every system of the frame reads the same Time and DeltaTime (0 while the game is paused).
#pragma once

#include "engine/ecs/ISystem.h"
#include "framework/ecs/TimeService.h"

namespace Modules::Ecs {

class OrvaneTimeSystem final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  TimeService* _time = nullptr;
};

}  // namespace Modules::Ecs

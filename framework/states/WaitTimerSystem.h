// Waits: counts each `WaitTimer` down by the scaled frame time and removes it once it reaches
// zero. Systems that pause an entity while it waits exclude `WaitTimer`; an entity that had
// nothing but the timer ceases to exist with it.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"

namespace Modules::States {

class WaitTimerSystem final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::Filter* _filter = nullptr;  // WaitTimer
  Engine::Ecs::Pool<WaitTimer>* _timers = nullptr;
};

}  // namespace Modules::States

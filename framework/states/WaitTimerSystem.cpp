// Entity waits.
#include "framework/states/WaitTimerSystem.h"

#include <cassert>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

namespace Modules::States {

// Inject has to fill the time service before Init, which asserts on it and keeps the filter and
// pool that Run uses.
void WaitTimerSystem::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void WaitTimerSystem::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  Engine::Ecs::World& world = systems.GetWorld();
  _filter = &world.Filter<WaitTimer>().End();
  _timers = &world.GetPool<WaitTimer>();
}

void WaitTimerSystem::Run(Engine::Ecs::Systems& /*systems*/) {
  for (const Engine::Ecs::Entity entity : *_filter) {
    WaitTimer& timer = _timers->Get(entity);
    timer.RemainingTime -= _time->DeltaTime;
    if (timer.RemainingTime <= 0.0f) {
      // This removes the very component the walked filter selects on, so the loop counts on the
      // filter allowing that. `timer` is stale afterwards.
      _timers->Del(entity);
    }
  }
}

}  // namespace Modules::States

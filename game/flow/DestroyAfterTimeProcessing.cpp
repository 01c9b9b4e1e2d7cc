// Timed hand-over of entities to their destroyers.
#include "game/flow/DestroyAfterTimeProcessing.h"

#include <cassert>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

namespace Modules::QX::Flow {

void DestroyAfterTimeProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void DestroyAfterTimeProcessing::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  Engine::Ecs::World& world = systems.GetWorld();
  _filter = &world.Filter<DestroyAfterTime>().End();
  _timers = &world.GetPool<DestroyAfterTime>();
  _destroySignals = &world.GetPool<DestroySignal>();
}

void DestroyAfterTimeProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  for (const Engine::Ecs::Entity entity : *_filter) {
    DestroyAfterTime& timer = _timers->Get(entity);
    timer.RemainingTime -= _time->DeltaTime;
    if (timer.RemainingTime > 0.0f) continue;
    // The signal goes on first, so the entity never stands empty in between.
    _destroySignals->GetOrAdd(entity);
    _timers->Del(entity);
  }
}

}  // namespace Modules::QX::Flow

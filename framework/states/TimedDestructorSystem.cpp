// Delayed destruction of entities.
#include "framework/states/TimedDestructorSystem.h"

#include <cassert>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

namespace Modules::States {

// Inject must run before Init, which asserts on the time service and caches the filter and pool
// that Run walks.
void TimedDestructorSystem::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void TimedDestructorSystem::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _filter = &_world->Filter<DestroyTag>().End();
  _tags = &_world->GetPool<DestroyTag>();
}

void TimedDestructorSystem::Run(Engine::Ecs::Systems& /*systems*/) {
  for (const Engine::Ecs::Entity entity : *_filter) {
    DestroyTag& tag = _tags->Get(entity);
    tag.DestroyTime -= _time->DeltaTime;
    // With 0.5 left, a frame of 0.5 gives 0 and the entity goes at once. `tag` refers into the
    // pool, so don't use it after the deletion.
    if (tag.DestroyTime <= 0.0f) {
      _world->DelEntity(entity);
    }
  }
}

}  // namespace Modules::States

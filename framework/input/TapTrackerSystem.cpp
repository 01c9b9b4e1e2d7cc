// The press, release and hold markers of the primary pointer.
#include "framework/input/TapTrackerSystem.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/ui/EventSystem.h"
#include "framework/input/Components.h"

namespace Modules::UserInput {

void TapTrackerSystem::Init(Engine::Ecs::Systems& systems) {
  _ecsWorld = &systems.GetWorld();
  _up = &_ecsWorld->Filter<OnScreenTapUp>().End();
  _down = &_ecsWorld->Filter<OnScreenTapDown>().End();
  _filter = &_ecsWorld->Filter<OnScreenHold>().End();
}

void TapTrackerSystem::Run(Engine::Ecs::Systems& /*systems*/) {
  const Engine::UI::EventSystem& pointer = Engine::UI::EventSystem::Current();
  TrackRelease(pointer.WasReleasedThisFrame());
  TrackPress(pointer.WasPressedThisFrame());
  TrackHold(pointer.IsPointerHeld());
}

// Last run's release marker goes first, so a release is never seen in two runs.
void TapTrackerSystem::TrackRelease(bool released) {
  auto& pool = _ecsWorld->GetPool<OnScreenTapUp>();
  for (const Engine::Ecs::Entity entity : *_up) pool.Del(entity);
  if (released && _up->GetEntitiesCount() == 0) {
    pool.Add(_ecsWorld->NewEntity());
  }
}

// A press still marked from the last run is not marked again: a press read in two runs in a row
// leaves no marker after the second.
void TapTrackerSystem::TrackPress(bool pressed) {
  auto& pool = _ecsWorld->GetPool<OnScreenTapDown>();
  if (pressed && _down->GetEntitiesCount() == 0) {
    pool.Add(_ecsWorld->NewEntity());
    return;
  }
  for (const Engine::Ecs::Entity entity : *_down) pool.Del(entity);
}

void TapTrackerSystem::TrackHold(bool held) {
  if (held) {
    if (_filter->GetEntitiesCount() == 0) _ecsWorld->GetPool<OnScreenHold>().Add(_ecsWorld->NewEntity());
    return;
  }
  for (const Engine::Ecs::Entity entity : *_filter) _ecsWorld->DelEntity(entity);
}

}  // namespace Modules::UserInput

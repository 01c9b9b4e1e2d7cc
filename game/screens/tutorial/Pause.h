// The in-round hints pause play while they show and resume it when they end, through the
// same request as every other pause.
#pragma once

#include "engine/ecs/World.h"
#include "game/flow/Components.h"

namespace Modules::QX::Tutorial {

// A world torn down before a hint's end (the game closed mid-hint) is left alone.
inline void RequestPause(Engine::Ecs::World* world, bool pause) {
  if (!Engine::Ecs::World::Exists(world) || !world->IsAlive()) return;
  world->GetPool<Flow::SetPauseSignal>().Add(world->NewEntity()).SetPause = pause;
}

}  // namespace Modules::QX::Tutorial

// Clearing the wall at once: the revive and a wall change both kill every enemy standing on the
// wall or climbing it. The blows go through HittedSignal like any other, so the enemy hit
// processing applies them later in the same run, with the usual deaths, corpses and experience.
#pragma once

#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"

namespace Modules::QX::Enemies {

// Every enemy of `enemies` that is on the wall or climbing takes the largest finite blow, and
// every enemy of it drops back to its run pose.
void SweepTheWall(Engine::Ecs::World& world, const Engine::Ecs::Filter& enemies);

}  // namespace Modules::QX::Enemies

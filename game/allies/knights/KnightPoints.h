// Where a knight's point goes when the knight is gone: a landing point back to every catapult's
// free set, a raise place back to every necromancy set. The knight's death and the round's end
// (lobby, lost or abandoned round) free points the same way.
#pragma once

#include "engine/ecs/Fwd.h"

namespace Modules::QX::PlayerAssistants {

struct OccupiedPoint;

void ReturnPoint(Engine::Ecs::World& world, const OccupiedPoint& point);
// The same through filters the caller keeps (Catapult; NecromancyPoints): making a filter costs an
// allocation, which a knight's death in a steady fight must not.
void ReturnPoint(Engine::Ecs::World& world, const OccupiedPoint& point, Engine::Ecs::Filter& catapults,
                 Engine::Ecs::Filter& places);

// How a round's end lets its knights go.
enum class KnightRelease {
  // Destroyed within this frame; a knight already dying keeps the time it has left.
  DestroyNow,
  // Destroyed with the next level start, as the other per-round entities.
  WithNextLevel,
};

// Every knight holding a point (PlayerKnight with OccupiedPoint) goes, and its point is free.
void ReleaseKnights(Engine::Ecs::World& world, KnightRelease release);

}  // namespace Modules::QX::PlayerAssistants

// The steps the knight systems share: letting a target go, and the blow itself.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"

namespace Modules::QX::PlayerAssistants::KnightFight {

// The knight stands idle without a target. With `releaseVictim`, a target still alive is free
// again for every knight and leaves its fight; with `stopAgent`, the knight's agent halts.
void DropTarget(Engine::Ecs::World& world, Engine::Ecs::Entity knight, bool releaseVictim, bool stopAgent);

// Turns the knight to face `enemy` over the ground in 0.2 s and swings; the next swing waits
// `reload` seconds.
void Strike(Engine::Ecs::World& world, Engine::Ecs::Entity knight, Engine::Ecs::Entity enemy, float reload);

}  // namespace Modules::QX::PlayerAssistants::KnightFight

// Where the app's read-only observers (the bot, the run's play-by-play) find the game: the one
// entity world that the active scene's ECS start-up owns.
#pragma once

#include "engine/ecs/Fwd.h"

namespace Lanternfold::Bot {

// Null before the game scene has built its world, and while it is torn down.
Engine::Ecs::World* FindGameWorld();

}  // namespace Lanternfold::Bot

// The steps that several ends of a round share: won, lost and abandoned rounds all put the
// level's wave cursor back, and a lost or abandoned round reads the run cache back and falls
// back to the last checkpoint. Kept in one place so that the three roads stay the same road.
#pragma once

#include "engine/ecs/Fwd.h"

namespace Modules::QX::Data {
class GameConfig;
class LevelsConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Flow::RoundFlow {

// The level being played sends its waves from the first one next time, and its spawn box drops
// the wait for a wave the round will not send: the box outlives the round, and a retry's first
// wave must come as soon as a first try's. Missing configuration (content without a level
// list) leaves no cursor to reset.
void ResetWaveCursor(Engine::Ecs::World& world, Data::LevelsConfig* levels, const Data::GameConfig* config);

// Stores the cached health at once, then reads the whole run cache back from the last
// checkpoint save (which also reloads the stored progress).
void ReloadRunCache();

// Moves the current world back to its last checkpoint at or below the level reached, and
// saves the progress.
void FallBackToCheckpoint(const Data::GameConfig& config);

// A lost or abandoned round: every ladder's push bar goes, and every revive screen offers its
// revive again on the next try. `ladders` is a filter of Ladder.
void ClearRoundOffers(Engine::Ecs::World& world, Engine::Ecs::Filter& ladders);

}  // namespace Modules::QX::Flow::RoundFlow

// STAND-IN for the money roulette, until it exists: the round-end Enter handlers call Open where
// the roulette screen will be requested. Instead of the roulette, its coin flight and the
// results screen, it answers the way the roulette's next-level step does once the coins have
// landed: after a second of real time, a won round whose new level is no checkpoint goes on
// without the lobby (SkipTTSTag), and NextLevelState follows. The answer is made outside the
// systems' run, as the roulette's delayed calls are, so the whole next run sees the new state's
// entry. No money is paid and no results screen opens. The roulette replaces this file.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/ecs/Fwd.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Flow::MoneyRouletteStandIn {

// Marks the entity that stands for the pending answer. A delayed call can outlive its world, and a
// new world may take the old one's place; the answer goes only to the world that still holds
// this very entity.
struct PendingAnswerTag {};

// Real-time seconds between the round's end and the next level, the pause that the roulette
// leaves after its first coin lands.
inline constexpr float AnswerDelaySeconds = 1.0f;

// Schedules the answer. It does nothing if the world is gone by then, or if no round-end state
// is left (something else has already moved the game on).
void Open(Engine::Ecs::World& world, const Data::GameConfig& config);

// The answer itself: SkipTTSTag after a won round whose new level is no checkpoint, then
// NextLevelState.
void LoadNextLevel(Engine::Ecs::World& world, const Data::GameConfig& config);

}  // namespace Modules::QX::Flow::MoneyRouletteStandIn

LF_TYPE_NAME(Modules::QX::Flow::MoneyRouletteStandIn::PendingAnswerTag,
             "Modules.QX.Flow.MoneyRouletteStandIn.PendingAnswerTag");

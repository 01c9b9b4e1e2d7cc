// The components of game states and entity timers. A game state is an entity: `GameState`
// marks it, one state type says which state it is, and `StateEnter` marks it during the frame
// in which it was made. The timers count down by the scaled frame time, so they stand still
// while play is paused.
#pragma once

#include "engine/core/TypeName.h"

namespace Modules::States {

struct GameState {};
struct StateEnter {};

struct GamePlayState {};
struct NextLevelState {};
struct RestartRoundState {};
struct RoundCompletedState {};
struct RoundFailedState {};

// Seconds left until the entity is destroyed.
struct DestroyTag {
  float DestroyTime = 0.0f;
};

// Seconds left; while the component is present the entity is still waiting.
struct WaitTimer {
  float RemainingTime = 0.0f;
};

}  // namespace Modules::States

LF_TYPE_NAME(Modules::States::GameState, "Modules.States.GameState");
LF_TYPE_NAME(Modules::States::StateEnter, "Modules.States.StateEnter");
LF_TYPE_NAME(Modules::States::GamePlayState, "Modules.States.GamePlayState");
LF_TYPE_NAME(Modules::States::NextLevelState, "Modules.States.NextLevelState");
LF_TYPE_NAME(Modules::States::RestartRoundState, "Modules.States.RestartRoundState");
LF_TYPE_NAME(Modules::States::RoundCompletedState, "Modules.States.RoundCompletedState");
LF_TYPE_NAME(Modules::States::RoundFailedState, "Modules.States.RoundFailedState");
LF_TYPE_NAME(Modules::States::DestroyTag, "Modules.States.DestroyTag");
LF_TYPE_NAME(Modules::States::WaitTimer, "Modules.States.WaitTimer");

// Entering a game state: a new state entity carrying its state type, `GameState` and
// `StateEnter`, added in that order. The previous state entity is left to StateCleanupSystem,
// which destroys it once it sees the newcomer's `StateEnter`.
#pragma once

#include <concepts>

#include "engine/ecs/World.h"
#include "framework/states/Components.h"

namespace Modules::States {

template <class T>
concept StateType = std::same_as<T, GamePlayState> || std::same_as<T, NextLevelState> ||
                    std::same_as<T, RestartRoundState> || std::same_as<T, RoundCompletedState> ||
                    std::same_as<T, RoundFailedState>;

class StateFactory {
 public:
  template <StateType T>
  static Engine::Ecs::Entity CreateState(Engine::Ecs::World& world) {
    const Engine::Ecs::Entity entity = world.NewEntity();
    world.GetPool<T>().Add(entity);
    world.GetPool<GameState>().Add(entity);
    world.GetPool<StateEnter>().Add(entity);
    return entity;
  }
};

}  // namespace Modules::States

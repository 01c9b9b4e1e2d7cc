// Bringing a staged heavy wave (HeavyWave.h) onto the field, the same way for every benchmark
// that measures it: the game scene starts, the lobby is tapped through, the whole wave arrives
// and ten more seconds let the first ones reach the wall, climbing and fighting.
#pragma once

#include <string>

#include <benchmark/benchmark.h>

#include "bench/HeavyWave.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/enemies/Components.h"

namespace HeavyWaveSetup {

// Frames played once the whole wave is live, before anything is measured.
constexpr int ArrivalFrames = 600;

// `step` plays one frame. `started(world)` runs once the round has begun and returns an empty
// string, or why the case cannot run. Null, with the benchmark skipped and told why, when the
// wave never stands on the field.
template <class Step, class Started>
Engine::Ecs::World* BringWave(benchmark::State& state, int count, Step&& step, Started&& started) {
  Engine::Ecs::World* world = nullptr;
  for (int i = 0; i < 600 && world == nullptr; ++i) {
    step();
    world = FindWorld();
  }
  if (world == nullptr) {
    state.SkipWithError("the game scene never started");
    return nullptr;
  }
  for (int i = 0; i < 600 && world->Filter<Modules::States::GamePlayState>().End().GetEntitiesCount() == 0; ++i) {
    TapToStart(*world);
    step();
  }
  if (const std::string refused = started(*world); !refused.empty()) {
    state.SkipWithError(refused.c_str());
    return nullptr;
  }
  auto& live = world->Filter<Modules::QX::Enemies::Enemy>().End();
  for (int i = 0; i < 3600 && live.GetEntitiesCount() < count; ++i) step();
  if (live.GetEntitiesCount() < count) {
    state.SkipWithError(("only " + std::to_string(live.GetEntitiesCount()) + " enemies came").c_str());
    return nullptr;
  }
  for (int i = 0; i < ArrivalFrames; ++i) step();
  return world;
}

template <class Step>
Engine::Ecs::World* BringWave(benchmark::State& state, int count, Step&& step) {
  return BringWave(state, count, step, [](Engine::Ecs::World&) { return std::string(); });
}

}  // namespace HeavyWaveSetup

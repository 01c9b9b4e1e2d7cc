// The heavy wave of 300 in a window of 540 x 960: whole frames (the game, then drawing and
// presenting) per second of real time, with the draw calls and triangles of each frame. Game
// time steps a fixed 1/60 s so that every run sees the same wave. Registered only where there is
// a display (run it under `xvfb-run -a -s "-screen 0 1280x1024x24"` for Mesa's software
// renderer), so that a run without one passes by it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/session/Session.h"
#include "bench/HeavyWave.h"
#include "engine/window/WindowSession.h"
#include "framework/states/Components.h"
#include "game/enemies/Components.h"

namespace {

using namespace HeavyWaveSetup;

void HeavyWaveInWindow(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine::Window::WindowSession window;
  Engine::Window::WindowOptions windowOptions;
  windowOptions.Audio = false;
  if (!window.Open(windowOptions) || window.IsHeadless()) {
    state.SkipWithError("no window could be opened");
    return;
  }
  window.SetFramePacing(-1, 0);
  Lanternfold::SessionOptions options;
  options.DataDir = fs::temp_directory_path() / ("lf-bench-window-" + std::to_string(count));
  fs::remove_all(options.DataDir);
  options.ContentDir = PrepareContent(count, "window");
  options.EchoLog = false;
  Lanternfold::Session session(options);
  session.AttachWindow(window);
  session.Boot();
  const auto step = [&] {
    window.PumpEvents();
    session.Step();
  };

  Engine::Ecs::World* world = nullptr;
  for (int i = 0; i < 600 && world == nullptr; ++i) {
    step();
    world = FindWorld();
  }
  if (world == nullptr) {
    state.SkipWithError("the game scene never started");
    return;
  }
  for (int i = 0; i < 600 && world->Filter<Modules::States::GamePlayState>().End().GetEntitiesCount() == 0; ++i) {
    TapToStart(*world);
    step();
  }
  auto& live = world->Filter<Modules::QX::Enemies::Enemy>().End();
  for (int i = 0; i < 3600 && live.GetEntitiesCount() < count; ++i) step();
  if (live.GetEntitiesCount() < count) {
    state.SkipWithError("the wave never came");
    return;
  }
  for (int i = 0; i < 600; ++i) step();  // the first ones at the wall, climbing and fighting

  const Engine::Window::DrawTally before = window.Tally();
  for (auto _ : state) step();
  const Engine::Window::DrawTally& after = window.Tally();
  const auto frames = static_cast<double>(after.Frames - before.Frames);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = static_cast<double>(after.DrawCalls - before.DrawCalls) / frames;
  state.counters["triangles"] = static_cast<double>(after.Triangles - before.Triangles) / frames;
  state.counters["enemies"] = static_cast<double>(live.GetEntitiesCount());
}

[[maybe_unused]] const bool registered = [] {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return false;
  benchmark::RegisterBenchmark("BM_HeavyWaveInWindow", HeavyWaveInWindow)
      ->Arg(300)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()  // the rasteriser's own threads do most of the work
      ->Iterations(300);
  return true;
}();

}  // namespace

// The heavy wave of 300 in a window of 540 x 960: whole frames (the game, then drawing and
// presenting) per second of real time, with the draw calls and triangles of each frame. Game
// time steps a fixed 1/60 s so that every run sees the same wave. Registered only where there is
// a display (run it under `xvfb-run -a -s "-screen 0 1280x1024x24"` for Mesa's software
// renderer), so that a run without one passes by it. With `LF_BENCH_SCREENSHOT=file.png` the
// last measured frame is written there.
//
// On llvmpipe (Mesa 22.3, 15 cores) the calling thread shades vertices and bins triangles, and
// also walks the scene and the UI; the rasteriser's threads fill pixels. Main-thread CPU per
// frame, before and after drawing small round shapes coarse and lit per vertex, looking each
// world widget tree up once, and keeping freed heap memory for the next frame:
//   before: 24-26 ms; 70,192 triangles, 7 draw calls; the scene pass 45% of it, the UI walk 30%
//           (dynamic casts and their name compares, most of it finding the world trees), page
//           faults on the driver's per-frame memory 26% (self time of the whole process: Mesa's
//           shaders 37%, Mesa 31%, the kernel 16%)
//   after:  12-13 ms; 38,456 triangles, 11 draw calls; the UI walk 35%, the scene pass 29%, the
//           kernel's page faults gone from the top (Mesa 40%, Mesa's shaders 31%, the game 11%)
// Frames per second follow the machine's load: under a load of about 16, 13.6 before and 42 to 52
// after; about 30 before on a machine nearly idle.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/session/Session.h"
#include "bench/HeavyWave.h"
#include "bench/HeavyWaveLoop.h"
#include "engine/window/WindowSession.h"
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
  Lanternfold::Session session(WaveSessionOptions(count, "window"));
  session.AttachWindow(window);
  session.Boot();
  const auto step = [&] {
    window.PumpEvents();
    session.Step();
  };

  Engine::Ecs::World* world = BringWave(state, count, step);
  if (world == nullptr) return;
  auto& live = world->Filter<Modules::QX::Enemies::Enemy>().End();

  const Engine::Window::DrawTally before = window.Tally();
  for (auto _ : state) step();
  const Engine::Window::DrawTally& after = window.Tally();
  const auto frames = static_cast<double>(after.Frames - before.Frames);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = static_cast<double>(after.DrawCalls - before.DrawCalls) / frames;
  state.counters["triangles"] = static_cast<double>(after.Triangles - before.Triangles) / frames;
  state.counters["enemies"] = static_cast<double>(live.GetEntitiesCount());
  // The last measured frame, to see what the figures paid for.
  if (const char* shot = std::getenv("LF_BENCH_SCREENSHOT"); shot != nullptr && *shot != '\0') window.Screenshot(shot);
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

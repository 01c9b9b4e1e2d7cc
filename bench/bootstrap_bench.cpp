// A whole engine frame of the booted game scene: the frame loop, the bootstrap's groups and the
// module kit's providers. Reports microseconds and heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/session/Session.h"
#include "tests/support/AllocationCounter.h"

namespace {

void BM_BootstrapSteadyFrame(benchmark::State& state) {
  Lanternfold::SessionOptions options;
  options.DataDir = std::filesystem::temp_directory_path() / "lf-bench-bootstrap";
  options.ContentDir = LF_CONTENT_DIR;
  options.EchoLog = false;
  Lanternfold::Session session(options);
  session.Boot();
  session.Run(180);  // past the start-up scene and the first frames of the game scene

  const auto allocationsBefore = Lanternfold::Testing::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    session.Step();
    ++frames;
  }
  const auto allocations = Lanternfold::Testing::AllocationCount() - allocationsBefore;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_BootstrapSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

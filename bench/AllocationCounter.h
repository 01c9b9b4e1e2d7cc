// Counts heap allocations made through operator new in this executable, so that benchmarks
// can report allocations per frame next to their timings.
#pragma once

#include <cstdint>

namespace Lanternfold::Bench {

std::uint64_t AllocationCount();

}  // namespace Lanternfold::Bench

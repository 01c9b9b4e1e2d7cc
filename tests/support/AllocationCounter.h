// Counts heap allocations made through operator new in the executable that links this, so that
// tests and benchmarks can check that a steady-state frame allocates nothing.
#pragma once

namespace Lanternfold::Testing {

long AllocationCount();
// For allocators that bypass operator new (a library's own hooks) but should be counted too.
void NoteAllocation();

}  // namespace Lanternfold::Testing

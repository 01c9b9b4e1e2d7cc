// Replaces the global allocation functions with counting ones.
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic because any thread may allocate, and constant-initialised, so allocations made during
// static initialisation are counted too.
std::atomic<long> g_allocations{0};

void* CountedAllocate(std::size_t size) {
  Lanternfold::Testing::NoteAllocation();
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
// The memory comes from malloc, so every form of delete must end in free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace Lanternfold::Testing {
long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
void NoteAllocation() { g_allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace Lanternfold::Testing

// Memory housekeeping that level changes ask for: unloading assets nothing references any more
// and an incremental garbage collection with a time budget. Content lives whole in memory from
// start to exit and C++ has no collector, so both finish at once without freeing anything; they
// exist so that callers keep the order of their clean-up and a later back end has its place.
#pragma once

#include <chrono>
#include <memory>

#include "engine/core/AsyncOperation.h"

namespace Engine::Assets {

// An operation that is already done.
std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
// Returns whether collection work is left over after the budget (never, here).
bool CollectIncremental(std::chrono::nanoseconds budget);

}  // namespace Engine::Assets

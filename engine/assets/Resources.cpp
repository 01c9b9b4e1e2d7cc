// Housekeeping requests that have nothing to free in this engine.
#include "engine/assets/Resources.h"

namespace Engine::Assets {

std::shared_ptr<AsyncOperation> UnloadUnusedAssets() {
  auto operation = std::make_shared<AsyncOperation>();
  operation->Complete();
  return operation;
}

bool CollectIncremental(std::chrono::nanoseconds /*budget*/) { return false; }

}  // namespace Engine::Assets

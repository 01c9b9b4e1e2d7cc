// Address-key loads over the template store, timed in engine frames.
#include "engine/assets/Addressables.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/LoadState.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace Engine::Assets {

namespace Detail {

// Runs each load as a frame count that nothing drives: a request only records its key and the
// current frame, and reading the handle calls Settle, which looks the template up once the count
// is reached. A load asked for in frame 10 is looked up by the first read in frame 13 or later.
int LoadState::Elapsed() const { return std::max(0, Time::FrameCount() - StartFrame); }

void LoadState::Settle() {
  if (Settled || Elapsed() < Addressables::LoadFrames) return;
  // Set before the lookup, so a failed load is not looked up again and logs its error once.
  Settled = true;
  if (GameObject* found = Templates::Find(Key)) {
    Result = found;
    Status = AsyncOperationStatus::Succeeded;
    return;
  }
  Status = AsyncOperationStatus::Failed;
  Log::Error(fmt::format("Addressables: no template under the key '{}'", Key));
}

}  // namespace Detail

namespace Addressables {

AsyncOperationHandle LoadAssetAsync(std::string key) {
  auto state = std::make_shared<Detail::LoadState>();
  state->Key = std::move(key);
  state->StartFrame = Time::FrameCount();
  return AsyncOperationHandle(std::move(state));
}

void Release(AsyncOperationHandle& handle) { handle.Release(); }

}  // namespace Addressables

}  // namespace Engine::Assets

// Reading and releasing a load through its handle.
#include "engine/assets/AsyncOperationHandle.h"

#include <algorithm>

#include "engine/assets/Addressables.h"
#include "engine/assets/LoadState.h"

namespace Engine::Assets {

namespace {
// Answers the caller's questions from the state that copies of a handle share. Status settles the
// load before reading it, and IsDone, PercentComplete and Result go through Status, so whichever
// is called first once the load is due makes the lookup.
const std::string kNoKey;
}

bool AsyncOperationHandle::IsValid() const { return _state != nullptr && !_state->Released; }

AsyncOperationStatus AsyncOperationHandle::Status() const {
  if (!IsValid()) return AsyncOperationStatus::None;
  _state->Settle();
  return _state->Status;
}

bool AsyncOperationHandle::IsDone() const { return Status() != AsyncOperationStatus::None; }

float AsyncOperationHandle::PercentComplete() const {
  if (!IsValid()) return 0.0f;
  if (IsDone()) return 1.0f;
  // Only a running load gets here: one frame after the request this gives 1/3.
  return std::min(1.0f, static_cast<float>(_state->Elapsed()) / static_cast<float>(Addressables::LoadFrames));
}

GameObject* AsyncOperationHandle::Result() const {
  if (Status() != AsyncOperationStatus::Succeeded) return nullptr;
  return _state->Result.Get();
}

// Returns a reference, so a default handle needs a string that outlives the call. The key stays
// readable after a release.
const std::string& AsyncOperationHandle::Key() const { return _state != nullptr ? _state->Key : kNoKey; }

void AsyncOperationHandle::Release() {
  if (_state == nullptr) return;
  _state->Released = true;
  _state->Result = {};
}

}  // namespace Engine::Assets

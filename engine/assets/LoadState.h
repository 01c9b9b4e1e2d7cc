// The shared state behind AsyncOperationHandle: what was asked, in which frame, and how it
// ended. Internal to the assets module.
#pragma once

#include <string>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Engine::Assets::Detail {

struct LoadState {
  std::string Key;
  int StartFrame = 0;
  bool Released = false;
  bool Settled = false;  // the load's end was decided (the template looked up)
  AsyncOperationStatus Status = AsyncOperationStatus::None;
  Ref<GameObject> Result;

  // Frames since the request, never negative (a new Runtime restarts the frame count).
  int Elapsed() const;
  // Decides the end once the load is due; a no-op before and after.
  void Settle();
};

}  // namespace Engine::Assets::Detail

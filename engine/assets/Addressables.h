// Loading templates by address key, asynchronously. The key is the template's own path in the
// template store (`Engine::Templates`), as the content loader registers it: a level template at
// content/levels/level_01.json is loaded with LoadAssetAsync("levels/level_01"). Content is read
// whole at start, so there is no table of addresses to keep apart from the templates.
//
// A load is done LoadFrames engine frames after the frame it was asked in, never in that frame,
// whatever the key: an unknown key fails the handle then, with one error in the log, as a load
// over a network would. Reading a handle settles it, so the error is written in the first frame
// in which someone looks at a finished load.
#pragma once

#include <string>

#include "engine/assets/AsyncOperationHandle.h"

namespace Engine::Assets::Addressables {

inline constexpr int LoadFrames = 3;

AsyncOperationHandle LoadAssetAsync(std::string key);
// Same as handle.Release().
void Release(AsyncOperationHandle& handle);

}  // namespace Engine::Assets::Addressables

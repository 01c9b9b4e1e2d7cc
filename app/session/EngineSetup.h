// Wires the engine's optional modules into a session: their settings and their places in the
// frame loop. The engine modules know nothing of each other; this is where they meet.
#pragma once

#include <filesystem>

namespace Engine {
class Runtime;
}

namespace Lanternfold {

// Where engine modules resolve files that content names; must be set before content loads.
void SetContentRoot(const std::filesystem::path& contentRoot);
// Adds the engine modules' frame hooks (animators, effects, the UI's pointer and canvases,
// sound mixing) to the runtime.
// With an audio device, the device's callback advances playback; otherwise a null output does.
void InstallEngineHooks(Engine::Runtime& runtime, bool audioDevice = false);

}  // namespace Lanternfold

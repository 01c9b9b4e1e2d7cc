// Wires the engine's optional modules into a session: their content types and their places in
// the frame loop. The engine modules know nothing of each other; this is where they meet.
#pragma once

#include <filesystem>

namespace Engine {
class Runtime;
}

namespace Lanternfold {

// Idempotent; must run before content loads.
void RegisterEngineTypes(const std::filesystem::path& contentRoot);
// Adds the engine modules' frame hooks (animators, effects, the UI's pointer and canvases,
// sound mixing) to the runtime.
void InstallEngineHooks(Engine::Runtime& runtime);

}  // namespace Lanternfold

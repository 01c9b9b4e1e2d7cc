// The UI toolkit's entry points: registering what content may name (every widget type as
// "Engine.UI.<Type>", and the built-in listener methods) before content loads, and adding the
// UI's parts of the frame to a runtime.
#pragma once

namespace Engine {
class Runtime;
}

namespace Engine::UI {

void RegisterUiTypes();

// The event system in the Input phase, and the canvas update (layout, then the rects'
// Transforms) in the Late phase. The app and scenario tests call it once per runtime.
void InstallUi(Runtime& runtime);

}  // namespace Engine::UI

// The engine's content types that the game's content names (colliders, agents, animators,
// effects, sound, widgets). The engine modules cannot register themselves with the content
// registry without depending on it, so the game registers what it uses.
#pragma once

namespace Modules::QX {

void RegisterEngineTypes();

}  // namespace Modules::QX

// Registers the animation types that content may name ("Engine.Animator",
// "Engine.AnimatorController") with the content registry; call before loading content.
#pragma once

namespace Engine::Anim {

void RegisterAnimTypes();

}  // namespace Engine::Anim

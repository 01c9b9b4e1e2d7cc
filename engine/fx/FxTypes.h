// Registers the effect types that content may name ("Engine.ParticleSystem",
// "Engine.TrailRenderer") with the content registry; call before loading content.
#pragma once

namespace Engine::Fx {

void RegisterFxTypes();

}  // namespace Engine::Fx

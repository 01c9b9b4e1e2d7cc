// The effects' part of the frame: after LateUpdate, every playing particle system of an active
// live object advances by the scaled delta (and may stop, running its stop action), and every
// trail records where its object went. Nothing here draws; the renderer reads the state.
#pragma once

#include <cstddef>

#include "engine/core/Runtime.h"
#include "engine/fx/LiveList.h"

namespace Engine::Fx {

class ParticleSystem;
class TrailRenderer;

// Adds the late-phase hook to a runtime; the app and scenario tests call it once.
HookId InstallEffects(Runtime& runtime);

// One step of every playing system and every trail (what the hook runs each frame).
void AdvanceEffects(float scaledDelta);
std::size_t PlayingParticleSystemCount();

namespace Detail {
LiveList<ParticleSystem>& PlayingSystems();
LiveList<TrailRenderer>& Trails();
}  // namespace Detail

}  // namespace Engine::Fx

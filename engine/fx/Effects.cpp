// The lists of running effects and the frame hook that steps them.
#include "engine/fx/Effects.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"

namespace Engine::Fx {

namespace {

// Effects of templates and of inactive objects keep still, as they would not be simulated.
bool Runs(const Component& component) {
  const GameObject* object = component.GetGameObject();
  return object != nullptr && object->IsActiveInHierarchy() && SceneRuntime::IsLive(*object);
}

}  // namespace

namespace Detail {

namespace {

// Constant-initialised, so the lists exist before any effect does and are torn down after every
// object that static storage still holds at exit (the template store's trees, whose trails and
// particle systems leave their list as they go). Lists made on first use would be made after
// that store and destroyed before it.
constinit LiveList<ParticleSystem> g_playingSystems;
constinit LiveList<TrailRenderer> g_trails;

}  // namespace

LiveList<ParticleSystem>& PlayingSystems() { return g_playingSystems; }

LiveList<TrailRenderer>& Trails() { return g_trails; }

}  // namespace Detail

HookId InstallEffects(Runtime& runtime) {
  return runtime.AddHook(FramePhase::Late, [] { AdvanceEffects(Time::DeltaTime()); });
}

void AdvanceEffects(float scaledDelta) {
  Detail::PlayingSystems().ForEach([scaledDelta](ParticleSystem& system) {
    if (Runs(system)) system.Advance(scaledDelta);
  });
  const float now = Time::Time();
  Detail::Trails().ForEach([now](TrailRenderer& trail) {
    if (Runs(trail)) trail.Record(now);
  });
}

std::size_t PlayingParticleSystemCount() { return Detail::PlayingSystems().Size(); }

}  // namespace Engine::Fx

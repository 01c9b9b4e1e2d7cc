// A particle effect's state: whether it plays, for how long, and what happens when it stops.
// Particles themselves are the renderer's business; this is what the game can see and rely on,
// headless too. A system that does not loop stops by itself once Duration has elapsed (scaled
// time, advanced in the late phase of the frame, only while its object is active); Stop() stops
// it at once. Either way its StopAction runs: Callback calls OnParticleSystemStopped() on every
// behaviour of its object, Disable deactivates the object, Destroy destroys it.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Engine::Fx {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

}  // namespace Engine::Fx

template <>
struct Engine::EnumNames<Engine::Fx::ParticleSystemStopAction> {
  static constexpr EnumValue Values[] = {{"None", 0}, {"Disable", 1}, {"Destroy", 2}, {"Callback", 3}};
};

namespace Engine::Fx {

class ParticleSystem : public CloneComponent<ParticleSystem, Component> {
 public:
  float Duration = 5.0f;  // seconds of one cycle
  bool Loop = true;
  ParticleSystemStopAction StopAction = ParticleSystemStopAction::None;
  // The colour its particles are drawn in (the effect's kind reads at a glance without art).
  glm::vec4 StartColor{1.0f, 0.72f, 0.28f, 1.0f};

  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);  // a copy starts stopped
  ParticleSystem& operator=(const ParticleSystem&) = delete;
  ~ParticleSystem() override;

  // Starts from time 0 unless already playing. With children, every particle system below the
  // object plays (or stops) too, as effects are usually trees of systems.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  bool IsPlaying() const { return _playing; }
  float GetTime() const { return _time; }  // seconds since Play, within the current cycle

  // Leaves the parent, keeping the world pose, so that the effect no longer follows what spawned
  // it, and plays.
  void DetachAndPlay();

  // Moves a playing system on by `seconds` (the late-phase hook does it once per frame).
  void Advance(float seconds);

  void VisitFields(FieldVisitor& v) override;

 private:
  void PlaySelf();
  void StopSelf();
  void RunStopAction();

  bool _playing = false;
  float _time = 0.0f;
};

}  // namespace Engine::Fx

LF_TYPE_NAME(Engine::Fx::ParticleSystem, "Engine.ParticleSystem");

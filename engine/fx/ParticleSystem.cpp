// Playing, stopping and the stop actions of particle systems.
#include "engine/fx/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/fx/Effects.h"

namespace Engine::Fx {

namespace {

// Walks depth-first and leaves out `parent` itself, so callers handle their own system separately.
// Children without a system are still searched below.
template <class Fn>
void ForEachBelow(Transform& parent, Fn&& fn) {
  for (Transform* child : parent.GetChildren()) {
    if (auto* system = child->GetGameObject().GetComponent<ParticleSystem>()) fn(*system);
    ForEachBelow(*child, fn);
  }
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : CloneComponent(other), Duration(other.Duration), Loop(other.Loop), StopAction(other.StopAction),
      StartColor(other.StartColor) {}

// The list holds raw pointers, so a system must leave before its memory goes; one that is not
// playing is not listed, and Remove does nothing.
ParticleSystem::~ParticleSystem() { Detail::PlayingSystems().Remove(this); }

void ParticleSystem::VisitFields(FieldVisitor& v) {
  Component::VisitFields(v);
  v.Field("Duration", Duration, Optional);
  v.Field("Loop", Loop, Optional);
  v.Field("StopAction", StopAction, Optional);
  v.Field("StartColor", StartColor, Optional);
}

void ParticleSystem::Play(bool withChildren) {
  PlaySelf();
  if (withChildren && GetTransform() != nullptr) ForEachBelow(*GetTransform(), [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
  // Children first: this system's stop action may destroy or disable the whole tree.
  if (withChildren && GetTransform() != nullptr) ForEachBelow(*GetTransform(), [](ParticleSystem& s) { s.StopSelf(); });
  StopSelf();
}

void ParticleSystem::DetachAndPlay() {
  if (Transform* transform = GetTransform()) transform->SetParent(nullptr, true);
  Play();
}

void ParticleSystem::PlaySelf() {
  // Playing again while running does not rewind _time.
  if (_playing) return;
  _playing = true;
  _time = 0.0f;
  Detail::PlayingSystems().Add(this);
}

void ParticleSystem::StopSelf() {
  if (!_playing) return;
  // The flag and the list entry go before the stop action runs, so a handler that calls Stop()
  // returns at the check above, and one that calls Play() starts a fresh run.
  _playing = false;
  Detail::PlayingSystems().Remove(this);
  RunStopAction();
}

void ParticleSystem::Advance(float seconds) {
  if (!_playing) return;
  _time += seconds;
  if (!Loop && _time >= Duration) {
    // Clamped before stopping, so stop handlers read exactly Duration from GetTime(), not the
    // overshoot.
    _time = Duration;
    StopSelf();
  } else if (Loop && Duration > 0.0f && _time >= Duration) {
    // Keeps the overshoot so that cycles do not drift: with Duration 5, a time of 5.25 becomes
    // 0.25, and a long step to 12 becomes 2. The Duration > 0 test keeps fmod from dividing by
    // zero, which would give NaN.
    _time = std::fmod(_time, Duration);
  }
}

void ParticleSystem::RunStopAction() {
  GameObject* object = GetGameObject();
  if (object == nullptr) return;
  switch (StopAction) {
    case ParticleSystemStopAction::None: break;
    case ParticleSystemStopAction::Disable: object->SetActive(false); break;
    case ParticleSystemStopAction::Destroy: Destroy(object); break;
    case ParticleSystemStopAction::Callback: {
      // By index and with a liveness check: a handler may add components or remove this one.
      const ObjectId self = GetId();
      const auto& components = object->GetComponentList();
      for (std::size_t i = 0; i < components.size(); ++i) {
        if (auto* behaviour = components[i]->AsBehaviour()) behaviour->OnParticleSystemStopped();
        // Leaves before `components` or any member is read again if the handler destroyed this
        // system.
        if (ResolveObject(self) != this) return;
      }
      break;
    }
  }
}

}  // namespace Engine::Fx

// Behaviour: enabling, routines and delayed calls. The lifecycle itself lives in SceneRuntime.
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneRuntime.h"

namespace Engine {

// Ties a behaviour to the current SceneRuntime, which holds its routines and delayed calls; they
// are filed under the behaviour's id, and nothing about them is stored here. The base phase
// methods only report their phase to Idle, so an override that doesn't call them makes no such
// report. With no current runtime, stopping and cancelling do nothing and queries answer false,
// while StartRoutine and Invoke log an error.
void Behaviour::FixedUpdate() { SceneRuntime::Idle(*this, SceneRuntime::FixedPhase); }
void Behaviour::Update() { SceneRuntime::Idle(*this, SceneRuntime::UpdatePhase); }
void Behaviour::LateUpdate() { SceneRuntime::Idle(*this, SceneRuntime::LatePhase); }

Behaviour::~Behaviour() {
  // A behaviour may be destroyed when no runtime is current, hence the check.
  if (SceneRuntime* runtime = SceneRuntime::Current()) runtime->Forget(*this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // The flag is stored before Sync, so Sync already sees the new value.
  _enabled = enabled;
  SceneRuntime::Sync(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  SceneRuntime* runtime = SceneRuntime::Current();
  GameObject* object = GetGameObject();
  // The order matters: the object is tested for null before it is dereferenced. All these cases
  // log the same message.
  if (runtime == nullptr || object == nullptr || !SceneRuntime::IsLive(*object) ||
      !object->IsActiveInHierarchy()) {
    Log::Error(fmt::format("Routine couldn't be started because the game object '{}' is inactive",
                           object != nullptr ? object->GetName() : GetName()));
    return {};  // the Routine argument frees its frame
  }
  return runtime->Routines().Start(GetId(), std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  if (SceneRuntime* runtime = SceneRuntime::Current()) runtime->Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
  if (SceneRuntime* runtime = SceneRuntime::Current()) runtime->Routines().StopOwner(GetId());
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
  SceneRuntime* runtime = SceneRuntime::Current();
  return runtime != nullptr && runtime->Routines().IsRunning(handle);
}

// Unlike StartRoutine, this doesn't ask whether the object is active. Calls under one name add up
// rather than replace each other, and a negative delay counts as zero.
void Behaviour::Invoke(std::string name, float seconds, std::function<void()> fn) {
  SceneRuntime* runtime = SceneRuntime::Current();
  if (runtime == nullptr) {
    Log::Error(fmt::format("Invoke '{}' needs a running Runtime", name));
    return;
  }
  runtime->Invokes().Schedule(GetId(), std::move(name), seconds, std::move(fn));
}

// Drops every pending call of this behaviour with that name: after two Invokes of "blink", one
// cancel removes both.
void Behaviour::CancelInvoke(std::string_view name) {
  if (SceneRuntime* runtime = SceneRuntime::Current()) runtime->Invokes().Cancel(GetId(), name);
}

void Behaviour::CancelInvoke() {
  if (SceneRuntime* runtime = SceneRuntime::Current()) runtime->Invokes().CancelOwner(GetId());
}

bool Behaviour::IsInvoking(std::string_view name) const {
  SceneRuntime* runtime = SceneRuntime::Current();
  return runtime != nullptr && runtime->Invokes().IsPending(GetId(), name);
}

bool Behaviour::IsInvoking() const {
  SceneRuntime* runtime = SceneRuntime::Current();
  return runtime != nullptr && runtime->Invokes().IsPending(GetId());
}

}  // namespace Engine

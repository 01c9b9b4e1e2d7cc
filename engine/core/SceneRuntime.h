// The object lifecycle inside a running Runtime: which behaviours are enabled (and in which
// order they are updated), who still waits for Start, what is to be destroyed at the end of the
// frame, and the routines and delayed calls of behaviours.
//
// Lifecycle rules. A behaviour is awoken once, when its object is first active in a running
// scene; it is enabled (OnEnable) while its object is active in a running scene and the
// behaviour is enabled; Start runs once, at the start of the next behaviour phase (fixed
// update, update or late update) after its first OnEnable. Behaviours enabled during a phase are
// not called by that phase. Deactivating an object stops the routines of its behaviours.
//
// Destroying a GameObject: OnDisable for every enabled behaviour of the subtree in hierarchy
// order (parent first), then OnDestroy for every awoken behaviour in the same order, then the
// objects are freed.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineScheduler.h"

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Scene;
class Transform;

class SceneRuntime {
 public:
  SceneRuntime();
  ~SceneRuntime();
  SceneRuntime(const SceneRuntime&) = delete;
  SceneRuntime& operator=(const SceneRuntime&) = delete;

  static SceneRuntime* Current();

  // In a loaded scene of the running Runtime (templates and scenes being built are not).
  static bool IsLive(const GameObject& object);
  // Brings the behaviour's callbacks in line with its object's state.
  static void Sync(Behaviour& behaviour);
  static void SyncTree(GameObject& root);

  static void DestroyNow(Object& object);
  // Drops every trace of a behaviour that is being freed (lists, routines, delayed calls).
  void Forget(Behaviour& behaviour);
  void DestroyLater(Object& object);
  void RunDeferredDestroys();

  // Tree links. Link appends the (unlinked) object to `parent`'s children, or to `scene`'s roots
  // when parent is null, and moves its subtree to that scene; Unlink undoes it.
  static void Link(GameObject& object, Transform* parent, Scene* scene);
  static void Unlink(GameObject& object);

  void RunStarts();
  void CallFixedUpdate();
  void CallUpdate();
  void CallLateUpdate();

  RoutineScheduler& Routines() { return _routines; }
  DelayedCalls& Invokes() { return _invokes; }
  std::size_t EnabledCount() const { return _enabledCount; }
  static constexpr int FixedPhase = 0;
  static constexpr int UpdatePhase = 1;
  static constexpr int LatePhase = 2;
  // The behaviour's callback for this phase is the no-op one: it leaves that phase's list.
  static void Idle(Behaviour& behaviour, int phase);

 private:
  static void DestroyGameObject(GameObject& object);
  static void DestroyComponent(Component& component);
  static void Collect(GameObject& root, std::vector<ObjectId>& out);
  void List(Behaviour& behaviour);
  void Unlist(Behaviour& behaviour);
  // One list per phase of the enabled behaviours, in the order they were enabled, less those
  // known to do nothing in that phase.
  struct PhaseList {
    std::vector<Behaviour*> Members;
    bool Holes = false;
  };
  template <class Fn>
  void ForEachStarted(int phase, Fn&& fn);
  void Compact(int phase);

  PhaseList _phases[3];  // by phase, FixedPhase to LatePhase
  std::size_t _enabledCount = 0;
  int _iterating = 0;
  std::vector<ObjectId> _pendingStart;
  std::vector<ObjectId> _pendingDestroy;
  RoutineScheduler _routines;
  DelayedCalls _invokes;
};

}  // namespace Engine

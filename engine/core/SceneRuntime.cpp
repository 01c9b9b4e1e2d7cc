// The object lifecycle: awaking, enabling, starting, the update lists, destruction and tree
// links. Callbacks may do anything (destroy, activate, create), so every walk first collects
// ids and re-resolves each one before calling it.
#include "engine/core/SceneRuntime.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {

SceneRuntime* g_current = nullptr;

struct IterationScope {
  explicit IterationScope(int& counter) : Counter(counter) { ++Counter; }
  ~IterationScope() { --Counter; }
  IterationScope(const IterationScope&) = delete;
  IterationScope& operator=(const IterationScope&) = delete;
  int& Counter;
};

Behaviour* ResolveBehaviour(ObjectId id) {
  Object* object = ResolveObject(id);
  return object != nullptr ? object->AsBehaviour() : nullptr;
}

template <class Fn>
void ForEachInTree(GameObject& root, const Fn& fn) {
  fn(root);
  for (Transform* child : root.GetTransform().GetChildren()) ForEachInTree(child->GetGameObject(), fn);
}

void ReleaseTree(GameObject& root) {
  for (const auto& component : root.GetComponentList()) ObjectRegistry::Release(component->GetId());
  for (Transform* child : root.GetTransform().GetChildren()) ReleaseTree(child->GetGameObject());
  ObjectRegistry::Release(root.GetId());
}

}  // namespace

SceneRuntime::SceneRuntime() { g_current = this; }

SceneRuntime::~SceneRuntime() {
  _routines.Clear();
  _invokes.Clear();
  if (g_current == this) g_current = nullptr;
}

SceneRuntime* SceneRuntime::Current() { return g_current; }

bool SceneRuntime::IsLive(const GameObject& object) {
  return g_current != nullptr && object._scene != nullptr && object._scene->_loaded && !object._destroying;
}

void SceneRuntime::Sync(Behaviour& b) {
  GameObject* object = b.GetGameObject();
  SceneRuntime* runtime = g_current;
  if (object == nullptr || runtime == nullptr) return;
  const ObjectId id = b.GetId();
  auto activeNow = [&] { return IsLive(*object) && object->IsActiveInHierarchy(); };

  if (!b._awoken && activeNow()) {
    b._awoken = true;
    b.Awake();
    if (ResolveObject(id) == nullptr) return;
  }
  // Awake may have changed anything: read the state again.
  const bool active = activeNow();
  const bool wantEnabled = active && b._enabled && !b._destroyCalled;
  if (wantEnabled && !b._enabledCalled) {
    b._enabledCalled = true;
    runtime->List(b);
    if (!b._started) runtime->_pendingStart.push_back(id);
    b.OnEnable();
  } else if (!wantEnabled && b._enabledCalled) {
    b._enabledCalled = false;
    runtime->Unlist(b);
    b.OnDisable();
  }
  if (!active && ResolveObject(id) != nullptr) runtime->_routines.StopOwner(id);
}

void SceneRuntime::Collect(GameObject& root, std::vector<ObjectId>& out) {
  for (const auto& component : root._components) {
    if (component->AsBehaviour() != nullptr) out.push_back(component->GetId());
  }
  for (Transform* child : root._transform._children) Collect(child->GetGameObject(), out);
}

namespace {
// One list of behaviour ids shared by nested calls (an OnEnable may switch other objects, an
// OnDestroy destroy them): each call works on the tail it appended and trims it off again, so
// switching pooled objects on and off allocates nothing once the list has grown.
std::vector<ObjectId>& BehaviourScratch() {
  static std::vector<ObjectId> scratch;
  return scratch;
}
}  // namespace

void SceneRuntime::SyncTree(GameObject& root) {
  if (g_current == nullptr) return;  // nothing is live without a Runtime
  std::vector<ObjectId>& ids = BehaviourScratch();
  const std::size_t begin = ids.size();
  Collect(root, ids);
  const std::size_t end = ids.size();
  for (std::size_t i = begin; i < end; ++i) {
    if (Behaviour* b = ResolveBehaviour(ids[i])) Sync(*b);
  }
  ids.resize(begin);
}

void SceneRuntime::DestroyNow(Object& object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    DestroyGameObject(*gameObject);
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    DestroyComponent(*component);
  } else {
    // Assets belong to their store: make them unreachable, the store frees them.
    ObjectRegistry::Release(object.GetId());
  }
}

void SceneRuntime::DestroyGameObject(GameObject& object) {
  if (object._destroying) return;
  std::vector<ObjectId>& ids = BehaviourScratch();
  const std::size_t begin = ids.size();
  Collect(object, ids);
  const std::size_t end = ids.size();
  ForEachInTree(object, [](GameObject& o) { o._destroying = true; });

  for (std::size_t i = begin; i < end; ++i) {
    Behaviour* b = ResolveBehaviour(ids[i]);
    if (b == nullptr || !b->_enabledCalled) continue;
    b->_enabledCalled = false;
    if (g_current != nullptr) g_current->Unlist(*b);
    b->OnDisable();
  }
  for (std::size_t i = begin; i < end; ++i) {
    Behaviour* b = ResolveBehaviour(ids[i]);
    if (b == nullptr || b->_destroyCalled) continue;
    b->_destroyCalled = true;
    if (b->_awoken) b->OnDestroy();
  }
  ids.resize(begin);
  if (object._transform._parent != nullptr || object._scene != nullptr) {
    delete &object;  // its parent or scene owns it; the destructor unlinks it
  } else {
    ReleaseTree(object);  // a detached root: its holder frees it, references read null now
  }
}

void SceneRuntime::DestroyComponent(Component& component) {
  const ObjectId id = component.GetId();
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    if (b->_destroyCalled) return;  // already on its way out
    b->_destroyCalled = true;
    if (b->_enabledCalled) {
      b->_enabledCalled = false;
      if (g_current != nullptr) g_current->Unlist(*b);
      b->OnDisable();
      if (ResolveObject(id) == nullptr) return;
    }
    if (b->_awoken) b->OnDestroy();
    if (ResolveObject(id) == nullptr) return;
  }
  GameObject* owner = component.GetGameObject();
  if (owner == nullptr) {
    ObjectRegistry::Release(id);  // not attached: its holder frees it
    return;
  }
  auto& list = owner->_components;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (it != list.end()) list.erase(it);
}

void SceneRuntime::DestroyLater(Object& object) { _pendingDestroy.push_back(object.GetId()); }

void SceneRuntime::RunDeferredDestroys() {
  // OnDestroy may ask for more destruction: those run in this same pass.
  for (std::size_t i = 0; i < _pendingDestroy.size(); ++i) {
    if (Object* object = ResolveObject(_pendingDestroy[i])) DestroyNow(*object);
  }
  _pendingDestroy.clear();
}

void SceneRuntime::Forget(Behaviour& behaviour) {
  Unlist(behaviour);
  _routines.StopOwner(behaviour.GetId());
  _invokes.CancelOwner(behaviour.GetId());
}

void SceneRuntime::Link(GameObject& object, Transform* parent, Scene* scene) {
  if (parent != nullptr) {
    object._transform._parent = parent;
    parent->_children.push_back(&object._transform);
    object._transform.Invalidate();
    scene = parent->_owner->_scene;
  } else if (scene != nullptr) {
    scene->_roots.push_back(&object);
  }
  ForEachInTree(object, [scene](GameObject& o) { o._scene = scene; });
}

void SceneRuntime::Unlink(GameObject& object) {
  Transform& t = object._transform;
  if (t._parent != nullptr) {
    auto& siblings = t._parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
    t._parent = nullptr;
    t.Invalidate();
  } else if (object._scene != nullptr) {
    auto& roots = object._scene->_roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
  }
}

void SceneRuntime::List(Behaviour& b) {
  if (!b._listed) ++_enabledCount;
  b._listed = true;
  for (int phase = 0; phase < Behaviour::PhaseCount; ++phase) {
    b._runIndex[phase] = Behaviour::NotListed;
    if ((b._idlePhases & (1U << phase)) != 0) continue;
    std::vector<Behaviour*>& members = _phases[phase].Members;
    b._runIndex[phase] = members.size();
    members.push_back(&b);
  }
}

void SceneRuntime::Unlist(Behaviour& b) {
  if (!b._listed) return;
  b._listed = false;
  --_enabledCount;
  for (int phase = 0; phase < Behaviour::PhaseCount; ++phase) {
    if (b._runIndex[phase] == Behaviour::NotListed) continue;
    _phases[phase].Members[b._runIndex[phase]] = nullptr;
    _phases[phase].Holes = true;
    b._runIndex[phase] = Behaviour::NotListed;
  }
}

void SceneRuntime::Idle(Behaviour& b, int phase) {
  b._idlePhases = static_cast<unsigned char>(b._idlePhases | (1U << phase));
  if (b._runIndex[phase] == Behaviour::NotListed || g_current == nullptr ||
      b._runIndex[phase] >= g_current->_phases[phase].Members.size()) {
    return;
  }
  g_current->_phases[phase].Members[b._runIndex[phase]] = nullptr;
  g_current->_phases[phase].Holes = true;
  b._runIndex[phase] = Behaviour::NotListed;
}

void SceneRuntime::Compact(int phase) {
  PhaseList& list = _phases[phase];
  std::size_t out = 0;
  for (Behaviour* b : list.Members) {
    if (b == nullptr) continue;
    b->_runIndex[phase] = out;
    list.Members[out++] = b;
  }
  list.Members.resize(out);
  list.Holes = false;
}

void SceneRuntime::RunStarts() {
  // Behaviours enabled by a Start get theirs in the same pass.
  for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
    Behaviour* b = ResolveBehaviour(_pendingStart[i]);
    if (b == nullptr || b->_started || !b->_enabledCalled) continue;
    b->_started = true;
    b->Start();
  }
  _pendingStart.clear();
}

template <class Fn>
void SceneRuntime::ForEachStarted(int phase, Fn&& fn) {
  if (_iterating == 0 && _phases[phase].Holes) Compact(phase);
  IterationScope scope(_iterating);
  // Behaviours enabled during the pass sit past `count`: the next phase calls them. By index, as
  // a callback may enable others and so grow the list.
  const std::vector<Behaviour*>& members = _phases[phase].Members;
  const std::size_t count = members.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = members[i];
    if (b != nullptr && b->_started) fn(*b);
  }
}

void SceneRuntime::CallFixedUpdate() { ForEachStarted(FixedPhase, [](Behaviour& b) { b.FixedUpdate(); }); }
void SceneRuntime::CallUpdate() { ForEachStarted(UpdatePhase, [](Behaviour& b) { b.Update(); }); }
void SceneRuntime::CallLateUpdate() { ForEachStarted(LatePhase, [](Behaviour& b) { b.LateUpdate(); }); }

}  // namespace Engine

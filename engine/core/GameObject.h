// A node of the scene tree: name, active flag, tag, layer, transform and components.
// Lookups follow the engine's usual order: on the object, then its parents, or through its
// children depth-first in pre-order ("hierarchy order").
//
// Ownership: a child is owned by its parent, a root by its scene, and the root of a detached
// tree (a template) by whoever holds its unique_ptr. Deleting an object deletes its subtree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  GameObject* AsGameObject() final { return this; }

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }

  bool IsActiveSelf() const { return _activeSelf; }
  // From the active flags alone: true for an active template too, which never runs because it
  // is in no scene.
  bool IsActiveInHierarchy() const;
  void SetActive(bool active);  // runs OnEnable/OnDisable (and a first Awake) through the subtree

  const std::string& GetTag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int GetLayer() const { return _layer; }
  void SetLayer(int layer) {
    if (layer == _layer) return;
    _layer = layer;
    ++_layerChanges;
  }
  // Counts the changes of any object's layer, so that a reader can tell that none changed.
  static std::uint64_t LayerChanges() { return _layerChanges; }

  Scene* GetScene() const { return _scene; }

  // Adds a component; behaviours are awoken (and enabled) at once when the object is active.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
  }
  Component& AttachComponent(std::unique_ptr<Component> component);
  // Removes at once (OnDisable, OnDestroy run); use Destroy(component) for end-of-frame.
  void RemoveComponent(Component* component);

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent() const;                      // self, then parents
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;  // self first
  template <class T> void GetComponents(std::vector<T*>& out) const;
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& GetComponentList() const { return _components; }
  void VisitFields(FieldVisitor& visitor) override;

 private:
  friend class Transform;
  friend class Scene;
  friend class SceneRuntime;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  std::string _tag = "Untagged";
  int _layer = 0;
  inline static std::uint64_t _layerChanges = 0;
  bool _activeSelf = true;
  bool _destroying = false;  // teardown callbacks are running; nothing may wake it again
  Scene* _scene = nullptr;
};

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : _components) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &_transform; t != nullptr; t = t->GetParent()) {
    if (auto* found = t->GetGameObject().template GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : _components) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
  if (auto* self = GetComponent<T>()) return self;
  for (const Transform* child : _transform.GetChildren()) {
    if (auto* found = child->GetGameObject().template GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !IsActiveInHierarchy()) return;
  GetComponents(out);
  for (const Transform* child : _transform.GetChildren()) {
    child->GetGameObject().template GetComponentsInChildren<T>(out, includeInactive);
  }
}

// Copies a template object's whole tree (every component, every field). References that point
// inside the copied tree are redirected to the copy; others are kept. The copy is placed under
// `parent` (or at the scene root of the active scene) and awakens like a new object.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
// As a new root of `scene`: scene builders of additive loads, whose scene is not the active one.
GameObject& Instantiate(const GameObject& original, Scene& scene);
// Makes `target`, an object with no components and no children, a copy of `original` in place:
// it takes the original's tag, layer, active state, local pose, components and children, and
// references into the original's tree point into target's. Target keeps its name, its parent
// and its place among its siblings (content nests one template in another this way).
void InstantiateInto(const GameObject& original, GameObject& target);

// Keeps a root object (and its tree) alive across single scene loads: it moves to the
// "DontDestroyOnLoad" scene. A non-root object is left where it is, with a warning.
void DontDestroyOnLoad(GameObject& object);

// Creates a new last child of `parent`, in the parent's scene (or in its detached tree). In a
// running scene the child is live at once.
GameObject& CreateChild(Transform& parent, std::string name);
// The root of a free-standing tree (a template): in no scene, never awoken.
std::unique_ptr<GameObject> CreateDetached(std::string name);

}  // namespace Engine

// GameObject: activation, components and tree creation. Lifecycle callbacks are delegated to
// SceneRuntime so that every path (activation, reparenting, adding) follows the same rules.
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRuntime.h"

namespace Engine {

GameObject::GameObject(std::string name) : _transform(*this) { SetName(std::move(name)); }

GameObject::~GameObject() {
  // Each child unlinks itself from our list as it goes.
  while (!_transform._children.empty()) delete &_transform._children.back()->GetGameObject();
  _components.clear();
  SceneRuntime::Unlink(*this);
}

bool GameObject::IsActiveInHierarchy() const {
  for (const Transform* t = &_transform; t != nullptr; t = t->_parent) {
    // One inactive link on the way to the root is enough, so the cost grows with the depth of the
    // object.
    if (!t->_owner->_activeSelf) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  // Setting the value it already has runs no callbacks. Otherwise the flag is stored before the
  // sync, which has to see the new state. Children keep their own flags, so a child switched off
  // by itself stays off when its parent comes back.
  if (_activeSelf == active) return;
  _activeSelf = active;
  SceneRuntime::SyncTree(*this);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  // The owner is set before the sync, so that callbacks started by it can already reach their
  // GameObject. The component must not be null, as it was dereferenced above.
  component->_gameObject = this;
  _components.push_back(std::move(component));
  if (auto* behaviour = ref.AsBehaviour()) SceneRuntime::Sync(*behaviour);
  return ref;
}

void GameObject::RemoveComponent(Component* component) {
  // Null and a component of another object are ignored.
  if (component != nullptr && component->GetGameObject() == this) SceneRuntime::DestroyNow(*component);
}

void GameObject::VisitFields(FieldVisitor& visitor) { Object::VisitFields(visitor); }

void DontDestroyOnLoad(GameObject& object) {
  if (object.GetTransform().GetParent() != nullptr) {
    Log::Warning("DontDestroyOnLoad only works for root GameObjects");
    return;
  }
  SceneManager* manager = SceneManager::Current();
  if (manager == nullptr || object.GetScene() == nullptr) {
    Log::Warning("DontDestroyOnLoad needs an object in a running scene");
    return;
  }
  manager->KeepAcrossLoads(object);
}

GameObject& CreateChild(Transform& parent, std::string name) {
  auto* child = new GameObject(std::move(name));
  SceneRuntime::Link(*child, &parent, nullptr);
  return *child;
}

std::unique_ptr<GameObject> CreateDetached(std::string name) {
  return std::make_unique<GameObject>(std::move(name));
}

}  // namespace Engine

// Stepping an object toward a point, and finding a component on an object or its parents.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace Modules::Utils::GameObjectExtensions {

// One straight step of length `speed` toward `target`, landing on it when it is within reach; a
// negative speed steps away and never lands. No time factor: the caller scales `speed`. With
// `rotateTowardTarget`, a step of at least one unit turns the object to look along it; shorter
// steps keep its rotation, so an object arriving in small steps does not jitter.
void MoveTowards(Engine::GameObject& object, glm::vec3 target, float speed, bool rotateTowardTarget);

// The T on the object itself, else on its nearest parent that has one. A missing object, or
// none found, gives false and leaves `component` null.
template <class T>
bool TryGetComponentInParent(const Engine::GameObject* object, T*& component) {
  component = object != nullptr ? object->GetComponentInParent<T>() : nullptr;
  return component != nullptr;
}

}  // namespace Modules::Utils::GameObjectExtensions

// A weak reference to a transform. Transforms are parts of their objects, not objects of their
// own, so the reference holds the object and hands out its transform: once the object is
// destroyed the reference reads as null instead of dangling. Content names it like an object
// reference ({"object": "Hero/Model"}).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Engine::Render {

class TransformRef {
 public:
  TransformRef() = default;
  TransformRef(const Transform* transform)  // NOLINT: implicit by design, like a pointer
      : _object(transform != nullptr ? &transform->GetGameObject() : nullptr) {}

  Transform* Get() const {
    GameObject* object = _object.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
  }
  Transform* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  // The underlying object reference, for VisitFields.
  Ref<GameObject>& ObjectRef() { return _object; }
  friend bool operator==(const TransformRef&, const TransformRef&) = default;

 private:
  Ref<GameObject> _object;
};

}  // namespace Engine::Render

// A box collider: an oriented box around `center` with full edge lengths `size`, both in the
// object's space, so the object's scale stretches it.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public CloneComponent<BoxCollider, Collider> {
 public:
  glm::vec3 GetCenter() const { return _center; }
  void SetCenter(glm::vec3 center) {
    _center = center;
    NoteChange();
  }
  glm::vec3 GetSize() const { return _size; }
  void SetSize(glm::vec3 size) {
    _size = size;
    NoteChange();
  }

  ColliderShape GetShape() const override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  glm::vec3 _center{0.0f};
  glm::vec3 _size{1.0f};
};

}  // namespace Engine

LF_TYPE_NAME(Engine::BoxCollider, "Engine.BoxCollider");

// A sphere collider around `center` (object space). Under a non-uniform scale the radius
// follows the largest scale axis, as in the classic engine.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public CloneComponent<SphereCollider, Collider> {
 public:
  glm::vec3 GetCenter() const { return _center; }
  void SetCenter(glm::vec3 center) {
    _center = center;
    NoteChange();
  }
  float GetRadius() const { return _radius; }
  void SetRadius(float radius) {
    _radius = radius;
    NoteChange();
  }

  ColliderShape GetShape() const override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  glm::vec3 _center{0.0f};
  float _radius = 0.5f;
};

}  // namespace Engine

LF_TYPE_NAME(Engine::SphereCollider, "Engine.SphereCollider");

// A capsule collider around `center` along one axis of the object (`direction`: 0 X, 1 Y,
// 2 Z). `height` runs end to end, caps included; a height below twice the radius gives a
// sphere. The scale along the axis stretches the height, the larger of the other two the radius.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public CloneComponent<CapsuleCollider, Collider> {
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
  float GetHeight() const { return _height; }
  void SetHeight(float height) {
    _height = height;
    NoteChange();
  }
  int GetDirection() const { return _direction; }
  void SetDirection(int axis) {  // outside 0..2 reads as Y
    _direction = axis;
    NoteChange();
  }

  ColliderShape GetShape() const override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  glm::vec3 _center{0.0f};
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

}  // namespace Engine

LF_TYPE_NAME(Engine::CapsuleCollider, "Engine.CapsuleCollider");

// CapsuleCollider: its shape and content fields.
#include "engine/physics/CapsuleCollider.h"

namespace Engine {

// Copies the capsule's settings into a ColliderShape and visits the same four as optional fields.
ColliderShape CapsuleCollider::GetShape() const {
  ColliderShape shape;
  shape.Type = ColliderShape::Kind::Capsule;
  shape.Center = _center;
  shape.Radius = _radius;
  shape.Height = _height;
  // An axis of 3 or -1 becomes 1 (Y) here, while _direction keeps the raw number that GetDirection
  // returns.
  shape.Direction = (_direction >= 0 && _direction <= 2) ? _direction : 1;
  return shape;
}

void CapsuleCollider::VisitFields(FieldVisitor& visitor) {
  Collider::VisitFields(visitor);  // notes the change
  visitor.Field("center", _center, Optional);
  visitor.Field("radius", _radius, Optional);
  visitor.Field("height", _height, Optional);
  visitor.Field("direction", _direction, Optional);
}

}  // namespace Engine

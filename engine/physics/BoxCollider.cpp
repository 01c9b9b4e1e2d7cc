// BoxCollider: its shape and content fields.
#include "engine/physics/BoxCollider.h"

namespace Engine {

ColliderShape BoxCollider::GetShape() const {
  ColliderShape shape;
  shape.Type = ColliderShape::Kind::Box;
  shape.Center = _center;
  shape.Size = _size;
  return shape;
}

void BoxCollider::VisitFields(FieldVisitor& visitor) {
  Collider::VisitFields(visitor);  // notes the change
  visitor.Field("center", _center, Optional);
  visitor.Field("size", _size, Optional);
}

}  // namespace Engine

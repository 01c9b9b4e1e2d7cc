// SphereCollider: its shape and content fields.
#include "engine/physics/SphereCollider.h"

namespace Engine {

ColliderShape SphereCollider::GetShape() const {
  ColliderShape shape;
  shape.Type = ColliderShape::Kind::Sphere;
  shape.Center = _center;
  shape.Radius = _radius;
  return shape;
}

void SphereCollider::VisitFields(FieldVisitor& visitor) {
  Collider::VisitFields(visitor);  // notes the change
  visitor.Field("center", _center, Optional);
  visitor.Field("radius", _radius, Optional);
}

}  // namespace Engine

// Walkable box geometry for navigation surfaces: its content fields.
#include "engine/nav/NavMeshSource.h"

namespace Engine::Nav {

void NavMeshSource::VisitFields(FieldVisitor& visitor) {
  Component::VisitFields(visitor);
  visitor.Field("center", Center, Optional);
  visitor.Field("size", Size, Optional);
}

}  // namespace Engine::Nav

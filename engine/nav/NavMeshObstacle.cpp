// Navigation obstacle: its world-space volume and its registration with the navigation step.
#include "engine/nav/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/nav/NavSystem.h"

namespace Engine::Nav {

NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& other)
    : CloneComponent(other),
      Shape(other.Shape),
      Center(other.Center),
      Size(other.Size),
      Radius(other.Radius),
      Height(other.Height) {}

NavMeshObstacle::~NavMeshObstacle() {
  // Freed without its callbacks (a scene torn down without them): the step must not keep it.
  if (_registered) NavSystem::Get().Remove(*this);
}

void NavMeshObstacle::OnEnable() {
  // CarvedVolume returns null from here until SetCarvedVolume records a first cut.
  _hasCarved = false;
  _registered = true;
  NavSystem::Get().Add(*this);
}

void NavMeshObstacle::OnDisable() {
  // Reports the recorded volume rather than the current one, because the object may have moved or
  // changed shape since it was cut. This has to come before the flag is cleared.
  if (_hasCarved) NavSystem::Get().MarkDirty(_carved.Min, _carved.Max);
  _hasCarved = false;
  _registered = false;
  NavSystem::Get().Remove(*this);
}

Detail::CarveVolume NavMeshObstacle::CurrentVolume() const {
  const Transform& transform = *GetTransform();
  if (Shape == NavMeshObstacleShape::Capsule) {
    // Mirrored objects have negative scales, which must not give a negative radius or height.
    const glm::vec3 scale = glm::abs(transform.GetLossyScale());
    const float radius = Radius * std::max(scale.x, scale.z);
    // A capsule is never shorter than its two round ends: radius 0.5 and height 2 at scale (3, 1,
    // 1) give radius 1.5 and height 3.
    const float height = std::max(Height * scale.y, radius * 2.0f);
    const glm::vec3 centre = transform.TransformPoint(Center);
    // Carved as an upright cylinder starting half the height below the centre; rotation can move
    // an offset centre but never tilts the shape.
    return Detail::CarveVolume::MakeCylinder(centre - glm::vec3(0.0f, height * 0.5f, 0.0f), radius, height);
  }
  return Detail::CarveVolume::MakeBox(Detail::BoxCorners(transform.LocalToWorldMatrix(), Center, Size));
}

void NavMeshObstacle::SetCarvedVolume(const Detail::CarveVolume& volume) {
  _carved = volume;
  _hasCarved = true;
}

void NavMeshObstacle::VisitFields(FieldVisitor& visitor) {
  Behaviour::VisitFields(visitor);
  visitor.Field("shape", Shape, Optional);
  visitor.Field("center", Center, Optional);
  visitor.Field("size", Size, Optional);
  visitor.Field("radius", Radius, Optional);
  visitor.Field("height", Height, Optional);
}

}  // namespace Engine::Nav

// An obstacle that cuts the navigation surfaces while it is enabled: a box (centre and size in
// the object's local space, turned and scaled with it) or an upright capsule (centre, radius and
// height; only the object's position and scale apply). The cut keeps agents one agent radius
// away from it.
//
// Cutting is done by the navigation step (see NavSystem.h): enabling, disabling, moving more
// than CarveMoveThreshold or reshaping the obstacle rebuilds the surface tiles under it in the
// next step, so queries in between still see the surface as it was.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/nav/Fwd.h"
#include "engine/nav/TileBuilder.h"

namespace Engine::Nav {

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

class NavMeshObstacle : public CloneComponent<NavMeshObstacle> {
 public:
  NavMeshObstacleShape Shape = NavMeshObstacleShape::Box;
  glm::vec3 Center{0.0f};
  glm::vec3 Size{1.0f};  // box
  float Radius = 0.5f;   // capsule
  float Height = 2.0f;   // capsule

  NavMeshObstacle() = default;
  NavMeshObstacle(const NavMeshObstacle& other);  // the shape only: a copy has cut nothing yet
  NavMeshObstacle& operator=(const NavMeshObstacle&) = delete;
  ~NavMeshObstacle() override;

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

  // ---- For the navigation step ----
  Detail::CarveVolume CurrentVolume() const;
  // The volume the surfaces were last told about, if any.
  const Detail::CarveVolume* CarvedVolume() const { return _hasCarved ? &_carved : nullptr; }
  void SetCarvedVolume(const Detail::CarveVolume& volume);
  void ForgetCarvedVolume() { _hasCarved = false; }

 private:
  Detail::CarveVolume _carved;
  bool _hasCarved = false;
  bool _registered = false;
};

}  // namespace Engine::Nav

template <>
struct Engine::EnumNames<Engine::Nav::NavMeshObstacleShape> {
  static constexpr Engine::EnumValue Values[] = {{"Capsule", 0}, {"Box", 1}};
};

LF_TYPE_NAME(Engine::Nav::NavMeshObstacle, "Engine.NavMeshObstacle");

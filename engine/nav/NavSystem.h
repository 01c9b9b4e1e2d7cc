// The navigation module's registry and its step in the frame. Surfaces register while they
// exist, agents and obstacles while they are enabled.
//
// The step is a Runtime hook in the Late phase: it runs after every behaviour's Update and
// LateUpdate, the routines, tweens and animators, so that whatever moved a transform this frame
// has done so when the agents hold their objects on the surface, and the renderer sees the held
// positions. The hook is added when the first agent or obstacle is enabled and removed when none
// is left (and no carving is pending); Late hooks added before it run before it. Each step:
//   1. obstacles: an obstacle enabled, moved (beyond CarveMoveThreshold) or disabled since the
//      last step marks the tiles under its old and new volume; those tiles are rebuilt;
//   2. agents, in the order they were enabled, follow code moves and their paths.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/nav/Fwd.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/TileBuilder.h"

namespace Engine::Nav {

// How far from a point an agent (placing itself, warping, choosing a destination) or a path
// query looks for the surface, along each axis.
inline constexpr float PlacementRange = 2.0f;
// An obstacle that moved less than this since it last cut the surface is left where it cut.
inline constexpr float CarveMoveThreshold = 0.1f;

// Where on which surface a point was found.
struct SurfacePoint {
  NavMeshSurface* Surface = nullptr;
  PolyRef Poly = 0;
  glm::vec3 Position{0.0f};
};

class NavSystem {
 public:
  static NavSystem& Get();

  // The nearest point over every usable surface, if one lies within maxDistance.
  static bool SamplePosition(glm::vec3 point, float maxDistance, NavMeshHit& hit);
  // For agents: the nearest point within `range` along each axis, with its surface and polygon.
  bool Locate(glm::vec3 point, float range, SurfacePoint& found) const;

  void Add(NavMeshSurface& surface);
  void Remove(NavMeshSurface& surface);
  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  void Add(NavMeshObstacle& obstacle);
  void Remove(NavMeshObstacle& obstacle);

  // A surface was built, rebuilt in part, emptied or is going away: its agents re-place.
  void SurfaceChanged(NavMeshSurface& surface);
  // The volumes the enabled obstacles cut, for a surface's tile builds.
  const std::vector<Detail::CarveVolume>& CarveVolumes();
  void MarkDirty(glm::vec3 min, glm::vec3 max);

  void Step();

 private:
  NavSystem() = default;
  void UpdateCarving();
  void UpdateHook();
  bool WantsHook() const;

  std::vector<NavMeshSurface*> _surfaces;
  std::vector<NavMeshAgent*> _agents;
  std::vector<NavMeshObstacle*> _obstacles;
  std::vector<Detail::CarveVolume> _carveScratch;
  // The hook's lambda holds the token: when the Runtime drops its hooks (it is destroyed), the
  // token goes with them, so a new Runtime is never mistaken for the old one.
  std::weak_ptr<int> _hookToken;
  HookId _hook;
};

}  // namespace Engine::Nav

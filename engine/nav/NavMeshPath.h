// A path over a navigation surface as the corners of a string pulled taut along it. The corner
// list keeps its capacity, so a path object that is reused stops allocating.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Engine::Nav {

enum class NavMeshPathStatus {
  Complete,  // ends at the requested point
  Partial,   // the requested point can't be reached: ends at the reachable point nearest to it
  Invalid,   // no path (a point is off every surface)
};

struct NavMeshPath {
  NavMeshPathStatus Status = NavMeshPathStatus::Invalid;
  std::vector<glm::vec3> Corners;  // from the start point to the end point, both included

  void Clear() {
    Status = NavMeshPathStatus::Invalid;
    Corners.clear();
  }
};

}  // namespace Engine::Nav

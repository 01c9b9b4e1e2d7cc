// The answer of a point query on a navigation surface: where the nearest surface point is, or
// where a straight walk along the surface was stopped.
#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "engine/nav/Fwd.h"

namespace Engine::Nav {

struct NavMeshHit {
  glm::vec3 Position{0.0f};
  glm::vec3 Normal{0.0f};  // raycasts: the normal of the edge that stopped the walk
  float Distance = std::numeric_limits<float>::infinity();
  bool Hit = false;
  const NavMeshSurface* Surface = nullptr;  // the surface the point lies on
};

}  // namespace Engine::Nav

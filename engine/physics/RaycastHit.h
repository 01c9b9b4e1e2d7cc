// What a ray or a sweep found: the collider, where and along which surface normal it was hit,
// and how far along the query. A sweep that starts inside a collider reports it at distance 0
// with a zero point and the normal against the sweep direction, as the classic engine does.
#pragma once

#include <glm/glm.hpp>

namespace Engine {
class Collider;
}

namespace Engine::Physics {

struct RaycastHit {
  Engine::Collider* Collider = nullptr;
  glm::vec3 Point{0.0f};
  glm::vec3 Normal{0.0f};
  float Distance = 0.0f;
};

}  // namespace Engine::Physics

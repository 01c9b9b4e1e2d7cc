// Stepping objects toward points.
#include "framework/utils/GameObjectExtensions.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"

namespace Modules::Utils::GameObjectExtensions {

// Moves an object one step and optionally turns it along the distance it really covered, which
// landing on the target cuts short.
void MoveTowards(Engine::GameObject& object, glm::vec3 target, float speed, bool rotateTowardTarget) {
  Engine::Transform& transform = object.GetTransform();
  const glm::vec3 from = transform.GetPosition();
  const glm::vec3 to = Engine::Math::MoveTowards(from, target, speed);
  transform.SetPosition(to);
  const glm::vec3 step = to - from;
  // The squared length against 1 equals a length check against 1. It also keeps a zero step, which
  // has no direction, away from LookRotation.
  if (rotateTowardTarget && glm::dot(step, step) >= 1.0f) {
    transform.SetRotation(Engine::Math::LookRotation(step));
  }
}

}  // namespace Modules::Utils::GameObjectExtensions

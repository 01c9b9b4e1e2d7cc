// Blending of packed tween values by kind.
#include "engine/tween/Value.h"

#include <glm/ext/quaternion_exponential.hpp>

namespace Engine::Tween::Values {

glm::vec4 Blend(ValueKind kind, const glm::vec4& from, const glm::vec4& to, float e) {
  if (kind == ValueKind::Quat) {
    return Pack(glm::slerp(Unpack<glm::quat>(from), Unpack<glm::quat>(to), e));
  }
  // Lanes the kind leaves unused are zero at both ends and stay zero; from 2 to 6 at e = 1.25
  // gives 7.
  return from + (to - from) * e;
}

glm::vec4 Offset(ValueKind kind, const glm::vec4& start, const glm::vec4& by) {
  if (kind == ValueKind::Quat) {
    return Pack(glm::normalize(Unpack<glm::quat>(start) * Unpack<glm::quat>(by)));
  }
  return start + by;
}

glm::vec4 Advance(ValueKind kind, const glm::vec4& value, const glm::vec4& start,
                  const glm::vec4& end, int loop) {
  if (loop == 0) return value;
  if (kind == ValueKind::Quat) {
    // The rotation for which start * step = end, hence multiplied on the right below.
    const glm::quat step = glm::inverse(Unpack<glm::quat>(start)) * Unpack<glm::quat>(end);
    return Pack(glm::normalize(Unpack<glm::quat>(value) * glm::pow(step, static_cast<float>(loop))));
  }
  // With start 2 and end 5, loop 3 runs from 11 to 14; loop 2 ended at 11, so loops join.
  return value + (end - start) * static_cast<float>(loop);
}

}  // namespace Engine::Tween::Values

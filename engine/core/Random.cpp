// Uniform mappings from raw 32-bit draws: fixed arithmetic, so a seed repeats on any platform.
#include "engine/core/Random.h"

namespace Engine {

float Random::Value() {
  return static_cast<float>(static_cast<double>(_engine()) / 4294967295.0);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Multiply-shift maps a 32-bit draw onto [0, span) without a division.
  const std::uint64_t offset = (static_cast<std::uint64_t>(_engine()) * span) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

float Random::Range(float min, float maxInclusive) { return min + (maxInclusive - min) * Value(); }

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    const glm::vec3 v{Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f};
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

glm::vec2 Random::InsideUnitCircle() {
  for (;;) {
    const glm::vec2 v{Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f};
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

glm::vec3 Random::OnUnitSphere() {
  for (;;) {
    const glm::vec3 v = InsideUnitSphere();
    const float lengthSquared = glm::dot(v, v);
    if (lengthSquared > 1e-6f) return v / std::sqrt(lengthSquared);
  }
}

Random& Random::Global() {
  static Random global;
  return global;
}

}  // namespace Engine

// A copy of a vector with some components replaced: Where(v, {}, 0.0f) keeps x and z and sets y.
#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace Modules::Utils::VectorExtensions {

inline glm::vec3 Where(glm::vec3 v, std::optional<float> x = {}, std::optional<float> y = {},
                       std::optional<float> z = {}) {
  return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

inline glm::vec2 Where(glm::vec2 v, std::optional<float> x = {}, std::optional<float> y = {}) {
  return {x.value_or(v.x), y.value_or(v.y)};
}

// A missing vector counts as the zero vector.
inline glm::vec3 Where(std::optional<glm::vec3> v, std::optional<float> x = {}, std::optional<float> y = {},
                       std::optional<float> z = {}) {
  return Where(v.value_or(glm::vec3{0.0f}), x, y, z);
}

}  // namespace Modules::Utils::VectorExtensions

// The value types a tween can animate and their common carrier. Every kind travels packed in a
// glm::vec4 (unused lanes zero; a quaternion as x, y, z, w) so that one pooled record serves
// them all; the kind decides how two values blend.
#pragma once

#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine::Tween {

enum class ValueKind { Float, Vec2, Vec3, Vec4, Quat };

template <class T>
inline constexpr bool IsTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
    std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>;

template <class T>
constexpr ValueKind KindOf() {
  static_assert(IsTweenable<T>, "tweens animate float, vec2, vec3, vec4 or quat");
  if constexpr (std::is_same_v<T, float>) return ValueKind::Float;
  else if constexpr (std::is_same_v<T, glm::vec2>) return ValueKind::Vec2;
  else if constexpr (std::is_same_v<T, glm::vec3>) return ValueKind::Vec3;
  else if constexpr (std::is_same_v<T, glm::vec4>) return ValueKind::Vec4;
  else return ValueKind::Quat;
}

template <class T>
glm::vec4 Pack(const T& value) {
  if constexpr (std::is_same_v<T, float>) return {value, 0.0f, 0.0f, 0.0f};
  else if constexpr (std::is_same_v<T, glm::vec2>) return {value, 0.0f, 0.0f};
  else if constexpr (std::is_same_v<T, glm::vec3>) return {value, 0.0f};
  else if constexpr (std::is_same_v<T, glm::vec4>) return value;
  else return {value.x, value.y, value.z, value.w};
}

template <class T>
T Unpack(const glm::vec4& packed) {
  if constexpr (std::is_same_v<T, float>) return packed.x;
  else if constexpr (std::is_same_v<T, glm::vec2>) return glm::vec2(packed);
  else if constexpr (std::is_same_v<T, glm::vec3>) return glm::vec3(packed);
  else if constexpr (std::is_same_v<T, glm::vec4>) return packed;
  else return glm::quat(packed.w, packed.x, packed.y, packed.z);  // glm takes w first
}

namespace Values {

// from -> to at eased progress e (e may leave 0..1: overshooting curves extrapolate).
// Quaternions take the shortest arc.
glm::vec4 Blend(ValueKind kind, const glm::vec4& from, const glm::vec4& to, float e);
// The end of a relative tween: start moved by `by` (a rotation by `by`, in the start's frame).
glm::vec4 Offset(ValueKind kind, const glm::vec4& start, const glm::vec4& by);
// Start or end of loop `loop` of an incremental tween: `value` moved `loop` times by the
// change from `start` to `end`.
glm::vec4 Advance(ValueKind kind, const glm::vec4& value, const glm::vec4& start,
                  const glm::vec4& end, int loop);

}  // namespace Values

}  // namespace Engine::Tween

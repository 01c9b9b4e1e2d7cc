// Rotation conversions and the interpolation helpers the game relies on.
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

namespace Engine::Math {
namespace {

float NormaliseDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 here.
  if (d < 0.0f) d += 360.0f;
  // A tiny negative such as -1e-6 rounds to exactly 360 when 360 is added; this brings it to 0 and
  // keeps the result below 360.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

}  // namespace

glm::quat Euler(glm::vec3 degrees) {
  const glm::vec3 r = degrees * Deg2Rad;
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3{1, 0, 0});
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3{0, 1, 0});
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3{0, 0, 1});
  // Applied to a vector, the Z turn comes first, then X, then Y. ToEuler takes the matrix apart in
  // this same order, so the two must change together.
  return qy * qx * qz;
}

glm::vec3 ToEuler(glm::quat rotation) {
  // R = Ry * Rx * Rz; glm matrices are column-major, so R(row, col) = m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float r12 = m[2][1];
  // This element is -sin(x). The clamp absorbs rounding just past 1, for which asin would give
  // NaN.
  const float x = std::asin(std::clamp(-r12, -1.0f, 1.0f));
  float y;
  float z;
  // Both pairs below carry the factor cos(x), which atan2 cancels. Past 0.9999, about 89.2 degrees
  // of pitch, that factor is too close to zero to rely on.
  if (std::abs(r12) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: Y and Z turn about the same axis; give it all to Y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {NormaliseDegrees(x * Rad2Deg), NormaliseDegrees(y * Rad2Deg), NormaliseDegrees(z * Rad2Deg)};
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  // A forward without length has no direction and gives the identity.
  if (glm::dot(forward, forward) < 1e-12f) return glm::quat{1, 0, 0, 0};
  const glm::vec3 z = glm::normalize(forward);
  glm::vec3 x = glm::cross(up, z);
  if (glm::dot(x, x) < 1e-12f) {
    // Up is parallel to forward: keep the right vector on the X-Z plane where that is possible.
    const glm::vec3 helper = std::abs(z.z) < 0.9f ? glm::vec3{0, 0, z.y >= 0.0f ? -1.0f : 1.0f}
                                                  : glm::vec3{0, 1, 0};
    // For forward straight up (0, 1, 0) and straight down (0, -1, 0) alike this gives (1, 0, 0).
    x = glm::cross(helper, z);
  }
  x = glm::normalize(x);
  // Up is rebuilt from the other two axes, so the `up` passed in need not be perpendicular to
  // forward.
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3{x, y, z}));
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
  // The axis may have any length except zero, which cannot be normalised.
  return glm::angleAxis(degrees * Deg2Rad, glm::normalize(axis));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
  if (glm::dot(from, from) < 1e-12f || glm::dot(to, to) < 1e-12f) return glm::quat{1, 0, 0, 0};
  const glm::vec3 f = glm::normalize(from);
  const glm::vec3 t = glm::normalize(to);
  const float d = glm::dot(f, t);
  if (d >= 1.0f - 1e-6f) return glm::quat{1, 0, 0, 0};
  // For opposite vectors the cross product vanishes, so a half turn about any perpendicular axis
  // is used. The X axis supplies one unless `f` lies along X itself; then Y does.
  if (d <= -1.0f + 1e-6f) {
    glm::vec3 axis = glm::cross(glm::vec3{1, 0, 0}, f);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(glm::vec3{0, 1, 0}, f);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const glm::vec3 axis = glm::cross(f, t);
  // This is 2 * cos(angle / 2), which turns the dot and cross products into half-angle terms
  // without trigonometry. At 90 degrees d is 0, s is 1.414 and w becomes 0.707.
  const float s = std::sqrt((1.0f + d) * 2.0f);
  return glm::normalize(glm::quat{s * 0.5f, axis.x / s, axis.y / s, axis.z / s});
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec3 LerpUnclamped(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * t; }
glm::vec4 Lerp(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float value) {
  // Also works for a falling range: a = 10, b = 0, value = 4 gives 0.6. An empty range gives 0
  // instead of dividing by zero.
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  // A negative maxDelta moves away from the target: from 5 towards 10 with -2 gives 3.
  return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta) {
  const glm::vec3 delta = target - current;
  const float distanceSquared = glm::dot(delta, delta);
  // The zero test keeps the division below defined. The sign test is needed because squaring would
  // make a negative step look like a positive one.
  if (distanceSquared == 0.0f ||
      (maxDistanceDelta >= 0.0f && distanceSquared <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta / std::sqrt(distanceSquared) * maxDistanceDelta;
}

glm::quat Slerp(glm::quat a, glm::quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }

glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t) {
  // glm takes the short way round, as the engine's Slerp does.
  return glm::slerp(a, b, t);
}

float Angle(glm::quat a, glm::quat b) {
  // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
  // half the angle, so the result is doubled; angles below about 0.16 degrees count as 0.
  const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Avoids dividing by zero below. Otherwise the step becomes a fraction of the way: 30 degrees
  // out of 90 is t = 1/3.
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Angle(glm::vec3 from, glm::vec3 to) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0.0f;
  return std::acos(std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * Rad2Deg;
}

float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
  // Positive when the turn from `from` to `to` runs counter-clockwise about the axis: X to Y about
  // Z is +90. A product of zero counts as positive.
  const float sign = glm::dot(axis, glm::cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
  return Angle(from, to) * sign;
}

float Repeat(float t, float length) {
  // floor, unlike fmod, wraps negatives upwards: Repeat(-1, 5) is 4. The clamp catches rounding at
  // the ends.
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  const float r = Repeat(t, length * 2.0f);
  // Rises to `length` and falls back over a period of twice that: PingPong(7, 5) is 3.
  return length - std::abs(r - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // Picks the shorter way round, within -180 (excluded) to 180: from 10 to 350 the difference 340
  // becomes -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, about 0.001 at 1000. The fixed minimum serves
  // values near zero, where a relative one would shrink to nothing.
  return std::abs(b - a) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::epsilon() * 8.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // Critically damped spring, with the usual polynomial approximation of exp(-omega * dt).
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance still to go is what limits the speed; the target is then moved to match.
  // `velocity` carries the motion between calls, so the caller must keep it.
  const float change = std::clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the output lies beyond the real target, seen from `current`. Going from 0 to 10, an
  // output of 10.2 becomes 10 and the velocity drops to 0.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    // Never overshoot the target.
    output = originalTarget;
    velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
  }
  return output;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const glm::vec3 originalTarget = target;
  glm::vec3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float changeSquared = glm::dot(change, change);
  // Limits the length rather than each axis, so the direction of travel is kept.
  if (changeSquared > maxChange * maxChange) change = change / std::sqrt(changeSquared) * maxChange;
  target = current - change;
  const glm::vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 output = target + (change + temp) * decay;
  // The vector form of the overshoot test: a positive product means the output went past the
  // target in the direction of travel.
  if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : glm::vec3{0.0f};
  }
  return output;
}

}  // namespace Engine::Math

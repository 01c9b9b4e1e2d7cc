// Punch, shake and jump as functions of progress.
#include "engine/tween/Shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace Engine::Tween::Shapes {

namespace {

// SplitMix64: a cheap, well-mixed hash, so keyframe k of a shake needs no stored state.
std::uint64_t Mix(std::uint64_t x) {
  // Arithmetic wraps modulo 2^64, which unsigned types guarantee and the hash depends on.
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

struct Uniforms {
  float A, B, C, D;  // each in [0, 1)
};

Uniforms Draw(std::uint32_t seed, int key) {
  // Seed in the high half and key in the low half, so no two pairs share an input.
  const std::uint64_t base = (static_cast<std::uint64_t>(seed) << 32) | static_cast<std::uint32_t>(key);
  const std::uint64_t h1 = Mix(base);
  const std::uint64_t h2 = Mix(h1);
  constexpr float kScale = 1.0f / 65536.0f;
  // Each value is 16 bits of hash over 65536, at most 65535/65536, which a float holds exactly, so
  // 1 is never reached.
  return {static_cast<float>(h1 & 0xFFFF) * kScale, static_cast<float>((h1 >> 32) & 0xFFFF) * kScale,
          static_cast<float>(h2 & 0xFFFF) * kScale, static_cast<float>((h2 >> 32) & 0xFFFF) * kScale};
}

// Uniform over the sphere for uniform u and v: equal steps in z cover equal areas.
glm::vec3 UnitVector(float u, float v) {
  const float z = 2.0f * u - 1.0f;
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  const float phi = glm::two_pi<float>() * v;
  return {r * std::cos(phi), r * std::sin(phi), z};
}

glm::vec3 ShakePoint(const glm::vec3& strength, int segments, float randomness, bool fadeOut,
                     std::uint32_t seed, int k) {
  // Both ends sit at zero, so the shake leaves from the start value and returns to it even without
  // fading.
  if (k <= 0 || k >= segments) return glm::vec3(0.0f);
  // Key 0 is free for the shared axis because keyframe 0 has already returned.
  const Uniforms axis = Draw(seed, 0);
  const glm::vec3 base = UnitVector(axis.A, axis.B) * ((k % 2 == 1) ? 1.0f : -1.0f);
  const Uniforms r = Draw(seed, k);
  glm::vec3 perp = glm::cross(base, UnitVector(r.A, r.B));
  // The cross product vanishes when the random vector is nearly parallel to base. +Y is tried
  // next, and if base lies along Y too, X is perpendicular to it.
  if (glm::dot(perp, perp) < 1e-6f) perp = glm::cross(base, glm::vec3(0.0f, 1.0f, 0.0f));
  if (glm::dot(perp, perp) < 1e-6f) perp = glm::vec3(1.0f, 0.0f, 0.0f);
  perp = glm::normalize(perp);
  const float angle = glm::radians((2.0f * r.C - 1.0f) * randomness);
  // perp is orthogonal to base, so this is the rotation of base about perp.
  const glm::vec3 dir = base * std::cos(angle) + glm::cross(perp, base) * std::sin(angle);
  const float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(segments) : 1.0f;
  return dir * strength * fade;
}

}  // namespace

int Segments(int vibrato, float duration) {
  // 10 swings a second for 0.5 seconds gives 5; for 0.1 seconds it rounds to 1 and is raised to 2.
  return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

glm::vec3 PunchOffset(const glm::vec3& punch, int segments, float elasticity, float e) {
  if (e <= 0.0f || e >= 1.0f) return glm::vec3(0.0f);
  const float n = static_cast<float>(std::max(1, segments));
  // The decay is held at full strength until the first peak, so the punch reaches `punch`.
  const float firstPeak = 0.5f / n;
  // With n = 5 the first peak is at e = 0.1, where decay is 0.9 / 0.9 = 1. At e = 0.3 the swing is
  // -1 and decay about 0.78, so elasticity 0.5 gives about -0.39 of the punch.
  const float decay = std::min(1.0f, (1.0f - e) / (1.0f - firstPeak));
  float swing = std::sin(glm::pi<float>() * n * e);
  if (swing < 0.0f) swing *= std::clamp(elasticity, 0.0f, 1.0f);
  return punch * (decay * swing);
}

glm::vec3 ShakeOffset(const glm::vec3& strength, int segments, float randomness, bool fadeOut,
                      std::uint32_t seed, float e) {
  if (e <= 0.0f || e >= 1.0f) return glm::vec3(0.0f);
  const float scaled = e * static_cast<float>(segments);
  // For e just below 1 the product can round up to segments; the cap keeps k + 1 on the final zero
  // point. With 5 segments, e = 0.5 gives k = 2 and f = 0.5, halfway between points 2 and 3.
  const int k = std::min(segments - 1, static_cast<int>(scaled));
  const float f = scaled - static_cast<float>(k);
  const glm::vec3 a = ShakePoint(strength, segments, randomness, fadeOut, seed, k);
  const glm::vec3 b = ShakePoint(strength, segments, randomness, fadeOut, seed, k + 1);
  return a + (b - a) * f;
}

float JumpHeight(float power, int jumps, float e) {
  if (e <= 0.0f || e >= 1.0f) return 0.0f;
  const float p = e * static_cast<float>(std::max(1, jumps));
  const float f = p - std::floor(p);
  // 4f(1 - f) peaks at 1 when f = 0.5. With two jumps, e = 0.25 is the top of the first arc and e
  // = 0.5 is the landing between them.
  return power * 4.0f * f * (1.0f - f);
}

}  // namespace Engine::Tween::Shapes

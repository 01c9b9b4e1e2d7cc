// A seeded random source. The uniform mapping from std::mt19937's output is our own, not the
// standard library's distributions, so that a seed gives the same sequence on every platform.
#pragma once

#include <cstdint>
#include <random>

#include <glm/glm.hpp>

namespace Engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = std::mt19937::default_seed) : _engine(seed) {}

  void InitState(std::uint32_t seed) { _engine.seed(seed); }
  float Value();                                  // [0, 1], both ends included
  int Range(int min, int maxExclusive);           // min when the range is empty
  float Range(float min, float maxInclusive);
  glm::vec3 InsideUnitSphere();
  glm::vec2 InsideUnitCircle();
  glm::vec3 OnUnitSphere();

  // The process-wide source that game code draws from.
  static Random& Global();

 private:
  std::mt19937 _engine;
};

}  // namespace Engine

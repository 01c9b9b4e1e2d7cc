// The easing formulas (the widely used Penner set, in their common closed forms).
#include "engine/tween/Ease.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Engine::Tween {

namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// The elastic sine multiplies t by 10 before this factor, so one swing takes 3 / 10 = 0.3 of the
// tween.
constexpr float kElasticPeriod = 2.0f * glm::pi<float>() / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * glm::pi<float>() / 4.5f;

// Four parabolas of equal steepness, each shifted to its own low point. Because n is d squared,
// neighbours meet at exactly 1: at t = 1/d the first gives 1, and the second gives 0.25 + 0.75.
// The low points rise from 0.75 to 0.9375 to 0.984375, so the bounces shrink.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Plays the in-curve at half size, then its point reflection about (0.5, 0.5). With InQuad, t =
// 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOut(float t, float (*in)(float)) {
  return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
float InSine(float t) { return 1.0f - std::cos(t * glm::half_pi<float>()); }
// At t = 0 this is 2^-10, about 0.001 rather than 0; Evaluate answers the endpoints itself, which
// hides the step.
float InExpo(float t) { return std::exp2(10.0f * t - 10.0f); }
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
// Dips below 0 before rising: at t = 0.5 it gives about -0.088.
float InBack(float t) { return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t; }
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

float InOutBounce(float t) {
  return t < 0.5f ? InBounce(2.0f * t) * 0.5f : OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
}

float Out(float t, float (*in)(float)) { return 1.0f - in(1.0f - t); }

// Not built with InOut(t, InBack), since each half here uses the larger overshoot constant.
float InOutBack(float t) {
  constexpr float c = kBackInOutOvershoot;
  if (t < 0.5f) return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) * 0.5f;
  const float u = 2.0f * t - 2.0f;
  return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
}

// The 10.75 puts the sine at its trough when t = 1: -0.75 times the period factor is -pi/2, so the
// result is exactly 1 in theory.
float InElastic(float t) {
  return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
}

float OutElastic(float t) {
  return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
}

// Both halves share one sine. At t = 0.5 its angle is -1.125 * 2 pi / 4.5 = -pi/2, so s is -1 and
// either branch gives 0.5, leaving no jump at the middle.
float InOutElastic(float t) {
  const float s = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
  if (t < 0.5f) return -(std::exp2(20.0f * t - 10.0f) * s) * 0.5f;
  return std::exp2(-20.0f * t + 10.0f) * s * 0.5f + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return std::sin(t * glm::half_pi<float>());
    case Ease::InOutSine: return -(std::cos(glm::pi<float>() * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return Out(t, InQuad);
    case Ease::InOutQuad: return InOut(t, InQuad);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return Out(t, InCubic);
    case Ease::InOutCubic: return InOut(t, InCubic);
    case Ease::InQuart: return InQuart(t);
    case Ease::OutQuart: return Out(t, InQuart);
    case Ease::InOutQuart: return InOut(t, InQuart);
    case Ease::InQuint: return InQuint(t);
    case Ease::OutQuint: return Out(t, InQuint);
    case Ease::InOutQuint: return InOut(t, InQuint);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return Out(t, InExpo);
    case Ease::InOutExpo: return InOut(t, InExpo);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return Out(t, InCirc);
    case Ease::InOutCirc: return InOut(t, InCirc);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(t, InBack);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOutBounce(t);
  }
  // Reached only by a value that names no enumerator; it plays as Linear.
  return t;
}

}  // namespace Engine::Tween

// Curve evaluation: find the segment by binary search, then the Hermite basis over it.
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine::Anim {

namespace {

void SortByTime(std::vector<Keyframe>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  const float span = k1.Time - k0.Time;
  if (span <= 0.0f) return k1.Value;
  // A stepped key holds its value up to the next key.
  if (!std::isfinite(k0.OutTangent) || !std::isfinite(k1.InTangent)) return k0.Value;
  const float t = (time - k0.Time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float m0 = k0.OutTangent * span;
  const float m1 = k1.InTangent * span;
  return (2.0f * t3 - 3.0f * t2 + 1.0f) * k0.Value + (t3 - 2.0f * t2 + t) * m0 + (t3 - t2) * m1 +
         (-2.0f * t3 + 3.0f * t2) * k1.Value;
}

}  // namespace

void Keyframe::VisitFields(FieldVisitor& v) {
  v.Field("Time", Time);
  v.Field("Value", Value);
  v.Field("InTangent", InTangent, Optional);
  v.Field("OutTangent", OutTangent, Optional);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : Keys(std::move(keys)) { SortByTime(Keys); }

float AnimationCurve::Evaluate(float time) const {
  if (Keys.empty()) return 0.0f;
  if (time <= Keys.front().Time) return Keys.front().Value;
  if (time >= Keys.back().Time) return Keys.back().Value;
  // First key strictly after `time`; the segment starts one before it.
  const auto next = std::upper_bound(Keys.begin(), Keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.Time; });
  return Hermite(*(next - 1), *next, time);
}

void AnimationCurve::VisitFields(FieldVisitor& v) {
  v.Field("Keys", Keys, Optional);
  // Editors write keys in time order; sorting here keeps evaluation right if one did not.
  SortByTime(Keys);
}

}  // namespace Engine::Anim

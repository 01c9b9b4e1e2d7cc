// A curve of keys with tangents, evaluated by cubic Hermite interpolation between neighbouring
// keys and clamped outside the first and last key, as the classic engine's curves are. The game
// shapes flight arcs with them (evaluated over a normalised time); content gives them as
//   {"Keys": [{"Time": 0, "Value": 1, "InTangent": 0, "OutTangent": 2}, ...]}
#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace Engine::Anim {

struct Keyframe {
  float Time = 0.0f;
  float Value = 0.0f;
  // Slopes (value per second) on either side of the key; an infinite one makes a step.
  float InTangent = 0.0f;
  float OutTangent = 0.0f;

  void VisitFields(FieldVisitor& v);
};

class AnimationCurve {
 public:
  std::vector<Keyframe> Keys;  // kept sorted by time

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // 0 for an empty curve; the first or last value outside the keys' span.
  float Evaluate(float time) const;

  void VisitFields(FieldVisitor& v);
};

}  // namespace Engine::Anim

// Easing curves: map a tween's linear progress (0..1) to the eased progress that drives its
// value. The usual family of curves; Back and Elastic overshoot, so callers must not assume
// the result stays within 0..1 between the endpoints.
#pragma once

namespace Engine::Tween {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The curve tweens get unless they ask for another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t. Exactly 0 at t <= 0 and exactly 1 at t >= 1 for every
// curve, so a finished tween lands on its end value without rounding drift.
float Evaluate(Ease ease, float t);

}  // namespace Engine::Tween

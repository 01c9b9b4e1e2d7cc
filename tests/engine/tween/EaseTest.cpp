// Easing curves: exact endpoints for every curve and known values in between.
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using Engine::Tween::Ease;
using Engine::Tween::Evaluate;

// Kept by hand: a curve added to the enum is only covered by the endpoint test once it is listed
// here too.
constexpr Ease kEveryEase[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,    Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,  Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryCurveLandsExactlyOnItsEndpointsAndClampsOutside) {
  for (Ease ease : kEveryEase) {
    SCOPED_TRACE(static_cast<int>(ease));
    // Exact equality is meant, since tweens must land on their end value. A bare 1 - 2^(-10t) for
    // OutExpo would give about 0.99902 at 1 and fail here.
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    // Near the ends every curve is continuous with its endpoint (the circular ones steeply).
    EXPECT_NEAR(Evaluate(ease, 1e-6f), 0.0f, 0.01f);
    // The 0.01 leaves room for steep ends: a circular curve is already about sqrt(2e-6) = 0.0014
    // away from its endpoint at this distance.
    EXPECT_NEAR(Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
  }
}

TEST(Ease, CurvesMatchTheirFormulasInBetween) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // In and Out forms mirror each other, so their values at 0.5 add up to 1, as 0.234375 and
  // 0.765625 do for bounce. InOut forms squeeze both halves: InOutBounce at 0.25 is half of
  // InBounce at 0.5, 0.1171875, and InOutQuad at 0.75 is 1 - 0.5 * 0.5 / 2 = 0.875.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::OutBack, 0.5f, 1.0876975f},   // overshoots past the end
      {Ease::InBack, 0.5f, -0.0876975f},   // pulls back before the start
      {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

}  // namespace

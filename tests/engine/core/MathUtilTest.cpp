// The maths helpers against the engine's conventions and the classic engine's edge behaviour.
#include <gtest/gtest.h>

#include "engine/core/MathUtil.h"

namespace {

using namespace Engine::Math;

// Failures are reported at these lines and not at the caller's, which is why the loops below add a
// trace naming the case.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathUtil, EulerAppliesZThenXThenY) {
  struct Case {
    glm::vec3 Euler;
    glm::vec3 Input;
    glm::vec3 Expected;
  };
  // Traced for {90, 0, 90}: Z turns (1,0,0) to (0,1,0), then X turns that to (0,0,1). In the last
  // case X pitches forward to (0,-1,0), which Y leaves alone; Y first would have given (1,0,0).
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // +90 about Y turns forward to right
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // +90 about X pitches forward down
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},  // Z first, then X: X-then-Z would give (0,1,0)
      {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Euler.x << "," << c.Euler.y << "," << c.Euler.z);
    ExpectNear(Euler(c.Euler) * c.Input, c.Expected);
  }
}

TEST(MathUtil, EulerRoundTripsIncludingStraightUpAndDown) {
  // With X at 90 or 270, Y and Z turn about the same axis and can't be separated. Those cases use
  // Z = 0, so the whole turn is expected back in Y. The other X values stay within 90 degrees of
  // level, where the angles come back as given.
  const glm::vec3 angles[] = {{0, 0, 0}, {10, 20, 30}, {350, 180, 5}, {45, 270, 300}, {90, 30, 0}, {270, 200, 0}};
  for (glm::vec3 a : angles) {
    SCOPED_TRACE(testing::Message() << a.x << "," << a.y << "," << a.z);
    ExpectNear(ToEuler(Euler(a)), a, 2e-2f);
  }
}

TEST(MathUtil, LookRotationLooksAlongPlusZ) {
  ExpectNear(LookRotation({1, 0, 0}) * glm::vec3{0, 0, 1}, {1, 0, 0});
  ExpectNear(ToEuler(LookRotation({1, 0, 0})), {0, 90, 0}, 1e-3f);
  // Straight up reads as 270 because a positive X angle pitches down. The up vector gives no
  // sideways direction here, so this needs its own handling.
  ExpectNear(ToEuler(LookRotation({0, 1, 0})), {270, 0, 0}, 1e-3f);  // up parallel to forward
  ExpectNear(ToEuler(LookRotation({0, -1, 0})), {90, 0, 0}, 1e-3f);
  // A zero direction can't be normalised; the result must leave forward where it is.
  ExpectNear(LookRotation({0, 0, 0}) * glm::vec3{0, 0, 1}, {0, 0, 1});
  const glm::quat q = LookRotation({1, 1, 0}, {0, 1, 0});
  ExpectNear(q * glm::vec3{0, 0, 1}, glm::normalize(glm::vec3{1, 1, 0}));
  EXPECT_NEAR((q * glm::vec3{1, 0, 0}).y, 0.0f, 1e-5f) << "right stays level";
}

TEST(MathUtil, MoveTowardsLandsWithinOneStepAndNeverWithANegativeStep) {
  // The target is 0.3 away and the step 0.5, so the result is the target itself and not 0.5.
  ExpectNear(MoveTowards(glm::vec3{0}, {0.3f, 0, 0}, 0.5f), {0.3f, 0, 0});
  ExpectNear(MoveTowards(glm::vec3{0}, {3, 0, 0}, 0.5f), {0.5f, 0, 0});
  // A negative step moves away from the target, even when the target is nearer than the step is
  // long.
  ExpectNear(MoveTowards(glm::vec3{0}, {0.3f, 0, 0}, -0.5f), {-0.5f, 0, 0});
  EXPECT_FLOAT_EQ(MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
  EXPECT_FLOAT_EQ(MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
}

TEST(MathUtil, ScalarHelpers) {
  // Lerp limits 1.5 to 1 and stops at 10, while the unclamped form goes on to 15.
  EXPECT_FLOAT_EQ(Lerp(0, 10, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(LerpUnclamped(0, 10, 1.5f), 15.0f);
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3), 0.5f);
  // Equal ends would divide by zero; the answer is 0.
  EXPECT_FLOAT_EQ(InverseLerp(2, 2, 3), 0.0f);
  // The result stays within the length for negative input too, where fmod would give -1.
  EXPECT_FLOAT_EQ(Repeat(-1, 3), 2.0f);
  EXPECT_FLOAT_EQ(PingPong(3, 2), 1.0f);
  // The short way round: 10 - 350 is -340, and adding 360 gives 20.
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20.0f);
  EXPECT_FLOAT_EQ(Clamp01(-2), 0.0f);
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.001f));
}

TEST(MathUtil, AnglesAndRotationSteps) {
  EXPECT_NEAR(Angle(glm::vec3{1, 0, 0}, glm::vec3{0, 0, 1}), 90.0f, 1e-4f);
  // The sign follows the Euler convention: forward to right about Y is positive.
  EXPECT_NEAR(SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90.0f, 1e-4f);
  const glm::quat a = Euler({0, 0, 0});
  const glm::quat b = Euler({0, 90, 0});
  EXPECT_NEAR(Angle(a, b), 90.0f, 1e-3f);
  EXPECT_NEAR(Angle(a, RotateTowards(a, b, 30)), 30.0f, 1e-3f);
  // A step larger than the 90 degrees that remain must stop at b.
  EXPECT_NEAR(Angle(b, RotateTowards(a, b, 500)), 0.0f, 1e-3f);
  EXPECT_NEAR(Angle(Slerp(a, b, 0.5f), Euler({0, 45, 0})), 0.0f, 1e-2f);
  ExpectNear(FromToRotation({0, 0, 1}, {0, 1, 0}) * glm::vec3{0, 0, 1}, {0, 1, 0});
  // Opposite vectors have a zero cross product, so the axis must come from elsewhere; any
  // perpendicular one will do.
  ExpectNear(FromToRotation({0, 0, 1}, {0, 0, -1}) * glm::vec3{0, 0, 1}, {0, 0, -1});
}

// The velocity is passed by reference and carries the motion from one call to the next, so each
// sequence needs its own variable, starting at zero.
TEST(MathUtil, SmoothDampConvergesWithoutOvershoot) {
  float velocity = 0;
  float value = 0;
  for (int i = 0; i < 300; ++i) {
    // The speed limit of 1e9 is too high to matter here. The assertion checks every step, because
    // a passing overshoot wouldn't show in the final value.
    value = SmoothDamp(value, 10.0f, velocity, 0.3f, 1e9f, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  glm::vec3 v3{0};
  glm::vec3 p{0};
  // Here the limit counts: at 2 units per second, 5 units take at least 2.5 s. The 300 steps cover
  // 5 s, which leaves time to settle.
  for (int i = 0; i < 300; ++i) p = SmoothDamp(p, glm::vec3{0, 0, 5}, v3, 0.2f, 2.0f, 1.0f / 60.0f);
  ExpectNear(p, {0, 0, 5}, 1e-3f);
}

}  // namespace

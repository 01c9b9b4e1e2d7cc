// The seeded random source: repeatable sequences and the documented ranges.
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

// Checks that a seed fixes the whole sequence, whether it is given to the constructor or to
// InitState, and that draws keep to their bounds, with the upper one left out for integers.
TEST(Random, SameSeedSameSequence) {
  Engine::Random a(123);
  Engine::Random b(7);
  b.InitState(123);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    ASSERT_EQ(a.Value(), b.Value());
  }
  Engine::Random::Global().InitState(5);
  const float first = Engine::Random::Global().Value();
  Engine::Random::Global().InitState(5);
  EXPECT_EQ(Engine::Random::Global().Value(), first);
}

TEST(Random, RangesStayInBounds) {
  Engine::Random r(99);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 5000; ++i) {
    const int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ++seen[static_cast<std::size_t>(v + 2)];
    const float f = r.Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
    ASSERT_LE(glm::length(r.InsideUnitSphere()), 1.0f + 1e-6f);
    ASSERT_LE(glm::length(r.InsideUnitCircle()), 1.0f + 1e-6f);
    ASSERT_NEAR(glm::length(r.OnUnitSphere()), 1.0f, 1e-5f);
  }
  // 5000 draws over five values average 1000 each, so 800 leaves room for chance.
  for (int count : seen) EXPECT_GT(count, 800) << "every value of the range comes up";
  EXPECT_EQ(r.Range(4, 4), 4);
  // A range with nothing in it, empty or reversed, gives back its first argument.
  EXPECT_EQ(r.Range(4, 1), 4);
}

}  // namespace

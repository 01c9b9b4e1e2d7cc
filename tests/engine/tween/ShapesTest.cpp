// Punch, shake and jump: where each shape goes and that it comes back (or lands) exactly.
#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/tween/Shapes.h"

namespace TweenTests {
namespace {

using TweenShapes = TweenTest;

// Samples a shape tween of 1 s in frames of 1/64 s.
std::vector<glm::vec3> Sample(Scheduler& sched, glm::vec3& value) {
  std::vector<glm::vec3> samples;
  // 1/64 is exact in binary, so 64 steps sum to exactly 1 s and the last sample is the finished
  // value. Sample i holds the value after i + 1 frames.
  for (int i = 0; i < 64; ++i) {
    sched.Update(1.0f / 64.0f, 1.0f / 64.0f);
    samples.push_back(value);
  }
  return samples;
}

TEST_F(TweenShapes, APunchSwingsOutToItsFullSizeAndBackByItsElasticity) {
  const struct {
    // The swing back scales with elasticity: halving it halves the trough, from 0.447 to 0.224,
    // and at 0 the value never drops below its start.
    float elasticity;
    float lowest;  // deepest swing back, relative to the start
  } cases[] = {{1.0f, -0.447f}, {0.5f, -0.224f}, {0.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elasticity);
    glm::vec3 scale(1.0f);
    // The punch acts on x alone, so comparing x is enough to find the extremes. Linear easing
    // keeps the shape's time equal to the elapsed time.
    sched.Punch([&] { return scale; }, [&](glm::vec3 v) { scale = v; }, glm::vec3(0.5f, 0, 0), 1.0f, 10,
                c.elasticity)
        .SetEase(Ease::Linear);
    const std::vector<glm::vec3> samples = Sample(sched, scale);
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end(),
                                                 [](glm::vec3 a, glm::vec3 b) { return a.x < b.x; });
    EXPECT_NEAR(high->x, 1.5f, 0.01f);
    EXPECT_NEAR(low->x - 1.0f, c.lowest, 0.02f);  // frames fall a little off the trough
    // Exact, not near: repeated punches would otherwise let the value drift.
    EXPECT_EQ(scale, glm::vec3(1.0f));
  }
  // The first swing reaches the punch exactly.
  EXPECT_EQ(Shapes::PunchOffset(glm::vec3(2, 0, 0), 4, 1.0f, 0.125f), glm::vec3(2, 0, 0));
}

TEST_F(TweenShapes, AShakeIsRepeatableBySeedStaysWithinItsStrengthAndSettles) {
  auto shake = [](std::uint32_t seed) {
    // A scheduler of its own for each run, so the random numbers depend on the seed alone and not
    // on shakes made earlier.
    Scheduler local;
    local.SetRandomSeed(seed);
    glm::vec3 position(3.0f);
    local
        .Shake([&] { return position; }, [&](glm::vec3 v) { position = v; }, 1.0f,
               glm::vec3(1.0f, 0.5f, 0.0f))
        .SetEase(Ease::Linear);
    std::vector<glm::vec3> samples = Sample(local, position);
    // The shake must end on the exact start value, without any leftover offset.
    EXPECT_EQ(samples.back(), glm::vec3(3.0f));
    for (const glm::vec3& p : samples) {
      // Each axis has its own limit, 1 for x and 0.5 for y, with a little slack for rounding.
      // Strength 0 must leave z exactly alone.
      EXPECT_LE(std::abs(p.x - 3.0f), 1.0f + 1e-5f);
      EXPECT_LE(std::abs(p.y - 3.0f), 0.5f + 1e-5f);
      EXPECT_EQ(p.z, 3.0f);
    }
    return samples;
  };
  const std::vector<glm::vec3> first = shake(7);
  EXPECT_EQ(shake(7), first);
  EXPECT_NE(shake(8), first);
  // Finds the x farthest from the start at 3. Without this check a shake that never moved would
  // pass every bound above.
  const float reach = std::max_element(first.begin(), first.end(), [](glm::vec3 a, glm::vec3 b) {
                        return std::abs(a.x - 3.0f) < std::abs(b.x - 3.0f);
                      })->x;
  EXPECT_GT(std::abs(reach - 3.0f), 0.1f);  // it does move
}

TEST_F(TweenShapes, AJumpArcsOverTheStraightPathAndLands) {
  // Each jump is a parabola of height 2 over its share of the path. One jump at frame 16 is a
  // quarter through, 4 * 2 * 0.25 * 0.75 = 1.5. With two jumps that frame is the top of the first,
  // and frame 32 is the touchdown between them.
  const struct {
    int jumps;
    int frame;  // of 64
    glm::vec3 expected;
  } cases[] = {{1, 32, {2, 2, 0}}, {1, 16, {1, 1.5f, 0}}, {2, 32, {2, 0, 0}},
               {2, 16, {1, 2, 0}},  {2, 64, {4, 0, 0}}};
  for (const auto& c : cases) {
    // Reads as jumps then frame: 216 is two jumps at frame 16.
    SCOPED_TRACE(c.jumps * 100 + c.frame);
    glm::vec3 position(0.0f);
    sched
        .Jump([&] { return position; }, [&](glm::vec3 v) { position = v; }, glm::vec3(4, 0, 0), 2.0f,
              c.jumps, 1.0f)
        .SetEase(Ease::Linear);
    const std::vector<glm::vec3> samples = Sample(sched, position);
    // Frames are counted from 1 and samples from 0.
    const glm::vec3 at = samples[static_cast<std::size_t>(c.frame - 1)];
    EXPECT_NEAR(at.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-5f);
    EXPECT_EQ(at.z, c.expected.z);
  }
}

}  // namespace
}  // namespace TweenTests

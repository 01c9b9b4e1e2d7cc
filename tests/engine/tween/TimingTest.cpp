// Tween timing: delay and duration, start values read after the delay, callback order, loops,
// relative ends, the value kinds, and the time mode (scaled, unscaled, fixed steps).
#include <cmath>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "TweenTestSupport.h"

namespace TweenTests {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, StartsAfterItsDelayFromTheValueThenAndFiresCallbacksInOrder) {
  float value = 5.0f;
  TweenHandle t = Float(value, 10.0f, 1.0f)
                      .SetDelay(0.5f)
                      .OnStart(Note("start"))
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
  // The delay is not part of the duration.
  EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(value, 5.0f);  // still waiting
  value = 0.0f;                  // changed during the delay: the tween starts from here
  // This frame uses up the delay exactly, so the tween starts with no time elapsed: OnStart fires
  // and the value is still 0.
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  EXPECT_FLOAT_EQ(value, 0.0f);
  Frames(2);
  // Half a second into the tween, halfway from 0 to 10. From the original 5 it would be 7.5.
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_TRUE(t.IsActive());
  Frames(2);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
  EXPECT_FALSE(t.IsActive());
  // One frame more shows that no callback fires again after the kill.
  Frames(1);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenTiming, OnUpdateFiresOnEveryWriteAndAZeroDurationTweenEndsAtOnce) {
  float value = 0.0f;
  int updates = 0;
  Float(value, 1.0f, 0.5f).OnUpdate([&] { ++updates; });
  float instant = 0.0f;
  TweenHandle zero = Float(instant, 3.0f, 0.0f);
  Frames(2);
  // Two frames of 0.25 s make up the 0.5 s; the final write counts as an update too.
  EXPECT_EQ(updates, 2);
  EXPECT_FLOAT_EQ(instant, 3.0f);
  EXPECT_FALSE(zero.IsActive());
}

TEST_F(TweenTiming, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<std::pair<int, float>> frameValues;  // after n frames of 0.25 s
    int lastFrame;                                   // the frame in which it completes (listed last)
  };
  // A loop is 4 frames. A frame landing on the boundary shows the end of the loop just played, so
  // Restart reads 1 at frame 4 and 0.25 at frame 5. A yoyo finishes at the start after an even
  // number of loops and at the end after an odd one. Incremental begins each loop where the last
  // ended: frame 10 is halfway through the third, 2.5.
  const Case cases[] = {
      {LoopType::Restart, 2, {{2, 0.5f}, {4, 1.0f}, {5, 0.25f}, {8, 1.0f}}, 8},
      {LoopType::Yoyo, 2, {{2, 0.5f}, {4, 1.0f}, {5, 0.75f}, {8, 0.0f}}, 8},
      {LoopType::Yoyo, 3, {{6, 0.5f}, {12, 1.0f}}, 12},
      {LoopType::Incremental, 3, {{4, 1.0f}, {6, 1.5f}, {10, 2.5f}, {12, 3.0f}}, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
    float value = 0.0f;
    TweenHandle t = Float(value, 1.0f, 1.0f).SetLoops(c.loops, c.type);
    EXPECT_FLOAT_EQ(t.Duration(), static_cast<float>(c.loops));
    // Passing false leaves the loops out and gives the length of one.
    EXPECT_FLOAT_EQ(t.Duration(false), 1.0f);
    int frame = 0;
    for (const auto& [at, expected] : c.frameValues) {
      // The listed frames are absolute, so only the difference from the last check is played.
      Frames(at - frame);
      frame = at;
      EXPECT_FLOAT_EQ(value, expected) << "after frame " << at;
      EXPECT_EQ(t.IsActive(), at < c.lastFrame) << "after frame " << at;
    }
  }
}

TEST_F(TweenTiming, EndlessLoopsNeverCompleteAndACompletingKillEndsTheLoopTheyAreIn) {
  struct Case {
    const char* Name;
    LoopType Loop;
    float Delay;
    int FramesPlayed;
    float ValueAtKill;
  };
  // At 4 frames a loop, 41 frames are ten loops and a quarter, so the kill ends the eleventh,
  // forward, at 1; 45 frames are in the twelfth, backward, ending at 0. Nine incremental frames
  // are in the third loop, which ends at 3. The delayed case has played 0.5 s of its 2 s wait and
  // still jumps to the end of loop one.
  for (const Case c : {Case{"yoyo, the eleventh loop played forward", LoopType::Yoyo, 0.0f, 41, 1.0f},
                       Case{"yoyo, the twelfth loop played backward", LoopType::Yoyo, 0.0f, 45, 0.0f},
                       Case{"incremental, a quarter into the third loop", LoopType::Incremental, 0.0f, 9, 3.0f},
                       Case{"still in its delay: the first loop", LoopType::Incremental, 2.0f, 2, 1.0f}}) {
    SCOPED_TRACE(c.Name);
    float value = 0.0f;
    bool completed = false;
    bool killed = false;
    TweenHandle t = Float(value, 1.0f, 1.0f)
                        .SetLoops(-1, c.Loop)
                        .SetDelay(c.Delay)
                        .OnComplete([&] { completed = true; })
                        .OnKill([&] { killed = true; });
    EXPECT_TRUE(std::isinf(t.Duration()));
    Frames(c.FramesPlayed);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.Kill(true));
    EXPECT_FLOAT_EQ(value, c.ValueAtKill);
    // Jumping to the end of a loop does not count as completing an endless tween, so only OnKill
    // fires.
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
  }
}

TEST_F(TweenTiming, RelativeEndIsTheStartMovedByTheChange) {
  float value = 2.0f;
  Float(value, 3.0f, 0.5f).SetRelative().SetDelay(0.25f);
  value = 4.0f;  // before the start: the change applies from here
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  glm::quat rotation = quarter;
  // For rotations the relative change is composed with the start: a quarter turn on top of a
  // quarter turn.
  sched.To([&] { return rotation; }, [&](glm::quat q) { rotation = q; }, quarter, 0.5f).SetRelative();
  Frames(3);
  // Delay and duration fill the three frames, 0.25 + 0.5 s, and the change of 3 is added to the 4
  // found at the start.
  EXPECT_FLOAT_EQ(value, 7.0f);
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);  // turned by 180 degrees
  EXPECT_NEAR(forward.z, -1.0f, 1e-5f);
}

TEST_F(TweenTiming, EveryValueKindBlendsAndRotationsTakeTheShortWay) {
  glm::vec2 v2(0.0f);
  glm::vec3 v3(0.0f);
  glm::vec4 colour(1.0f, 1.0f, 1.0f, 1.0f);
  glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
  // Without this the default ease would put the halfway frame at 0.75 of the way instead of 0.5.
  auto linear = [](TweenHandle h) { h.SetEase(Ease::Linear); };
  linear(sched.To([&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2(2, 4), 1.0f));
  linear(Vec3(v3, glm::vec3(2, 4, 6), 1.0f));
  linear(sched.To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(1, 1, 1, 0), 1.0f));
  // 270 degrees one way is 90 the other: the halfway point is -45 degrees.
  linear(sched.To([&] { return q; }, [&](glm::quat v) { q = v; },
                  glm::angleAxis(glm::radians(270.0f), glm::vec3(0, 1, 0)), 1.0f));
  Frames(2);
  EXPECT_EQ(v2, glm::vec2(1, 2));
  EXPECT_EQ(v3, glm::vec3(1, 2, 3));
  EXPECT_EQ(colour, glm::vec4(1, 1, 1, 0.5f));
  const glm::quat expected = glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 1, 0));
  // A quaternion and its negation are the same rotation, so the sign of the dot product is
  // dropped; a magnitude of 1 means the rotations match.
  EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-5f);
}

TEST_F(TweenTiming, TheDefaultEaseIsOutQuad) {
  float value = 0.0f;
  sched.To([&] { return value; }, [&](float v) { value = v; }, 1, 1.0f);  // an int end converts
  Frames(2);
  // OutQuad at half time is 1 - 0.5 * 0.5; a linear default would give 0.5.
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTiming, TimeModesChooseTheDeltaAndTheStep) {
  float scaled = 0.0f;
  float unscaled = 0.0f;
  float fixed = 0.0f;
  bool called = false;
  Float(scaled, 1.0f, 1.0f);
  Float(unscaled, 1.0f, 1.0f).SetUpdate(true);
  Float(fixed, 1.0f, 1.0f).SetUpdate(UpdateType::Fixed);
  sched.DelayedCall(0.5f, [&] { called = true; }, true);
  // The first argument is the scaled delta and the second the unscaled one. Only the tween and the
  // call that ignore the time scale move; the fixed one waits for FixedUpdate.
  sched.Update(0.0f, 0.5f);  // paused game: the time scale is 0
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  EXPECT_FLOAT_EQ(fixed, 0.0f);
  EXPECT_TRUE(called);
  sched.FixedUpdate(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(fixed, 0.25f);
  // A fixed step must not advance tweens that belong to the normal update, or they would be
  // stepped twice in a frame.
  EXPECT_FLOAT_EQ(scaled, 0.0f);
}

TEST_F(TweenTiming, ADelayedCallFiresOnceWhenItsTimeHasPassed) {
  int calls = 0;
  TweenHandle call = sched.DelayedCall(0.5f, [&] { ++calls; });
  Frames(1);
  EXPECT_EQ(calls, 0);
  // The call fires in the frame that reaches 0.5 s, not in the one after it.
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(call.IsActive());
  Frames(4);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace TweenTests

// Ending tweens early: kill by handle, by target and all at once, with and without completing;
// links to objects that are gone; handles that outlive their tween; and kills and new tweens
// made by callbacks in the middle of an update.
#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace TweenTests {
namespace {

using TweenKill = TweenTest;

TEST_F(TweenKill, ByTargetStopsOnlyThatTargetsTweensCompletingThemWhenAsked) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    events.clear();
    int target = 0, other = 0;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Float(a, 1.0f, 1.0f).SetTarget(&target).OnComplete(Note("a complete")).OnKill(Note("a kill"));
    TweenHandle delayed = Float(b, 1.0f, 1.0f).SetTarget(&target).SetDelay(5.0f);
    TweenHandle untouched = Float(c, 1.0f, 1.0f).SetTarget(&other);
    Frames(1);
    EXPECT_TRUE(sched.IsTweening(&target));
    EXPECT_EQ(sched.KillByTarget(&target, complete), 2);
    EXPECT_FALSE(sched.IsTweening(&target));
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    // A completing kill jumps to the end, also for a tween still in its delay.
    EXPECT_FLOAT_EQ(a, complete ? 1.0f : 0.25f);
    EXPECT_FLOAT_EQ(b, complete ? 1.0f : 0.0f);
    EXPECT_EQ(events, complete ? (std::vector<std::string>{"a complete", "a kill"})
                               : (std::vector<std::string>{"a kill"}));
    EXPECT_EQ(sched.KillAll(), 1);
    EXPECT_EQ(sched.PlayingCount(), 0u);
  }
}

TEST_F(TweenKill, TargetsOfNestedTweensAreNotLookedAt) {
  int target = 0;
  float x = 0.0f;
  SequenceHandle s = sched.Sequence().Append(Float(x, 1.0f, 1.0f).SetTarget(&target));
  EXPECT_FALSE(sched.IsTweening(&target));
  EXPECT_EQ(sched.KillByTarget(&target), 0);
  EXPECT_EQ(sched.KillByTarget(nullptr), 0);
  EXPECT_TRUE(s.IsActive());
}

TEST_F(TweenKill, HandlesOfDeadTweensStayInertWhenTheirSlotIsReused) {
  float x = 0.0f, y = 0.0f;
  TweenHandle old = Float(x, 1.0f, 1.0f);
  EXPECT_TRUE(old.Kill());
  TweenHandle fresh = Float(y, 1.0f, 1.0f);
  ASSERT_EQ(fresh.Id().Slot, old.Id().Slot);  // the same record, a new generation
  EXPECT_FALSE(old.IsActive());
  EXPECT_FALSE(old.Kill());
  old.SetDelay(3.0f).SetEase(Ease::InQuad).OnComplete(Note("stale"));
  Frames(4);
  EXPECT_FLOAT_EQ(y, 1.0f);  // no delay, linear: untouched by the stale handle
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(fresh.IsActive());  // finished tweens are gone as well
  EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenKill, ADeadLinkKillsSilentlyWithoutTouchingTheValue) {
  bool alive = true;
  float x = 0.0f, y = 0.0f;
  TweenHandle t = Float(x, 1.0f, 1.0f)
                      .SetLink([&] { return alive; })
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
  // A dead link anywhere in a sequence takes the whole sequence down.
  bool childAlive = true;
  SequenceHandle s = sched.Sequence().Append(Float(y, 1.0f, 1.0f).SetLink([&] { return childAlive; }))
                         .OnKill(Note("sequence kill"));
  Frames(1);
  alive = false;
  childAlive = false;
  Frames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(s.IsActive());
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_FLOAT_EQ(y, 0.25f);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenKill, CallbacksMayKillTweensThatHaveNotHadTheirTurn) {
  float a = 0.0f, b = 0.0f;
  TweenHandle second;
  Float(a, 1.0f, 1.0f).OnUpdate([&] { second.Kill(); });
  second = Float(b, 1.0f, 1.0f).OnKill(Note("second killed"));
  Frames(1);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  EXPECT_EQ(events, std::vector<std::string>{"second killed"});
}

TEST_F(TweenKill, ACallbackKillingItsOwnSequenceStopsItThere) {
  float a = 0.0f, b = 0.0f;
  SequenceHandle s;
  s = sched.Sequence()
          .Append(Float(a, 1.0f, 0.25f))
          .AppendCallback([&] { s.Kill(); })
          .Join(Float(b, 1.0f, 0.25f))
          .OnComplete(Note("complete"));
  Frames(2);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);  // joined at the callback's time, after it: never reached
  EXPECT_FALSE(s.IsActive());
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenKill, ACompletingKillFromInsideItsOwnStepCompletesOnce) {
  float x = 0.0f;
  int completions = 0;
  TweenHandle t;
  t = Float(x, 1.0f, 1.0f).OnUpdate([&] { t.Kill(true); }).OnComplete([&] { ++completions; });
  // The same from a callback in the middle of a sequence: what follows it completes once.
  float a = 0.0f, b = 0.0f;
  int middle = 0, last = 0;
  SequenceHandle s;
  s = sched.Sequence()
          .Append(Float(a, 1.0f, 0.25f))
          .AppendCallback([&] {
            ++middle;
            s.Kill(true);
          })
          .Append(Float(b, 1.0f, 1.0f))
          .AppendCallback([&] { ++last; })
          .OnComplete([&] { ++completions; });
  Frames(1);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(middle, 1);
  EXPECT_EQ(last, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenKill, TweensMadeByCallbacksStartInTheNextUpdate) {
  float a = 0.0f, b = 0.0f;
  TweenHandle made;
  Float(a, 1.0f, 0.25f).OnComplete([&] { made = Float(b, 1.0f, 0.5f); });
  Frames(1);
  EXPECT_TRUE(made.IsActive());
  EXPECT_FLOAT_EQ(b, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenKill, KillAllFromACallbackSparesOnlyWhatItMakesAfterwards) {
  float before = 0.0f, after = 0.0f, made = 0.0f;
  TweenHandle advanced = Float(before, 1.0f, 1.0f);
  TweenHandle fresh;
  int calls = 0;
  sched.DelayedCall(0.0f, [&] {
    ++calls;
    sched.KillAll(true);  // completes this call too, which must not fire a second time
    fresh = Float(made, 1.0f, 1.0f);
  });
  TweenHandle waiting = Float(after, 1.0f, 1.0f);
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(before, 1.0f);
  EXPECT_FLOAT_EQ(after, 1.0f);  // completed before its first turn came
  EXPECT_FALSE(advanced.IsActive());
  EXPECT_FALSE(waiting.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FLOAT_EQ(made, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(made, 0.25f);
}

}  // namespace
}  // namespace TweenTests

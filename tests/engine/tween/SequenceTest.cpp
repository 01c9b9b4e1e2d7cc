// Sequences: where Append, Join, Insert, intervals and callbacks place their items, start
// values read as each item starts, loops both ways, nesting, completing kills, and the rules
// that keep a sequence's layout fixed once it plays.
#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace TweenTests {
namespace {

// Fixture that keeps its own clock beside the scheduler's, so a test can check both the order of
// callbacks and the frame each one fired in.
class TweenSequence : public TweenTest {
 protected:
  // Logs "name@seconds" with the time of the frame in which it fires.
  auto Stamp(const char* name) {
    // std::to_string prints six decimals, so four characters turn 0.500000 into "0.50". This fits
    // times below 10 s.
    return [this, name] { events.push_back(std::string(name) + "@" + std::to_string(now).substr(0, 4)); };
  }
  void Step(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before the update, because callbacks read it while the update runs; a
      // stamp is therefore the time at the end of its frame. Steps of 0.25 add up exactly in
      // binary.
      now += 0.25f;
      sched.Update(0.25f, 0.25f);
    }
  }
  float now = 0.0f;
};

TEST_F(TweenSequence, ItemsStartWhereAppendJoinInsertIntervalsAndCallbacksPutThem) {
  float a = 0.0f, b = 0.0f, c = 0.0f;
  TweenHandle ta = Float(a, 1.0f, 1.0f).OnStart(Stamp("A start")).OnComplete(Stamp("A end"));
  TweenHandle tb = Float(b, 1.0f, 0.5f).OnStart(Stamp("B start")).OnComplete(Stamp("B end"));
  TweenHandle tc = Float(c, 1.0f, 0.25f).OnStart(Stamp("C start")).OnComplete(Stamp("C end"));
  // Before the last shift, A runs 0 to 1, B joins it at 0, C sits at 0.25, and the interval puts
  // the callback at 1.5. The prepended 0.5 moves them all, so the callback lands at 2.0 and sets
  // the duration.
  SequenceHandle s = sched.Sequence()
                         .Append(ta)
                         .Join(tb)
                         .AppendInterval(0.5f)
                         .AppendCallback(Stamp("callback"))
                         .Insert(0.25f, tc)
                         .PrependInterval(0.5f)  // everything above moves half a second later
                         .OnComplete(Stamp("sequence end"));
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  Step(8);
  // The order within one frame matters as well: at 1.00 B ends before C, and at 2.00 the callback
  // comes before the sequence's own completion.
  EXPECT_EQ(events, (std::vector<std::string>{"A start@0.50", "B start@0.50", "C start@0.75",
                                              "B end@1.00", "C end@1.00", "A end@1.50", "callback@2.00",
                                              "sequence end@2.00"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, EachItemReadsItsStartWhenItStarts) {
  float x = 0.0f;
  // Both tweens are made while x is 0. Had the second read its start then, it would run from 0 to
  // 0 and x would end up at 0.
  sched.Sequence().Append(Float(x, 10.0f, 1.0f)).Append(Float(x, 0.0f, 1.0f));
  Step(6);
  EXPECT_FLOAT_EQ(x, 5.0f);  // halfway back from 10, not from 0
}

TEST_F(TweenSequence, LoopsReplayItemsAndCallbacks) {
  struct Case {
    LoopType type;
    int loops;
    float valueAfterFiveFrames;
    int callbacksAtStart;  // a callback at 0 fires on every forward pass
  };
  // Five frames are 1.25 s, a quarter into the second loop: 0.25 when it restarts, 0.75 when it
  // runs back.
  const Case cases[] = {{LoopType::Restart, 3, 0.25f, 3}, {LoopType::Yoyo, 2, 0.75f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    float x = 0.0f;
    int atStart = 0, atEnd = 0;
    SequenceHandle s = sched.Sequence()
                           .InsertCallback(0.0f, [&] { ++atStart; })
                           .Append(Float(x, 1.0f, 1.0f))
                           .AppendCallback([&] { ++atEnd; })
                           .SetLoops(c.loops, c.type);
    EXPECT_FLOAT_EQ(s.Duration(), static_cast<float>(c.loops));
    Step(5);
    EXPECT_FLOAT_EQ(x, c.valueAfterFiveFrames);
    // Plays the frames that are left, 4 per loop: 7 more for three restarts, 3 more for the yoyo.
    Step(4 * c.loops - 5);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(atStart, c.callbacksAtStart);
    // The yoyo turns round at its end callback, which must fire once there and not again as the
    // backward loop begins.
    EXPECT_EQ(atEnd, c.type == LoopType::Restart ? c.loops : 1);
    EXPECT_FLOAT_EQ(x, c.type == LoopType::Yoyo ? 0.0f : 1.0f);
  }
}

TEST_F(TweenSequence, AYoyoPlaysItsItemsBackwardInReverseOrder) {
  float a = 0.0f, b = 0.0f;
  sched.Sequence().Append(Float(a, 1.0f, 1.0f)).Append(Float(b, 1.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
  const struct {
    int frames;
    float a, b;
  } checks[] = {{6, 1.0f, 0.5f}, {4, 1.0f, 0.5f}, {4, 0.5f, 0.0f}, {2, 0.0f, 0.0f}};
  // The frame counts add up. After 10 frames, 2.5 s, the backward loop mirrors 1.5 s, hence the
  // same values as in the first check; after 14 it mirrors 0.5 s, with b already back at 0 and a
  // halfway.
  for (const auto& check : checks) {
    Step(check.frames);
    EXPECT_FLOAT_EQ(a, check.a) << "at " << now;
    EXPECT_FLOAT_EQ(b, check.b) << "at " << now;
  }
}

TEST_F(TweenSequence, NestedSequencesPlayOnTheirParentsClock) {
  float a = 0.0f, b = 0.0f;
  SequenceHandle inner =
      sched.Sequence().SetDelay(0.25f).Append(Float(a, 1.0f, 0.5f)).AppendCallback(Stamp("inner"));
  SequenceHandle outer = sched.Sequence()
                             .AppendInterval(0.25f)
                             .Append(inner)
                             .Append(Float(b, 1.0f, 0.5f))
                             .OnComplete(Stamp("outer"));
  // The inner sequence's delay takes up room in its parent: 0.25 interval + 0.25 delay + 0.5 for a
  // + 0.5 for b.
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  Step(3);
  // At 0.75 s the interval and the delay have used 0.5 s, so a is 0.25 s into its 0.5 s.
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FALSE(inner.Kill());  // a nested sequence is its parent's to control
  EXPECT_TRUE(inner.IsActive());
  Step(3);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"inner@1.00", "outer@1.50"}));
  // The nested handle dies with its parent, not when its own items are done.
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequence, ACompletingKillJumpsToTheEndPassingItsCallbacks) {
  float a = 0.0f, b = 0.0f;
  SequenceHandle s = sched.Sequence()
                         .Append(Float(a, 1.0f, 1.0f))
                         .AppendCallback(Note("callback"))
                         .Append(Float(b, 1.0f, 1.0f))
                         .OnComplete(Note("complete"));
  Step(1);
  // The kill comes at 0.25 s, in the middle of the first tween. What remains is played through in
  // order, so the callback between the tweens is not skipped.
  EXPECT_TRUE(s.Kill(true));
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(TweenSequence, ASequenceOfOnlyCallbacksRunsThemAllInTheNextUpdate) {
  SequenceHandle s = sched.Sequence().AppendCallback(Note("first")).AppendCallback(Note("second"));
  EXPECT_TRUE(events.empty());
  // The sequence has no length, so even a step of zero time must play it to its end; building it
  // fires nothing.
  sched.Update(0.0f, 0.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, ALayoutIsFixedOnceItPlaysOrIsNested) {
  // The warning count is shared by the whole process, so it starts from zero here for the total at
  // the end to hold.
  Engine::Log::ResetCounters();
  float x = 0.0f;
  Scheduler other;
  TweenHandle played = Float(x, 1.0f, 1.0f);
  Step(1);
  TweenHandle nested = Float(x, 1.0f, 1.0f);
  TweenHandle foreign = other.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
  SequenceHandle s = sched.Sequence().Append(nested);
  // Refused in turn: a tween that has already played, one that is nested already, one from another
  // scheduler, and the sequence itself.
  s.Append(played).Append(nested).Append(foreign).Append(s);  // each refused
  nested.SetDelay(5.0f).SetLoops(3);                           // refused too
  // Still the one accepted tween of 1 s; neither the delay of 5 nor the 3 loops got through.
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Step(1);
  s.AppendInterval(1.0f);  // too late: it has played
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  // Four refused appends, the refused delay and loops, and the late interval: 4 + 2 + 1.
  EXPECT_EQ(Engine::Log::WarningCount(), 7);
}

}  // namespace
}  // namespace TweenTests

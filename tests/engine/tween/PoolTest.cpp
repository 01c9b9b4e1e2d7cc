// Record pools and allocation: preset capacity, growth past it, and a steady state in which
// making, running and killing tweens never touches the heap.
#include <cstdlib>
#include <new>
#include <functional>
#include <vector>

#include "TweenTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace TweenTests {
namespace {

TEST(TweenPool, CapacityIsPresetAndGrowsWhenExceeded) {
  Scheduler preset;
  preset.SetCapacity(625, 312);
  EXPECT_EQ(preset.TweenCapacity(), 625u);
  EXPECT_EQ(preset.SequenceCapacity(), 312u);

  Scheduler small(4, 2);
  // Sized once and never grown, because the getters and setters below hold references into it
  // until the update has run.
  std::vector<float> values(15, 0.0f);
  for (int i = 0; i < 10; ++i) {
    float& v = values[static_cast<std::size_t>(i)];
    small.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f);
  }
  for (int i = 10; i < 15; ++i) {
    float& v = values[static_cast<std::size_t>(i)];
    small.Sequence().Append(small.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f));
  }
  // Tweens inside sequences count too: 10 loose ones plus 5 appended make 15, against a starting
  // capacity of 4.
  EXPECT_EQ(small.TweenCount(), 15u);
  EXPECT_EQ(small.SequenceCount(), 5u);
  EXPECT_GE(small.TweenCapacity(), 15u);
  EXPECT_GE(small.SequenceCapacity(), 5u);
  // One step as long as the whole duration finishes everything, so growth must have kept the
  // earlier tweens' callables and handles working.
  small.Update(0.5f, 0.5f);
  for (float v : values) EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_EQ(small.TweenCount(), 0u);
  EXPECT_EQ(small.SequenceCount(), 0u);
}

TEST(TweenPool, WithinCapacityMakingRunningAndKillingAllocatesNothing) {
  Scheduler sched(64, 16);
  float values[8] = {};
  int calls = 0;
  // One round lasts 7 updates of 0.25 s, 1.75 s in all. The longest item is the sequence, 2 loops
  // of 0.5 + 0.25 s, so it ends at 1.5 s, before the captured local goes out of scope.
  auto frameOfWork = [&] {
    for (float& v : values) {
      sched.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f)
          .SetEase(Ease::OutBack)
          .SetTarget(&v)
          .OnComplete([&calls] { ++calls; });
    }
    glm::vec3 shaken(0.0f);
    sched.Sequence()
        .Append(sched.Shake([&shaken] { return shaken; }, [&shaken](glm::vec3 p) { shaken = p; }, 0.5f, 1.0f))
        .AppendCallback([&calls] { ++calls; })
        .AppendInterval(0.25f)
        .SetLoops(2, LoopType::Yoyo);
    sched.DelayedCall(0.25f, [&calls] { ++calls; });
    sched.Update(0.25f, 0.25f);
    // Completes the first value's tween halfway; its OnComplete still counts towards the total.
    sched.KillByTarget(&values[0], true);
    for (int i = 0; i < 6; ++i) sched.Update(0.25f, 0.25f);
  };
  // A warm-up round outside the measurement, so storage set up on first use is not counted.
  frameOfWork();
  const long before = Lanternfold::Testing::AllocationCount();
  frameOfWork();
  frameOfWork();
  EXPECT_EQ(Lanternfold::Testing::AllocationCount() - before, 0);
  // Three rounds with the warm-up, each with 8 completions, 1 sequence callback and 1 delayed
  // call: 30. The yoyo's backward loop does not fire the callback again.
  EXPECT_EQ(calls, 3 * (8 + 1 + 1));
  EXPECT_EQ(sched.TweenCount(), 0u);
}

TEST(TweenPool, CallablesStayInlineUnlessTooLargeAndEmptyOnesStayEmpty) {
  int hits = 0;
  Callback small([&hits] { ++hits; });
  EXPECT_TRUE(small.IsInline());
  struct Large {
    char payload[128];
    int* hits;
    void operator()() const { ++*hits; }
  };
  Callback large(Large{{}, &hits});
  EXPECT_FALSE(large.IsInline());
  Callback moved = std::move(large);
  small();
  moved();
  EXPECT_EQ(hits, 2);
  // Reading the moved-from object is intended: a move must leave the source empty.
  EXPECT_FALSE(large);
  // Wrapping an empty std::function must give an empty Callback; one that looked callable would
  // throw std::bad_function_call when invoked.
  EXPECT_FALSE(Callback(std::function<void()>()));
  EXPECT_TRUE(Callback(std::function<void()>([] {})).IsInline());
}

}  // namespace
}  // namespace TweenTests

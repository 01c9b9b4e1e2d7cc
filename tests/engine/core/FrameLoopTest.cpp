// One frame's phase order, and the clock: time scale, delta clamp and fixed-step cadence.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "CoreTestSupport.h"

namespace {

using CoreTest::Probe;
using Engine::FramePhase;
using Engine::GameObject;

// The hook count stands in for the fixed steps, because Physics hooks run once per step. Tests
// pick a delta and a time scale, then compare the count with the scaled time divided by 0.02.
class FrameLoop : public CoreTest::RuntimeFixture {
 protected:
  int CountFixedSteps(int frames, float delta) {
    int steps = 0;
    const Engine::HookId hook = runtime->AddHook(FramePhase::Physics, [&] { ++steps; });
    Frames(frames, delta);
    // The hook holds a reference to the local steps, so it has to go before this method returns.
    runtime->RemoveHook(hook);
    return steps;
  }
};

// The coroutine keeps only a reference to the journal, so the journal must outlive the routine.
// The fixture's j does, being declared before the runtime.
Engine::Routine EndOfFrameNote(CoreTest::Journal& j) {
  co_await Engine::WaitForEndOfFrame{};
  j.push_back("EndOfFrameRoutine");
}

Engine::Routine NextFrameNote(CoreTest::Journal& j) {
  co_await Engine::NextFrame{};
  j.push_back("Routine");
}

TEST_F(FrameLoop, OneFrameRunsEveryPhaseInOrder) {
  GameObject& go = Active().CreateRoot("a");
  Probe& p = CoreTest::AddProbe(go, j, "a");
  p.RecordFixed = true;
  // Listed out of phase order on purpose: the order found in the journal then comes from the
  // phases and not from the order of registration.
  const std::pair<FramePhase, const char*> hooks[] = {
      {FramePhase::Render, "Render"},     {FramePhase::Input, "Input"},   {FramePhase::Late, "Late"},
      {FramePhase::Physics, "Physics"},   {FramePhase::Tweens, "Tweens"}, {FramePhase::Contacts, "Contacts"},
      {FramePhase::Animators, "Animators"}};
  // The init-capture copies the pointer out of the structured binding. It stays valid after the
  // loop because it points to a string literal.
  for (const auto& [phase, name] : hooks) runtime->AddHook(phase, [this, n = name] { j.push_back(n); });
  Frames(1);  // Start runs in the first frame: keep it out of the recorded one
  p.StartRoutine(NextFrameNote(j));
  p.StartRoutine(EndOfFrameNote(j));
  p.Invoke("note", 0.0f, [this] { j.push_back("Invoke"); });
  // Asked for before the frame, yet the object still goes through every phase. Its OnDisable and
  // OnDestroy come last, even after the end-of-frame routine.
  Engine::Destroy(&go);
  j.clear();

  // The first frame left 0.0167 s, too little for a step. Adding 0.02 gives 0.0367 s, which holds
  // one step of 0.02 and not two.
  runtime->Frame(0.02f);  // exactly one fixed step is due
  EXPECT_THAT(j, ::testing::ElementsAre("Input", "a.FixedUpdate", "Physics", "Contacts", "a.Update",
                                        "Routine", "Invoke", "Tweens", "Animators", "a.LateUpdate", "Late",
                                        "Render", "EndOfFrameRoutine", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(FrameLoop, FixedStepCadenceFollowsScaledTime) {
  struct Case {
    float Scale;
    int Frames;
    float Delta;
    int Steps;
  };
  // Steps is frames * delta * scale / 0.02, rounded down: 60 frames at scale 2 make 2 s and 100
  // steps, and the clamped case gives 0.3333 / 0.02 = 16.67, so 16.
  const Case cases[] = {
      {1.0f, 60, 1.0f / 60.0f, 50},  // one second
      {2.0f, 60, 1.0f / 60.0f, 100},
      {0.5f, 60, 1.0f / 60.0f, 25},
      {1.0f, 1, 1.0f, 16},           // clamped to 0.3333 s
      {0.0f, 30, 1.0f / 60.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.Scale << " delta " << c.Delta);
    // Reset first, since a plain assignment would build the new Runtime while the old one is still
    // alive. A fresh one per case also keeps left-over time out of the next count.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    Engine::Time::SetTimeScale(c.Scale);
    EXPECT_EQ(CountFixedSteps(c.Frames, c.Delta), c.Steps);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
  }
}

TEST_F(FrameLoop, TimeScaleZeroStopsScaledTimeOnly) {
  Frames(6);
  const float time = Engine::Time::Time();
  Engine::Time::SetTimeScale(0.0f);
  EXPECT_EQ(CountFixedSteps(10, 0.1f), 0);
  EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Engine::Time::Time(), time);
  EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.1f);
  // Six frames of 1/60 s plus ten of 0.1 s: unscaled time and the frame count go on while the
  // scale is zero.
  EXPECT_NEAR(Engine::Time::UnscaledTime(), 6.0f / 60.0f + 1.0f, 1e-5f);
  EXPECT_EQ(Engine::Time::FrameCount(), 16);
}

TEST_F(FrameLoop, DeltaIsClampedButUnscaledCountsRealTime) {
  Engine::Time::SetTimeScale(2.0f);
  runtime->Frame(1.0f);
  // The clamp comes before the scale: 1 s is cut to 0.3333 s and then doubled to 0.6667 s. Scaling
  // first would end at 0.3333 s.
  EXPECT_NEAR(Engine::Time::DeltaTime(), 2.0f * Engine::Time::MaximumDeltaTime, 1e-6f);
  EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 1.0f);
  EXPECT_FLOAT_EQ(Engine::Time::RealtimeSinceStartup(), 1.0f);
}

TEST_F(FrameLoop, FixedUpdateSeesTheFixedClock) {
  GameObject& go = Active().CreateRoot("a");
  Probe& p = CoreTest::AddProbe(go, j, "a");
  std::vector<float> deltas;
  runtime->AddHook(FramePhase::Physics, [&] {
    deltas.push_back(Engine::Time::DeltaTime());
    EXPECT_TRUE(Engine::Time::InFixedTimeStep());
  });
  p.OnUpdateDo = [&](Probe&) { EXPECT_FALSE(Engine::Time::InFixedTimeStep()); };
  Frames(3, 0.05f);  // 0.15 s: seven steps
  // Inside a step DeltaTime reads 0.02 and not the frame's 0.05. 0.15 / 0.02 is 7.5, hence seven
  // steps and a fixed clock of 0.14 s.
  EXPECT_EQ(deltas, std::vector<float>(7, 0.02f));
  EXPECT_NEAR(Engine::Time::FixedTime(), 0.14f, 1e-6f);
}

TEST_F(FrameLoop, HooksRunInTheOrderAddedAndCanBeRemovedWhileRunning) {
  std::vector<int> calls;
  Engine::HookId second;
  runtime->AddHook(FramePhase::Tweens, [&] { calls.push_back(1); });
  // The id is known only once AddHook has returned, so the lambda captures the variable by
  // reference and reads it when it runs.
  second = runtime->AddHook(FramePhase::Tweens, [&] {
    calls.push_back(2);
    runtime->RemoveHook(second);  // removes itself mid-run
  });
  runtime->AddHook(FramePhase::Tweens, [&] { calls.push_back(3); });
  Frames(2);
  // The removal must not make the running pass skip hook 3; only the second frame lacks the 2.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
}

}  // namespace

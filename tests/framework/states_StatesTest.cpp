// Game-state entities and the two entity timers at their places in the frame: makers before and
// after the state clean-up, timers added before and after the timer systems, the end-of-frame
// removal of StateEnter last.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/states/StateCleanupSystem.h"
#include "framework/states/StateFactory.h"
#include "framework/states/TimedDestructorSystem.h"
#include "framework/states/WaitTimerSystem.h"
#include "tests/framework/ecs_TestSystems.h"

namespace {

using Engine::Ecs::Entity;
using Engine::Ecs::World;
using namespace Modules::States;

// Gives an entity something besides its timer, since an entity whose last component is removed
// goes away with it.
struct Keep {};

// One frame: early work, StateCleanupSystem, middle work, TimedDestructorSystem, work between
// the timers, WaitTimerSystem, late work, then the end-of-frame removal of StateEnter.
class StatesFrame : public ::testing::Test {
 public:
  // The order of these calls is what the tests measure: each slot's place relative to the clean-up
  // and the two timers decides whether its work counts in the same frame.
  StatesFrame() : _systems(world) {
    // The step keeps a reference to the slot, not a copy of its function, so a test can fill the
    // slot long after Init. An empty slot does nothing.
    auto step = [](std::function<void(World&)>& slot) {
      return std::make_unique<FrameworkTests::StepSystem>([&slot](World& w) {
        if (slot) slot(w);
      });
    };
    _systems.Add(step(early));
    _systems.Add<StateCleanupSystem>();
    _systems.Add(step(middle));
    _systems.Add<TimedDestructorSystem>();
    _systems.Add(step(betweenTimers));
    _systems.Add<WaitTimerSystem>();
    _systems.Add(step(late));
    // Added last, so StateEnter stays visible to all the steps of its frame, including the late
    // one, and is gone before the next frame's clean-up.
    auto endFrame = std::make_unique<Engine::Ecs::Systems>(world, "EndFrame");
    endFrame->DelHere<StateEnter>();
    _systems.Add(std::move(endFrame));
    // The time service has to be injected before Init. The tests then change DeltaTime in the same
    // object, so no new injection is needed for each frame.
    _systems.Inject(&time);
    _systems.Init();
  }
  ~StatesFrame() override { _systems.Destroy(); }

  void Frame(float deltaTime = 1.0f / 60.0f) {
    time.DeltaTime = deltaTime;
    _systems.Run();
    early = middle = betweenTimers = late = nullptr;  // each step acts in one frame only
  }

  World world;
  Modules::Ecs::TimeService time;
  std::function<void(World&)> early, middle, betweenTimers, late;

 private:
  // Declared after the world, the time service and the slots because it refers to them: it is
  // built after them and destroyed before them.
  Engine::Ecs::Systems _systems;
};

// The three components are the state's own type, GameState, which marks it as a state, and
// StateEnter, which lasts until the end of the next run.
TEST_F(StatesFrame, CreateStateMakesAnEnteredStateEntity) {
  const Entity state = StateFactory::CreateState<RoundFailedState>(world);
  EXPECT_EQ(world.GetComponentsCount(state), 3);
  EXPECT_TRUE(world.GetPool<RoundFailedState>().Has(state));
  EXPECT_TRUE(world.GetPool<GameState>().Has(state));
  EXPECT_TRUE(world.GetPool<StateEnter>().Has(state));
  Frame();
  EXPECT_TRUE(world.IsEntityAlive(state));
  EXPECT_FALSE(world.GetPool<StateEnter>().Has(state)) << "entered for one frame only";
}

TEST_F(StatesFrame, StateMadeBeforeCleanupEndsItsPredecessorInTheSameFrame) {
  const Entity old = StateFactory::CreateState<GamePlayState>(world);
  // This frame uses up the old state's StateEnter. Without it both states would count as newly
  // entered and the clean-up would spare both.
  Frame();
  Entity next = Engine::Ecs::NullEntity;
  // Starts as true so that the test also fails if the middle step never runs.
  bool oldSeenAfterCleanup = true;
  early = [&](World& w) { next = StateFactory::CreateState<NextLevelState>(w); };
  middle = [&](World& w) { oldSeenAfterCleanup = w.IsEntityAlive(old); };
  Frame();
  EXPECT_FALSE(oldSeenAfterCleanup);
  EXPECT_TRUE(world.IsEntityAlive(next));
}

// The clean-up removes states without StateEnter when some state has it. Two states entered in the
// same frame both carry it, so neither ends the other, and the frames after that hold no entered
// state to trigger a removal.
TEST_F(StatesFrame, SiblingsEnteredTogetherSurviveUntilAThirdState) {
  Entity first = Engine::Ecs::NullEntity;
  Entity second = Engine::Ecs::NullEntity;
  early = [&](World& w) {
    first = StateFactory::CreateState<GamePlayState>(w);
    second = StateFactory::CreateState<RoundCompletedState>(w);
  };
  Frame();
  Frame();
  Frame();
  EXPECT_TRUE(world.IsEntityAlive(first));
  EXPECT_TRUE(world.IsEntityAlive(second));

  Entity third = Engine::Ecs::NullEntity;
  early = [&](World& w) { third = StateFactory::CreateState<RestartRoundState>(w); };
  Frame();
  EXPECT_FALSE(world.IsEntityAlive(first));
  EXPECT_FALSE(world.IsEntityAlive(second));
  EXPECT_TRUE(world.IsEntityAlive(third));
}

TEST_F(StatesFrame, StateMadeAfterCleanupKeepsItsPredecessorUntilALaterEnter) {
  const Entity old = StateFactory::CreateState<GamePlayState>(world);
  Frame();
  Entity made = Engine::Ecs::NullEntity;
  // The late step comes after the clean-up, and StateEnter is removed at the end of the same
  // frame. No clean-up ever sees this state as entered, so old and new live side by side.
  late = [&](World& w) { made = StateFactory::CreateState<RoundFailedState>(w); };
  Frame();
  EXPECT_TRUE(world.IsEntityAlive(old)) << "the clean-up ran before the new state existed";
  Frame();
  EXPECT_TRUE(world.IsEntityAlive(old)) << "StateEnter was removed at the end of its frame";
  EXPECT_TRUE(world.IsEntityAlive(made));

  // A state entered between frames (a button) counts for the whole next run.
  const Entity fromButton = StateFactory::CreateState<NextLevelState>(world);
  // The next clean-up that does see an entered state removes all the older ones at once, here both
  // of them.
  Frame();
  EXPECT_FALSE(world.IsEntityAlive(old));
  EXPECT_FALSE(world.IsEntityAlive(made));
  EXPECT_TRUE(world.IsEntityAlive(fromButton));
}

TEST_F(StatesFrame, ZeroTimersTakeEffectInTheFrameOnlyWhenAddedBeforeTheirSystem) {
  struct Case {
    const char* Name;
    bool Destroy;  // DestroyTag, else WaitTimer
    // A pointer to the fixture's slot member, so that one loop can place the timer at different
    // points of the frame.
    std::function<void(World&)> StatesFrame::*Slot;
    bool DoneAfterFirstFrame;
  };
  const Case cases[] = {
      {"DestroyTag before", true, &StatesFrame::middle, true},
      {"DestroyTag after", true, &StatesFrame::betweenTimers, false},
      {"WaitTimer before", false, &StatesFrame::betweenTimers, true},
      {"WaitTimer after", false, &StatesFrame::late, false},
  };
  for (const Case& c : cases) {
    const Entity entity = world.NewEntity();
    world.GetPool<Keep>().Add(entity);
    this->*c.Slot = [&](World& w) {
      if (c.Destroy) {
        w.GetPool<DestroyTag>().Add(entity).DestroyTime = 0.0f;
      } else {
        w.GetPool<WaitTimer>().Add(entity).RemainingTime = 0.0f;
      }
    };
    auto done = [&] {
      // The two timers finish differently: DestroyTag takes the whole entity with it, while
      // WaitTimer only removes itself.
      return c.Destroy ? !world.IsEntityAlive(entity) : !world.GetPool<WaitTimer>().Has(entity);
    };
    Frame();
    EXPECT_EQ(done(), c.DoneAfterFirstFrame) << c.Name;
    // A timer added after its system had to wait for this second frame, even with nothing left to
    // count.
    Frame();
    EXPECT_TRUE(done()) << c.Name;
    if (!c.Destroy) {
      EXPECT_TRUE(world.IsEntityAlive(entity)) << c.Name << ": keeps its other components";
    }
    world.DelEntity(entity);
  }
}

// A delta of 0 must not move the timers however many frames pass. After that 0.5 falls to 0.3 and
// 0.1, and the third step of 0.2 takes it below zero, which ends both.
TEST_F(StatesFrame, TimersCountScaledTimeAndStandStillAtTimeScaleZero) {
  const Entity doomed = world.NewEntity();
  world.GetPool<DestroyTag>().Add(doomed).DestroyTime = 0.5f;
  const Entity waiting = world.NewEntity();  // nothing but the timer: gone with it
  world.GetPool<WaitTimer>().Add(waiting).RemainingTime = 0.5f;

  for (int i = 0; i < 100; ++i) Frame(0.0f);
  EXPECT_TRUE(world.IsEntityAlive(doomed));
  EXPECT_TRUE(world.IsEntityAlive(waiting));
  EXPECT_FLOAT_EQ(world.GetPool<DestroyTag>().Get(doomed).DestroyTime, 0.5f);

  Frame(0.2f);
  Frame(0.2f);
  EXPECT_TRUE(world.IsEntityAlive(doomed));
  // Compared with a tolerance because repeated subtraction of 0.2 leaves a rounding error.
  EXPECT_NEAR(world.GetPool<WaitTimer>().Get(waiting).RemainingTime, 0.1f, 1e-6f);
  Frame(0.2f);
  EXPECT_FALSE(world.IsEntityAlive(doomed));
  EXPECT_FALSE(world.IsEntityAlive(waiting));
}

}  // namespace

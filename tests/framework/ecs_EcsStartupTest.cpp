// The bootstrap: how the two groups are built from the provider lists, where one-frame
// components are removed, what the time service reads, and rebuilding on re-enable. Driven
// through real engine frames, since the groups run from the behaviour's Update and FixedUpdate.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/EcsStartup.h"
#include "framework/ecs/FixedTimeSystem.h"
#include "framework/ecs/ISystemsProvider.h"
#include "framework/ecs/OrvaneTimeSystem.h"
#include "framework/viewhub/OrvaneView.h"
#include "framework/viewhub/ViewElement.h"
#include "tests/framework/ecs_Scenario.h"
#include "tests/framework/ecs_TestSystems.h"

namespace {

using Engine::Ecs::Entity;
using Engine::Ecs::Systems;
using Engine::Ecs::World;
using FrameworkTests::StepSystem;
using Modules::Ecs::EcsStartup;

struct FrameSignal {};   // removed at the end of the frame
struct LevelSignal {};   // removed where its provider places the removal
// The rebuild test gives its entity this component so that it carries one of its own; as the
// signal tests show, an entity vanishes when its last component is removed.
struct Keep {};

// Checked at compile time: if EcsStartup stops meeting the content component concept, the file no
// longer builds, instead of a test failing at run time.
static_assert(Engine::Content::ContentComponent<EcsStartup>);

// A provider asset whose group is whatever the test builds.
class TestProvider : public Engine::Asset, public Modules::Ecs::ISystemsProvider {
 public:
  using Build = std::function<void(Systems& group, Systems& endFrame, Systems& mainSystems)>;
  // The asset name matters beyond display, because GetSystems names each group after it and the
  // order test reads those names back.
  TestProvider(std::string name, Build build) : _build(std::move(build)) { SetName(std::move(name)); }

  // Each call makes a new group and hands its ownership to the caller. The two pointers record
  // which groups were passed in; a provider that is listed twice keeps those of the later call.
  std::unique_ptr<Systems> GetSystems(World& world, Systems& endFrame, Systems& mainSystems) override {
    ++Calls;
    LastEndFrame = &endFrame;
    LastMainSystems = &mainSystems;
    auto group = std::make_unique<Systems>(world, GetName());
    // A provider without a callback yields an empty but named group. Calling an empty
    // std::function would throw, hence the test.
    if (_build) _build(*group, endFrame, mainSystems);
    return group;
  }

  int Calls = 0;
  // Not owned. The tests compare these two addresses and never follow them, since the groups
  // belong to the bootstrap and go when it is disabled.
  Systems* LastEndFrame = nullptr;
  Systems* LastMainSystems = nullptr;

 private:
  Build _build;
};

class Bootstrap : public ::testing::Test {
 protected:
  // The time scale is static engine state that outlives the scenario. Resetting it in the
  // destructor also covers a test that a failed ASSERT leaves early; without it, later tests would
  // start paused.
  ~Bootstrap() override { Engine::Time::SetTimeScale(1.0f); }

  // The reference stays valid while more providers are added: the vector may move its unique_ptrs
  // when it grows, but the assets they own stay where they are.
  TestProvider& Provider(std::string name, TestProvider::Build build = {}) {
    auto provider = std::make_unique<TestProvider>(std::move(name), std::move(build));
    TestProvider& result = *provider;
    _assets.push_back(std::move(provider));
    return result;
  }

  // The bootstrap object is made inactive so that the lists are in place before it enables.
  EcsStartup& Start(std::vector<Engine::Ref<Engine::Object>> main,
                    std::vector<Engine::Ref<Engine::Object>> fixed = {}) {
    Engine::GameObject& object = scenario.CreateObject("EcsStartup", false);
    auto& startup = object.AddComponent<EcsStartup>();
    startup.SetSystemProviders(std::move(main));
    startup.SetFixedUpdateSystemProviders(std::move(fixed));
    // Activation awakens and enables the behaviour, which builds both groups. By the time Start
    // returns, GetWorld, GetMainSystems and the providers' recorded calls can be read without
    // running a frame.
    object.SetActive(true);
    return startup;
  }

  // Counts of a component seen by a probe at its place, one entry per frame.
  static std::unique_ptr<StepSystem> Probe(std::vector<int>& seen, std::function<int(World&)> count) {
    // The system keeps a reference to the vector but its own copy of the counter. The vector must
    // therefore outlive every frame that is run, while the function passed in may be a temporary.
    return std::make_unique<StepSystem>([&seen, count](World& w) { seen.push_back(count(w)); });
  }

  // Declared before _assets, so it is destroyed after them: the providers are released while the
  // runtime still exists.
  FrameworkTests::Scenario scenario;

 private:
  std::vector<std::unique_ptr<Engine::Object>> _assets;
};

// Its signature fits the counter that Probe expects, so CountOf<FrameSignal> can be passed by
// name.
template <class T>
int CountOf(World& world) {
  return world.GetPool<T>().Count();
}

TEST_F(Bootstrap, EmptyListKeepsOnlyTimeAndEndFrame) {
  EcsStartup& startup = Start({});
  const auto& main = startup.GetMainSystems()->GetAllSystems();
  ASSERT_EQ(main.size(), 2u);
  EXPECT_NE(dynamic_cast<Modules::Ecs::OrvaneTimeSystem*>(main[0]), nullptr);
  // An ASSERT, because the next line dereferences the result of the same cast.
  ASSERT_NE(dynamic_cast<Systems*>(main[1]), nullptr);
  EXPECT_EQ(dynamic_cast<Systems*>(main[1])->GetName(), "EndFrame");

  const auto& fixed = startup.GetFixedUpdateSystems()->GetAllSystems();
  EXPECT_EQ(startup.GetFixedUpdateSystems()->GetName(), "FixedUpdateSystems");
  ASSERT_EQ(fixed.size(), 2u);
  EXPECT_NE(dynamic_cast<Modules::Ecs::FixedTimeSystem*>(fixed[0]), nullptr);
  EXPECT_EQ(dynamic_cast<Systems*>(fixed[1])->GetName(), "FixedUpdateEndFrame");

  scenario.Frame(3);
  EXPECT_GT(startup.GetTimeService()->Time, 0.0f) << "the game keeps time";
}

TEST_F(Bootstrap, ProvidersBuildInListOrderWithTheirListsGroups) {
  TestProvider& a = Provider("A");
  TestProvider& b = Provider("B");
  TestProvider& fixed = Provider("F");
  // A plain asset placed mid-list shows that an entry without the provider interface is skipped
  // and does not end the loop: B and the second A still get their groups.
  auto notAProvider = std::make_unique<Engine::Asset>();
  EcsStartup& startup = Start({&a, notAProvider.get(), &b, &a}, {&fixed});

  std::vector<std::string> names;
  for (Engine::Ecs::ISystem* system : startup.GetMainSystems()->GetAllSystems()) {
    auto* group = dynamic_cast<Systems*>(system);
    names.push_back(group != nullptr ? group->GetName() : "time");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"time", "A", "B", "A", "EndFrame"}));
  EXPECT_EQ(a.Calls, 2) << "an entry listed twice contributes two groups";
  EXPECT_EQ(a.LastMainSystems, startup.GetMainSystems());
  // The group offered to providers for end-of-frame removals is the very one that ends up last. It
  // has to exist before the first provider is called, yet run after all their groups.
  EXPECT_EQ(a.LastEndFrame, startup.GetMainSystems()->GetAllSystems().back());
  EXPECT_EQ(fixed.LastMainSystems, startup.GetFixedUpdateSystems());
  EXPECT_EQ(fixed.LastEndFrame, startup.GetFixedUpdateSystems()->GetAllSystems().back());
  // The fixed time system, F's group and the end-of-frame group.
  ASSERT_EQ(startup.GetFixedUpdateSystems()->GetAllSystems().size(), 3u);
}

TEST_F(Bootstrap, EndFrameRemovalIsSeenAfterItsMakerOnly) {
  std::vector<int> before, after, laterGroup;
  bool make = false;
  TestProvider& game = Provider("Game", [&](Systems& group, Systems& endFrame, Systems&) {
    group.Add(Probe(before, CountOf<FrameSignal>));
    // Makes one signal per raised flag. The flag is captured by reference and read when the system
    // runs, so the test can raise it after the groups are built.
    group.Add(std::make_unique<StepSystem>([&](World& w) {
      if (make) w.GetPool<FrameSignal>().Add(w.NewEntity());
      make = false;
    }));
    group.Add(Probe(after, CountOf<FrameSignal>));
    // Registered from the first provider, yet it takes effect after Later's group, because the
    // end-of-frame group runs last. A removal added to Game's own group would hide the signal from
    // Later.
    endFrame.DelHere<FrameSignal>();
  });
  TestProvider& later = Provider("Later", [&](Systems& group, Systems&, Systems&) {
    group.Add(Probe(laterGroup, CountOf<FrameSignal>));
  });
  EcsStartup& startup = Start({&game, &later});

  // Frame one: before counts 0, the signal is made, after and laterGroup count 1, then the
  // end-of-frame group removes it. Frame two counts 0 everywhere.
  make = true;
  scenario.Frame(2);
  EXPECT_EQ(before, (std::vector<int>{0, 0}));
  EXPECT_EQ(after, (std::vector<int>{1, 0}));
  EXPECT_EQ(laterGroup, (std::vector<int>{1, 0}));
  std::vector<Entity> live;
  EXPECT_EQ(startup.GetWorld()->GetAllEntities(live), 0) << "the signal's entity vanished with it";

  // Made between frames (a callback): the whole next run sees it, then it is gone.
  startup.GetWorld()->GetPool<FrameSignal>().Add(startup.GetWorld()->NewEntity());
  scenario.Frame(2);
  EXPECT_EQ(before, (std::vector<int>{0, 0, 1, 0}));
  EXPECT_EQ(laterGroup, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(Bootstrap, RemovalInsideAGroupLetsEverySystemSeeTheSignalOnce) {
  std::vector<int> early, inside, late;
  bool make = false;
  TestProvider& first = Provider("Early", [&](Systems& group, Systems&, Systems&) {
    group.Add(Probe(early, CountOf<LevelSignal>));
  });
  TestProvider& spawner = Provider("LevelSpawner", [&](Systems& group, Systems&, Systems&) {
    // Standing ahead of the maker, the removal leaves a new signal alive until this point of the
    // next frame. Placed behind the maker, it would take the signal away before Late ever saw it.
    group.DelHere<LevelSignal>();
    group.Add(Probe(inside, CountOf<LevelSignal>));
    group.Add(std::make_unique<StepSystem>([&](World& w) {
      if (make) w.GetPool<LevelSignal>().Add(w.NewEntity());
      make = false;
    }));
  });
  TestProvider& last = Provider("Late", [&](Systems& group, Systems&, Systems&) {
    group.Add(Probe(late, CountOf<LevelSignal>));
  });
  Start({&first, &spawner, &last});

  // Late counts the signal in frame one, after it is made. Early counts it in frame two, just
  // before the removal. The inside probe, between removal and maker, reads 0 each time.
  make = true;
  scenario.Frame(3);
  EXPECT_EQ(early, (std::vector<int>{0, 1, 0})) << "still there for the groups before the spawner next frame";
  EXPECT_EQ(inside, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(late, (std::vector<int>{1, 0, 0}));
}

TEST_F(Bootstrap, PausedTimeReadsZeroDeltaAndKeepsTheFixedStep) {
  FrameworkTests::TimeProbe* mainProbe = nullptr;
  FrameworkTests::TimeProbe* fixedProbe = nullptr;
  TestProvider& game = Provider("Game", [&](Systems& group, Systems&, Systems&) {
    mainProbe = &group.Add<FrameworkTests::TimeProbe>();
  });
  TestProvider& physics = Provider("Physics", [&](Systems& group, Systems&, Systems&) {
    fixedProbe = &group.Add<FrameworkTests::TimeProbe>();
  });
  EcsStartup& startup = Start({&game}, {&physics});
  scenario.Frame(5);
  ASSERT_EQ(mainProbe->Time, startup.GetTimeService());
  ASSERT_EQ(fixedProbe->Time, startup.GetTimeService()) << "one service shared by both groups";
  // Compared with a tolerance, since the delta may carry float rounding.
  EXPECT_NEAR(mainProbe->Seen.DeltaTime, FrameworkTests::Scenario::FrameDelta, 1e-6f);
  EXPECT_FLOAT_EQ(fixedProbe->Seen.FixedDeltaTime, Engine::Time::FixedDeltaTime());
  const float fixedStep = Engine::Time::FixedDeltaTime();
  const int fixedRuns = fixedProbe->Runs;
  const float timeAtPause = startup.GetTimeService()->Time;

  // At scale zero the main group still runs and reads a zero delta, while no fixed step falls due,
  // so the run count of the fixed probe must stand still.
  Engine::Time::SetTimeScale(0.0f);
  Engine::Time::SetFixedDeltaTime(0.05f);  // no fixed step runs to copy it
  scenario.Frame(5);
  EXPECT_EQ(mainProbe->Seen.DeltaTime, 0.0f);
  // The engine's step is 0.05 by now, but the service still holds the earlier value, because it is
  // the fixed group's run that copies it.
  EXPECT_FLOAT_EQ(mainProbe->Seen.FixedDeltaTime, fixedStep);
  EXPECT_FLOAT_EQ(mainProbe->Seen.Time, timeAtPause);
  EXPECT_EQ(fixedProbe->Runs, fixedRuns);
  // The fixed step is static engine state too, and the fixture's destructor restores only the time
  // scale.
  Engine::Time::SetFixedDeltaTime(fixedStep);
}

TEST_F(Bootstrap, DisableThenEnableRebuildsEverything) {
  int destroyed = 0;
  TestProvider& game = Provider("Game", [&](Systems& group, Systems&, Systems&) {
    struct CountsDestroy : Engine::Ecs::ISystem {
      // Holds the address of the test's local counter. That is sound because the last teardown
      // happens inside the test body, while the counter still exists.
      explicit CountsDestroy(int& n) : Count(&n) {}
      void Destroy(Systems&) override { ++*Count; }
      int* Count;
    };
    group.Add<CountsDestroy>(destroyed);
  });
  EcsStartup& startup = Start({&game});
  World* firstWorld = startup.GetWorld();
  Engine::GameObject& view = scenario.CreateObject("view");
  const Entity entity = firstWorld->NewEntity();
  firstWorld->GetPool<Keep>().Add(entity);
  view.AddComponent<Modules::ViewHub::ViewElement>().Spawn(entity, *firstWorld);
  // The reference turns false once its object is destroyed, so it can be tested after the view is
  // gone, when a plain pointer could not.
  Engine::Ref<Engine::GameObject> viewRef = &view;
  scenario.Frame();

  startup.SetEnabled(false);
  EXPECT_EQ(startup.GetWorld(), nullptr);
  EXPECT_EQ(startup.GetMainSystems(), nullptr);
  // Disabling tears the groups down at once, with no frame in between; the view object is checked
  // only after a further frame.
  EXPECT_EQ(destroyed, 1);
  scenario.Frame();
  EXPECT_FALSE(viewRef) << "view objects go with the world";

  startup.SetEnabled(true);
  EXPECT_EQ(game.Calls, 2);
  ASSERT_NE(startup.GetWorld(), nullptr);
  std::vector<Entity> live;
  // The second world starts empty: the entity made in the first one is not carried over.
  EXPECT_EQ(startup.GetWorld()->GetAllEntities(live), 0);
  scenario.Frame();

  // Destroying the object after a disable tears down once only.
  startup.SetEnabled(false);
  // The groups are already gone here, so the count must stay at 2, one for each of the two
  // disables.
  Engine::Destroy(startup.GetGameObject());
  scenario.Frame();
  EXPECT_EQ(destroyed, 2);
}

}  // namespace

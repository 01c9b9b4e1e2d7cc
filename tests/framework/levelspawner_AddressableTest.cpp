// Addressable level loading through the real bootstrap: when requests are handled, who sees the
// announcement, how long the loading view stays, and how the next level replaces the previous.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "framework/levelspawner/AddressableLevelSpawner.h"
#include "framework/levelspawner/Components.h"
#include "framework/levelspawner/LevelsCollection.h"
#include "framework/levelspawner/SpawnedLevelCleanupSystem.h"
#include "framework/viewhub/OrvaneView.h"
#include "tests/framework/levelspawner_Fixture.h"

namespace {

using namespace Modules::LevelSpawner;
using Engine::Ecs::Entity;
using Engine::Ecs::Systems;
using Engine::Ecs::World;
using LevelTests::Step;
using Modules::ViewHub::OrvaneView;

class AddressableLevels : public LevelTests::LevelScenario {
 protected:
  AddressableLevels() {
    // The number counts active templates. The addressable loader also makes an entity for the
    // copy's root, so levels/a gives 3 level entities and levels/b gives 4.
    RegisterLevelTemplate("levels/a", 2);
    RegisterLevelTemplate("levels/b", 3);
    // The last address is listed but has no template registered, so requesting index 2 makes a
    // load that fails.
    levels.Levels = {"levels/a", "levels/b", "levels/missing"};
  }

  // Starts with the level loader between two probe groups that run the given steps.
  World& StartWith(std::vector<Step> before, std::vector<Step> after, LevelLoadingView* view = nullptr) {
    // The view may be null, in which case the loader runs without one.
    LevelSpawnerProvider& spawner = MakeSpawner();
    spawner.SetLevels(&levels);
    spawner.SetLevelLoadingView(view);
    return StartBetween(spawner, std::move(before), std::move(after));
  }

  // Frames until the level requested now stands; the number of frames it took.
  int FramesUntilSpawned(World& world, int limit = 60) {
    // A frame runs before the first comparison, so a new request has already marked the old level.
    // From then on the old asset counts on both sides, 1 against 1, until the new one stands and
    // the old one is gone, 1 against 0. Without that frame the old level would pass for the new
    // one.
    for (int frame = 1; frame <= limit; ++frame) {
      scenario.Frame();
      if (Count<AddressableLevelAsset, AssetSpawnedTag>(world) > Count<AddressableLevelAsset, CleanEntityTag>(world)) {
        return frame;
      }
    }
    return -1;
  }

  LevelsCollection& levels = MakeAsset<LevelsCollection>();
};

TEST_F(AddressableLevels, ARequestBeforeTheSpawnerIsHandledInItsFrameOneAfterItInTheNext) {
  bool early = false, late = false;
  std::vector<int> loadsSeenAfter;
  World& world = StartWith({[&](World& w) {
                             // The flag makes the step act once, in the next frame after the test
                             // sets it.
                             if (early) Request(w, 0);
                             early = false;
                           }},
                           {[&](World& w) { loadsSeenAfter.push_back(Count<AddressableLevelAsset>(w)); },
                            [&](World& w) {
                              // This step comes after the counting one, and both run behind the
                              // loader, so the request has to survive until the next frame.
                              if (late) Request(w, 1);
                              late = false;
                            }});
  early = true;
  scenario.Frame();
  EXPECT_EQ(loadsSeenAfter.back(), 1);
  EXPECT_EQ(Count<SpawnLevelSignal>(world), 0) << "removed right after the spawner";

  late = true;
  scenario.Frame();
  // The signal outlives its frame because its removal has already run by the time the request is
  // made.
  EXPECT_EQ(loadsSeenAfter.back(), 1) << "made after the spawner: still waiting";
  EXPECT_EQ(Count<SpawnLevelSignal>(world), 1);
  scenario.Frame();
  // Two, because the first load stays alive while the second one is in progress.
  EXPECT_EQ(loadsSeenAfter.back(), 2);
  EXPECT_EQ(Count<SpawnLevelSignal>(world), 0);
}

TEST_F(AddressableLevels, EveryGroupSeesTheAnnouncementOnce) {
  std::vector<int> before, after;
  World& world = StartWith({[&](World& w) { before.push_back(Count<LevelSpawnedSignal>(w)); }},
                           {[&](World& w) { after.push_back(Count<LevelSpawnedSignal>(w)); }});
  Request(world, 0);
  const int frames = FramesUntilSpawned(world);
  ASSERT_GT(frames, 0);
  // The extra frames let the earlier group see the announcement and would reveal one that lingers
  // or repeats.
  scenario.Frame(3);

  int beforeTotal = 0, afterTotal = 0;
  for (int seen : before) beforeTotal += seen;
  for (int seen : after) afterTotal += seen;
  EXPECT_EQ(beforeTotal, 1);
  EXPECT_EQ(afterTotal, 1);
  // Both probes add one entry per frame, so an index means the same frame in both lists. If
  // nothing was found, the index is the size of the list and the next check stops the test before
  // the access.
  const auto spawnFrame = static_cast<std::size_t>(std::find(after.begin(), after.end(), 1) - after.begin());
  ASSERT_LT(spawnFrame + 1, before.size());
  EXPECT_EQ(before[spawnFrame + 1], 1) << "the groups before the loader see it in the next frame";
  EXPECT_EQ(Count<LevelSpawnedSignal>(world), 0);
}

// The load itself is done within a few frames, yet the level waits out the loading time while the
// progress rises with time.
TEST_F(AddressableLevels, TheLevelStandsNoSoonerThanTheLoadingTimeAndLinksItsTemplates) {
  LevelTests::RecordingLoadingView& view = MakeView();
  World& world = StartWith({}, {}, &view);
  Request(world, 0);
  scenario.Frame();
  // The clock starts after the frame that took the request, the same frame in which the view was
  // shown.
  const float requestedAt = Engine::Time::Time();
  EXPECT_EQ(view.Shows, 1);
  ASSERT_GT(FramesUntilSpawned(world), 0);

  const float waited = Engine::Time::Time() - requestedAt;
  EXPECT_GT(waited, AddressableLevelSpawner::MinimumLoadingTime);
  // The level has to stand in the first frame past the loading time. The extra half frame leaves
  // room for rounding in the summed frame times.
  EXPECT_LE(waited, AddressableLevelSpawner::MinimumLoadingTime + 1.5f * FrameworkTests::Scenario::FrameDelta);
  ASSERT_GT(view.Progress.size(), 10u);
  EXPECT_LE(view.Progress.front(), 1.0f / (3.0f * Engine::Assets::Addressables::LoadFrames));
  // The progress may pause but must not fall back.
  EXPECT_TRUE(std::is_sorted(view.Progress.begin(), view.Progress.end()));
  EXPECT_LE(view.Progress.back(), 1.0f);
  EXPECT_GT(view.Progress.back(), 0.9f);
  EXPECT_EQ(view.Hides, 0) << "the addressable loader never hides the view";

  // The copy's root and the two active templates; the inactive one stays a template.
  EXPECT_EQ(Count<LevelEntityTag>(world), 3);
  EXPECT_EQ((Count<LevelEntityTag, OrvaneView>(world)), 3);
  // No level stood before, so nothing may be marked for removal.
  EXPECT_EQ((Count<LevelEntityTag, CleanEntityTag>(world)), 0);
  const Entity asset = world.Filter<AddressableLevelAsset>().End().At(0);
  EXPECT_EQ(world.GetPool<AddressableLevelAsset>().Get(asset).TargetAddres, "levels/a");
}

TEST_F(AddressableLevels, ThePreviousLevelGoesInTheFrameTheNextOneStands) {
  bool tagLate = false;
  Entity lateEntity = Engine::Ecs::NullEntity;
  std::vector<int> oldLevelSeenAfter;
  World& world = StartWith({}, {[&](World& w) { oldLevelSeenAfter.push_back(Count<LevelEntityTag, CleanEntityTag>(w)); },
                               [&](World& w) {
                                 // Stays idle until the test sets the flag, then tags a single
                                 // entity.
                                 if (!tagLate) return;
                                 lateEntity = w.NewEntity();
                                 w.GetPool<LevelEntityTag>().Add(lateEntity);
                                 tagLate = false;
                               }});
  Request(world, 0);
  ASSERT_GT(FramesUntilSpawned(world), 0);
  const Engine::Ecs::Filter& levelEntities = world.Filter<LevelEntityTag>().End();
  std::vector<Engine::Ref<Engine::GameObject>> oldObjects;
  // Weak evidence would be a missing entity alone, so the objects are remembered too and checked
  // for destruction at the end.
  for (const Entity e : levelEntities) oldObjects.emplace_back(world.GetPool<OrvaneView>().Get(e).EngineObject);
  // A copy, because the component holding the handle is removed with the old level. The copy must
  // turn invalid once the load is released.
  const Engine::Assets::AsyncOperationHandle oldHandle =
      world.GetPool<AddressableLevelAsset>().Get(world.Filter<AddressableLevelAsset>().End().At(0)).Handle;

  Request(world, 1);
  tagLate = true;  // tagged after the spawner took the request: belongs to the coming level
  // In this frame the spawner marks the 3 entities of levels/a first and the probe tags the late
  // one afterwards, so the late one stays unmarked. An entity made while the next level loads
  // therefore belongs to that next level.
  scenario.Frame();
  EXPECT_EQ((Count<LevelEntityTag, CleanEntityTag>(world)), 3) << "marked, and still standing while the next one loads";
  EXPECT_EQ((Count<AddressableLevelAsset, CleanEntityTag>(world)), 1);
  oldLevelSeenAfter.clear();
  ASSERT_GT(FramesUntilSpawned(world), 0);

  // The probe runs behind the loader's group in the same frame, so the cleanup must already have
  // finished there.
  EXPECT_EQ(oldLevelSeenAfter.back(), 0) << "gone within the arrival frame";
  EXPECT_EQ(Count<LevelEntityTag>(world), 4 + 1) << "the new level's root and three templates, and the late entity";
  EXPECT_TRUE(world.IsEntityAlive(lateEntity));
  EXPECT_EQ(Count<AddressableLevelAsset>(world), 1);
  EXPECT_FALSE(oldHandle.IsValid()) << "the previous level's load was released";
  for (const auto& object : oldObjects) EXPECT_FALSE(object) << "the previous level's objects are destroyed";
}

TEST_F(AddressableLevels, OfTwoRequestsInOneFrameOnlyTheLastIsLoaded) {
  World& world = StartWith({}, {});  // and no loading view
  // The lower index comes second, so picking the highest index or the first request would both
  // give the wrong level.
  Request(world, 1);
  Request(world, 0);
  scenario.Frame();
  ASSERT_EQ(Count<AddressableLevelAsset>(world), 1);
  const Entity asset = world.Filter<AddressableLevelAsset>().End().At(0);
  EXPECT_EQ(world.GetPool<AddressableLevelAsset>().Get(asset).TargetAddres, "levels/a");
  ASSERT_GT(FramesUntilSpawned(world), 0);
  // Three entities are the root and two templates of levels/a; levels/b would have given four.
  EXPECT_EQ(Count<LevelEntityTag>(world), 3);
}

TEST_F(AddressableLevels, AFailedLoadReportsEveryFrameAndNeverStands) {
  std::vector<std::string> errors;
  // Replaces the global log sink, with a lambda that refers to the local list. The old sink is put
  // back before the checks, while the list still exists.
  auto previous = Engine::Log::SetSink([&](Engine::Log::Level level, std::string_view message) {
    if (level == Engine::Log::Level::Error) errors.emplace_back(message);
  });
  LevelTests::RecordingLoadingView& view = MakeView();
  World& world = StartWith({}, {}, &view);
  Request(world, 2);
  scenario.Frame(30);
  Engine::Log::SetSink(previous);

  EXPECT_EQ(Count<AssetSpawnedTag>(world), 0);
  EXPECT_EQ(Count<LevelEntityTag>(world), 0);
  int loaderErrors = 0;
  for (const std::string& error : errors) {
    // Only the spawner's own message counts, because other code may log errors for the same failed
    // load.
    if (error.find("Addresables load operation failed <color=red>FailedAdress: levels/missing</color>\nLOOK AT: ") !=
        std::string::npos) {
      ++loaderErrors;
    }
  }
  // The failure shows only after the load's own frames have passed, and from then on each of the
  // remaining frames reports it once.
  EXPECT_EQ(loaderErrors, 30 - Engine::Assets::Addressables::LoadFrames);
  EXPECT_EQ(view.Hides, 0);
}

// The loader's group in run order, and its loading view handed to systems of other groups.
TEST_F(AddressableLevels, TheGroupPlacesTheRemovalsAroundTheSpawnerAndSharesTheView) {
  // Stands for a system of another group that wants the loading view; the pointer stays null
  // unless the injector knows one.
  struct ViewProbe : Engine::Ecs::ISystem {
    void Inject(Engine::Ecs::Injector& injector) override { injector.Fill(View); }
    LevelLoadingView* View = nullptr;
  };
  struct ProbeProvider : Engine::Asset, Modules::Ecs::ISystemsProvider {
    std::unique_ptr<Systems> GetSystems(World& w, Systems& /*endFrame*/, Systems& /*mainSystems*/) override {
      auto group = std::make_unique<Systems>(w, "Other");
      // The group owns the probe. The provider keeps only a plain pointer, set when the bootstrap
      // asks for the systems.
      Probe = &group->Add<ViewProbe>();
      return group;
    }
    ViewProbe* Probe = nullptr;
  };
  LevelTests::RecordingLoadingView& view = MakeView();
  LevelSpawnerProvider& spawner = MakeSpawner();
  spawner.SetLevels(&levels);
  spawner.SetLevelLoadingView(&view);
  auto& other = MakeAsset<ProbeProvider>();
  Start({&spawner, &other});

  const auto& main = Startup().GetMainSystems()->GetAllSystems();
  // The two providers make up two of the four groups. The loader's is second, as one group runs
  // before it.
  ASSERT_EQ(main.size(), 4u);
  auto* group = dynamic_cast<Systems*>(main[1]);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetName(), "LevelSpawner");
  const auto& members = group->GetAllSystems();
  // Old announcements are removed just before the spawner, so a new one lives until the loader's
  // next run and groups on both sides can see it. Requests are removed just after the spawner,
  // once it has read them. The cleanup comes last, so the old level goes in the frame in which the
  // spawner puts up the new one.
  ASSERT_EQ(members.size(), 4u);
  EXPECT_NE(dynamic_cast<Engine::Ecs::DelHereSystem<LevelSpawnedSignal>*>(members[0]), nullptr);
  EXPECT_NE(dynamic_cast<AddressableLevelSpawner*>(members[1]), nullptr);
  EXPECT_NE(dynamic_cast<Engine::Ecs::DelHereSystem<SpawnLevelSignal>*>(members[2]), nullptr);
  EXPECT_NE(dynamic_cast<SpawnedLevelCleanupSystem*>(members[3]), nullptr);
  ASSERT_NE(other.Probe, nullptr);
  // The view was given to the loader's provider only, so the other group can have received it only
  // through injection.
  EXPECT_EQ(other.Probe->View, &view);
}

}  // namespace

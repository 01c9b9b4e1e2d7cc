// Additive level scenes: the wait before the old level is cleared, the unload of the last level
// scene, the additive load and the linking of the new scene's entity templates.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/levelspawner/AdditiveSceneLoadSpawner.h"
#include "framework/levelspawner/AdditiveSceneModeSpawnConfig.h"
#include "framework/levelspawner/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "tests/framework/levelspawner_Fixture.h"

namespace {

using namespace Modules::LevelSpawner;
using Engine::Ecs::World;
using Engine::SceneManager;

// The scene manager returns null for a scene that is not loaded, so this also turns false again
// after an unload.
bool IsLoaded(const std::string& name) { return SceneManager::GetSceneByName(name) != nullptr; }

class AdditiveLevels : public LevelTests::LevelScenario {
 protected:
  // The last argument is the number of active templates, which the tests later count as level
  // entities. The two scenes differ in it, so a count also tells which level stands.
  AdditiveLevels() {
    RegisterLevelScene(21, "LevelA", 2);
    RegisterLevelScene(22, "LevelB", 3);
    // Requests pick a scene by its index in this list: 0 is LevelA, 1 is LevelB.
    config.SceneNames = {"LevelA", "LevelB"};
  }

  // Mode, config and view are set before the start, because the provider builds its systems during
  // it. The steps in `after` run behind the loader and so see what it did in the same frame.
  World& StartAdditive(std::vector<LevelTests::Step> after = {}) {
    LevelSpawnerProvider& spawner = MakeSpawner();
    spawner.SetSpawnerMode(LevelSpawnerMode::sceneAdditive);
    spawner.SetAdditiveSceneSpawnerConfig(&config);
    spawner.SetLevelLoadingView(&view);
    World& world = StartBetween(spawner, {}, std::move(after));
    // Index 2 is the loader's group, since the probe group added by StartBetween comes before it.
    // Within the group the spawner is second, after the removal of old announcements. A wrong
    // group throws here, while a wrong member leaves a null pointer.
    const auto& group = dynamic_cast<Engine::Ecs::Systems&>(*Startup().GetMainSystems()->GetAllSystems()[2]);
    spawnerSystem = dynamic_cast<AdditiveSceneLoadSpawner*>(group.GetAllSystems()[1]);
    return world;
  }

  // Frames until a level announcement is seen after the loader; -1 past the limit.
  int FramesUntilAnnounced(std::vector<int>& announcements, int limit = 60) {
    // A probe step has to append the announcement count to the list in each frame, so the last
    // element belongs to the frame just run. Older entries do no harm.
    for (int frame = 1; frame <= limit; ++frame) {
      scenario.Frame();
      if (!announcements.empty() && announcements.back() > 0) return frame;
    }
    return -1;
  }

  // Initialised before the constructor's body runs, which is why the body can already fill in the
  // scene names.
  AdditiveSceneModeSpawnConfig& config = MakeAsset<AdditiveSceneModeSpawnConfig>();
  LevelTests::RecordingLoadingView& view = MakeView();
  AdditiveSceneLoadSpawner* spawnerSystem = nullptr;
};

TEST_F(AdditiveLevels, TheFirstLevelGoesFromTheWaitStraightToLoading) {
  std::vector<int> announced;
  World& world = StartAdditive({[&](World& w) { announced.push_back(Count<LevelSpawnedSignal>(w)); }});
  ASSERT_NE(spawnerSystem, nullptr);
  Request(world, 0);
  scenario.Frame();
  EXPECT_EQ(view.Shows, 1);
  // Taken after the frame that handled the request, so the wait is measured from the moment the
  // switch began.
  const float requestedAt = Engine::Time::Time();

  bool sawUnload = false;
  float clearedAt = -1.0f;
  for (int frame = 0; frame < 60; ++frame) {
    scenario.Frame();
    if (Count<AdditiveSceneLoadOperation>(world) == 0) break;
    // Looked up again in each pass, because the entity disappears once the switch is over. The
    // check above ends the loop in that frame, so the last recorded announcement is the level's
    // own.
    const auto& op = world.GetPool<AdditiveSceneLoadOperation>().Get(world.Filter<AdditiveSceneLoadOperation>().End().At(0));
    if (op.EntitiesCleared && clearedAt < 0.0f) clearedAt = Engine::Time::Time();
    if (op.EntitiesCleared && !op.IsPrevSceneUnloaded) sawUnload = true;
  }
  EXPECT_FALSE(sawUnload) << "no level scene to unload yet";
  // Had the clearing not been seen, clearedAt would still be -1 and the difference negative, so
  // this fails in that case too.
  EXPECT_GT(clearedAt - requestedAt, AdditiveSceneLoadSpawner::ClearDelay);
  EXPECT_TRUE(IsLoaded("LevelA"));
  EXPECT_EQ(announced.back(), 1);
  EXPECT_EQ(spawnerSystem->GetLastLoadedScene(), "LevelA");
  EXPECT_EQ((Count<LevelEntityTag, Modules::ViewHub::OrvaneView>(world)), 2) << "the active templates only";
  EXPECT_EQ(view.Hides, 1);
  for (const float p : view.Progress) {
    EXPECT_GE(p, 0.0f);
    EXPECT_LE(p, 1.0f);
  }
  EXPECT_TRUE(std::is_sorted(view.Progress.begin(), view.Progress.end()));
  // Without a switch mode set, the game scene stays the active one although the level is loaded.
  EXPECT_EQ(&SceneManager::GetActiveScene(), SceneManager::GetSceneByName("FrameworkScenario"));
}

TEST_F(AdditiveLevels, TheNextLevelClearsTheOldEntitiesThenSwapsTheScenes) {
  config.SwitchMode = SceneSwitchMode::SetLevelSceneAsActive;
  std::vector<int> announced;
  World& world = StartAdditive({[&](World& w) { announced.push_back(Count<LevelSpawnedSignal>(w)); }});
  Request(world, 0);
  ASSERT_GT(FramesUntilAnnounced(announced), 0);
  EXPECT_EQ(&SceneManager::GetActiveScene(), SceneManager::GetSceneByName("LevelA"));
  // These references turn false once their object is destroyed, which makes them usable after the
  // old scene has gone. They are collected before the second request, while the entities still
  // exist.
  std::vector<Engine::Ref<Engine::GameObject>> oldObjects;
  for (const auto e : world.Filter<LevelEntityTag>().End()) {
    oldObjects.emplace_back(world.GetPool<Modules::ViewHub::OrvaneView>().Get(e).EngineObject);
  }
  ASSERT_EQ(oldObjects.size(), 2u);

  Request(world, 1);
  scenario.Frame();
  const float requestedAt = Engine::Time::Time();
  while (Count<LevelEntityTag>(world) > 0) scenario.Frame();
  EXPECT_GT(Engine::Time::Time() - requestedAt, AdditiveSceneLoadSpawner::ClearDelay);
  EXPECT_TRUE(IsLoaded("LevelA")) << "entities go first, the scene after";
  EXPECT_EQ(&SceneManager::GetActiveScene(), SceneManager::GetSceneByName("FrameworkScenario"))
      << "the game scene is active again while the scenes swap";

  int frames = 0;
  // Drops the first level's entries, so the loop below can end only on a new announcement.
  announced.clear();
  while (announced.empty() || announced.back() == 0) {
    scenario.Frame();
    // Bounds the loop: a switch that hangs fails the test instead of blocking it.
    ASSERT_LT(++frames, 60);
  }
  EXPECT_GE(frames, 3) << "one state step per frame";
  EXPECT_FALSE(IsLoaded("LevelA"));
  EXPECT_TRUE(IsLoaded("LevelB"));
  EXPECT_EQ(Count<LevelEntityTag>(world), 3);
  for (const auto& object : oldObjects) EXPECT_FALSE(object);
  EXPECT_EQ(&SceneManager::GetActiveScene(), SceneManager::GetSceneByName("LevelB"));
  EXPECT_EQ(view.Hides, 2);
}

// Both operations live side by side, in the order of the requests. The addressable loader differs:
// there only the last request of a frame counts.
TEST_F(AdditiveLevels, EveryRequestStartsItsOwnSwitch) {
  World& world = StartAdditive();
  Request(world, 0);
  Request(world, 1);
  scenario.Frame();
  ASSERT_EQ(Count<AdditiveSceneLoadOperation>(world), 2);
  std::vector<std::string> targets;
  for (const auto e : world.Filter<AdditiveSceneLoadOperation>().End()) {
    targets.push_back(world.GetPool<AdditiveSceneLoadOperation>().Get(e).TargetSceneName);
  }
  EXPECT_EQ(targets, (std::vector<std::string>{"LevelA", "LevelB"}));
  EXPECT_EQ(view.Shows, 2);
}

// A name the build does not hold: the engine refuses the load, and no level is announced (nor are
// the templates of whatever scene was loaded last spawned again). The next request loads normally.
TEST_F(AdditiveLevels, AnUnknownSceneIsAFailureAndAnnouncesNoLevel) {
  // The unknown name sits between two valid ones, so the same run covers a loaded level, the
  // failure and the recovery.
  config.SceneNames = {"LevelA", "NoSuchLevel", "LevelB"};
  std::vector<int> announced;
  World& world = StartAdditive({[&](World& w) { announced.push_back(Count<LevelSpawnedSignal>(w)); }});
  Request(world, 0);
  ASSERT_GT(FramesUntilAnnounced(announced), 0);
  // Counted from here, so errors logged earlier do not matter.
  const int errorsBefore = Engine::Log::ErrorCount();

  Request(world, 1);
  announced.clear();
  // This runs the full 60 frames, long enough for the wait, the unload and the refused load. The
  // checks below thus also show that the failure is reported once and not in each frame.
  EXPECT_EQ(FramesUntilAnnounced(announced), -1) << "a level that never arrived is not announced";
  EXPECT_EQ(Count<AdditiveSceneLoadOperation>(world), 0) << "the failed switch is over";
  EXPECT_EQ(Count<LevelEntityTag>(world), 0) << "the old level is gone and nothing took its place";
  EXPECT_FALSE(IsLoaded("LevelA"));
  EXPECT_EQ(spawnerSystem->GetLastLoadedScene(), "");
  EXPECT_EQ(view.Hides, 1) << "the loading view stays over the missing level";
  EXPECT_EQ(Engine::Log::ErrorCount() - errorsBefore, 2) << "the engine's refusal and the spawner's failure";

  // The failure must leave nothing behind that blocks the next switch.
  Request(world, 2);
  ASSERT_GT(FramesUntilAnnounced(announced), 0);
  EXPECT_TRUE(IsLoaded("LevelB"));
  EXPECT_EQ(Count<LevelEntityTag>(world), 3);
}

}  // namespace

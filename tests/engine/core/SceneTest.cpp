// Scene loading: deferred to the next frame, single loads keep DontDestroyOnLoad objects,
// additive loads and unloads, and async progress.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::Ref;
using Engine::SceneManager;

// Asks the scene manager for loads and unloads, then steps frames to see when they take effect.
// Each test starts with two registered builders, index 0 for Boot and 1 for Game, which create one
// root with a probe when their scene is loaded. The probes' recorded callbacks give the order in
// which objects wake and go. The manager is reached through static calls, so what a test registers
// has to be cleared again at its end.
class Scenes : public CoreTest::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    SceneManager::RegisterScene(0, "Boot", [this](Engine::Scene& s) {
      CoreTest::AddProbe(s.CreateRoot("boot-object"), j, "boot");
    });
    SceneManager::RegisterScene(1, "Game", [this](Engine::Scene& s) {
      CoreTest::AddProbe(s.CreateRoot("game-object"), j, "game");
    });
  }
  void TearDown() override {
    RuntimeFixture::TearDown();
    // The builders capture this fixture, so one left registered would point at a dead object in
    // the next test.
    SceneManager::ClearRegisteredScenes();
  }
};

TEST_F(Scenes, SingleLoadTakesEffectNextFrameAndKeepsDontDestroyOnLoad) {
  SceneManager::LoadScene(0);
  EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Untitled");
  Frames(1);
  // Refers to the scene that the Game load below unloads, so nothing reads `boot` after that.
  Engine::Scene& boot = SceneManager::GetActiveScene();
  EXPECT_EQ(boot.GetName(), "Boot");
  EXPECT_EQ(boot.GetBuildIndex(), 0);
  EXPECT_TRUE(boot.IsLoaded());
  GameObject& keeper = boot.CreateRoot("keeper");
  CoreTest::AddProbe(keeper, j, "keeper");
  Engine::DontDestroyOnLoad(keeper);
  EXPECT_EQ(keeper.GetScene(), &SceneManager::DontDestroyOnLoadScene());
  Ref<GameObject> bootObject = boot.GetRootGameObjects().at(0);
  // Starting from an empty record lets the checks at the end count from the first callback of the
  // Game load.
  j.clear();

  SceneManager::LoadScene("Game");
  Frames(1);
  // A Ref tests false once its object is destroyed, so it can be asked here where a plain
  // reference could not.
  EXPECT_FALSE(bootObject);
  EXPECT_EQ(keeper.GetScene(), &SceneManager::DontDestroyOnLoadScene());
  const auto* keeperProbe = keeper.GetComponent<CoreTest::Probe>();
  ASSERT_NE(keeperProbe, nullptr);
  EXPECT_TRUE(keeperProbe->IsActiveAndEnabled());
  // The scene that holds the kept objects is not counted.
  EXPECT_EQ(SceneManager::GetSceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
  // The old scene goes before the new one wakes.
  EXPECT_EQ(j.at(0), "boot.OnDisable");
  EXPECT_EQ(j.at(1), "boot.OnDestroy");
  EXPECT_EQ(j.at(2), "game.Awake");
}

TEST_F(Scenes, AdditiveLoadSetActiveAndUnload) {
  SceneManager::LoadScene(0);
  SceneManager::LoadScene(1, LoadSceneMode::Additive);
  // Both requests are carried out in this one frame and in the order made: Boot replaces the
  // untitled scene, then Game joins it without becoming active.
  Frames(1);
  ASSERT_EQ(SceneManager::GetSceneCount(), 2);
  EXPECT_EQ(SceneManager::GetSceneAt(0).GetName(), "Boot");
  EXPECT_EQ(SceneManager::GetSceneAt(1).GetName(), "Game");
  EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Boot");
  Engine::Scene* game = SceneManager::GetSceneByName("Game");
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(SceneManager::SetActiveScene(*game));
  GameObject& copy = Engine::Instantiate(*game->GetRootGameObjects()[0]);
  EXPECT_EQ(copy.GetScene(), game) << "copies go to the active scene";

  // Game is the active scene at this point, so unloading it also has to hand the active role back
  // to Boot.
  auto op = SceneManager::UnloadSceneAsync(1);
  EXPECT_FALSE(op->IsDone());
  Frames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(SceneManager::GetSceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Boot");

  const int errors = Engine::Log::ErrorCount();
  // A refused unload still returns an operation, already done, so a caller waiting on it does not
  // hang.
  EXPECT_TRUE(SceneManager::UnloadSceneAsync(0)->IsDone());  // the last scene stays
  EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);
  Frames(1);
  EXPECT_EQ(SceneManager::GetSceneCount(), 1);
}

TEST_F(Scenes, AsyncLoadReportsProgressAndCompletesOnce) {
  auto op = SceneManager::LoadSceneAsync(1);
  int completed = 0;
  op->OnCompleted([&](Engine::AsyncOperation& done) {
    ++completed;
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
    EXPECT_FLOAT_EQ(done.Progress(), 1.0f);
  });
  EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
  Frames(1);
  // The load spans two frames: after the first the progress lies strictly between 0 and 1, after
  // the second it is complete.
  EXPECT_FALSE(op->IsDone());
  EXPECT_GT(op->Progress(), 0.0f);
  EXPECT_LT(op->Progress(), 1.0f);
  Frames(1);
  EXPECT_TRUE(op->IsDone());
  // Further frames would show a callback that is called again after completion.
  Frames(2);
  EXPECT_EQ(completed, 1);
  int late = 0;
  op->OnCompleted([&](Engine::AsyncOperation&) { ++late; });
  EXPECT_EQ(late, 1) << "a callback added after completion runs at once";
}

TEST_F(Scenes, UnknownScenesAreReportedNotLoaded) {
  const int errors = Engine::Log::ErrorCount();
  SceneManager::LoadScene(42);
  SceneManager::LoadScene("Nowhere");
  EXPECT_TRUE(SceneManager::LoadSceneAsync(42)->IsDone());
  Frames(1);
  // One error for each of the three requests: by index, by name and async.
  EXPECT_EQ(Engine::Log::ErrorCount(), errors + 3);
  EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Untitled");
}

TEST_F(Scenes, AdditiveBuilderInstantiatesIntoItsOwnSceneAndWakesAfterTheBuild) {
  auto tmpl = Engine::CreateDetached("crate");
  CoreTest::AddProbe(*tmpl, j, "crate");
  SceneManager::RegisterScene(3, "Extra", [&](Engine::Scene& s) {
    // The target scene is passed explicitly because the active scene is still the untitled one
    // during an additive load; a copy made without it would go there.
    GameObject& copy = Engine::Instantiate(*tmpl, s);
    EXPECT_EQ(copy.GetScene(), &s);
    EXPECT_TRUE(j.empty());
  });
  SceneManager::LoadScene(3, LoadSceneMode::Additive);
  Frames(1);
  Engine::Scene* extra = SceneManager::GetSceneByBuildIndex(3);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->GetRootCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Untitled");
  EXPECT_EQ(j.front(), "crate.Awake");
}

TEST_F(Scenes, LoadRequestedDuringAwakeWaitsForTheNextFrame) {
  SceneManager::RegisterScene(2, "Chain", [](Engine::Scene& s) {
    auto& probe = s.CreateRoot("loader").AddComponent<CoreTest::Probe>();
    // Setting the hook after AddComponent is in time only because components wake once the builder
    // has returned. The load it asks for comes in the middle of another load, so it is kept for
    // the following frame.
    probe.OnAwakeDo = [](CoreTest::Probe&) { SceneManager::LoadScene(1); };
  });
  SceneManager::LoadScene(2);
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Chain");
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
}

}  // namespace

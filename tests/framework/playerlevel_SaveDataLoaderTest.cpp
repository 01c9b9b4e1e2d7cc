// The progress loader as a scene object: it loads the stored progress when its object awakens
// and then removes itself, its object, or nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/playerlevel/ProgressionInfoSaveDataLoader.h"
#include "playerlevel_Fixture.h"

namespace {

using namespace Modules::PlayerLevel;

class SaveDataLoaderTest : public PlayerLevelTest::ProgressFixture {
 protected:
  void TearDown() override {
    _runtime.reset();
    Engine::SceneManager::ClearRegisteredScenes();
    ProgressFixture::TearDown();
  }
  // Builds a scene with one loader object and runs its first frame.
  Engine::Scene& StartWith(AfterLoadAction action) {
    _runtime.reset();  // one runtime at a time
    _runtime = std::make_unique<Engine::Runtime>();
    Engine::SceneManager::RegisterScene(0, "Progress", [action](Engine::Scene& scene) {
      scene.CreateRoot("Loader").AddComponent<ProgressionInfoSaveDataLoader>().SetAfterLoad(action);
    });
    Engine::SceneManager::LoadScene(0);
    _runtime->Frame(1.0f / 60.0f);
    return Engine::SceneManager::GetActiveScene();
  }

 private:
  std::unique_ptr<Engine::Runtime> _runtime;
};

TEST_F(SaveDataLoaderTest, LoadsOnAwakeThenTidiesAsConfigured) {
  const struct {
    AfterLoadAction Action;
    int Objects;
    bool ScriptKept;
  } cases[] = {
      {AfterLoadAction::RemoveComponent, 1, false},
      {AfterLoadAction::RemoveGameObject, 0, false},
      {AfterLoadAction::DoNothing, 1, true},
  };
  for (const auto& c : cases) {
    const int action = static_cast<int>(c.Action);
    ProgressionInfo::CurrentLevel = 0;
    Engine::Prefs::PlayerPrefs::SetInt(ProgressionInfo::CURRENT_LEVEL_SAVE_KEY, 40 + action);
    Engine::Scene& scene = StartWith(c.Action);
    EXPECT_EQ(ProgressionInfo::CurrentLevel, 40 + action) << action;
    ASSERT_EQ(scene.GetRootCount(), c.Objects) << action;
    if (c.Objects == 1) {
      const bool kept = scene.GetRootGameObjects()[0]->GetComponent<ProgressionInfoSaveDataLoader>() != nullptr;
      EXPECT_EQ(kept, c.ScriptKept) << action;
    }
  }
}

}  // namespace

// The level loader and the camera switch written as content the way the editor writes it: a
// game scene whose bootstrap lists both providers, a levels collection naming a level template,
// and camera bindings over engine virtual cameras.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Loader.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ecs/Systems.h"  // EcsStartup is made here
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/VirtualCamera.h"
#include "framework/camera/Components.h"
#include "framework/camera/FOVZoomConfig.h"
#include "framework/camera/Registration.h"
#include "framework/ecs/EcsStartup.h"
#include "framework/levelspawner/Components.h"
#include "framework/levelspawner/Registration.h"
#include "framework/viewhub/ViewElement.h"
#include "tests/framework/ecs_Scenario.h"

namespace {

namespace fs = std::filesystem;
using namespace Modules;

// Gives each test its own content tree in a temporary directory, along with the component and
// asset types the JSON refers to. A test writes its files first, then runs a Loader over _root,
// and then loads a scene by name.
class LevelContent : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and _root may
    // be set only once it has succeeded. On failure the assertion leaves SetUp before _root is
    // assigned.
    std::string pattern = (fs::temp_directory_path() / "lf-levels-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    Engine::Prefs::PlayerPrefs::SetStore(_prefs.get());
    // The JSON names types as text, so they have to be registered before a loader reads the files.
    // The two bootstrap types are added one by one; the level and camera types come with their
    // modules' own functions.
    Engine::Content::Registry::RegisterComponent<Ecs::EcsStartup>();
    Engine::Content::Registry::RegisterComponent<ViewHub::ViewElement>();
    LevelSpawner::RegisterLevelSpawnerTypes();
    CameraUtils::RegisterCameraTypes();
  }
  // Scenes, templates, the prefs store and the console switch are process-wide, so they are put
  // back here for the tests that follow. The store is detached before the fixture destroys _prefs.
  void TearDown() override {
    Engine::SceneManager::ClearRegisteredScenes();
    Engine::Templates::Clear();
    Engine::Prefs::PlayerPrefs::SetStore(nullptr);
    fs::remove_all(_root);
    Engine::Log::SetConsoleEnabled(true);
  }
  void Write(const std::string& path, const std::string& json) {
    // An output stream creates the file but not its directories, so a path such as
    // "levels/one.json" needs its parent made first.
    fs::create_directories((_root / path).parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so a
    // loader started afterwards reads the whole file.
    std::ofstream(_root / path) << json;
  }

  fs::path _root;

 private:
  std::unique_ptr<Engine::Prefs::PrefsStore> _prefs = Engine::Prefs::PrefsStore::InMemory();
};

TEST_F(LevelContent, AGameSceneFromContentLoadsALevelAndSwitchesCameras) {
  // Entries name templates by their path under the root without ".json", so index 0 leads to
  // levels/one.json. That index lies inside the list, so the shuffle settings do not affect which
  // level is chosen.
  Write("config/levels.json", R"({"kind": "asset", "type": "Modules.LevelSpawner.LevelsCollection",
    "fields": {"_overfillStrategy": "Shuffled", "_shuffleStartId": 1, "Levels": ["levels/one", "levels/two"]}})");
  Write("config/scenes.json", R"({"kind": "asset", "type": "Modules.LevelSpawner.AdditiveSceneModeSpawnConfig",
    "fields": {"SwitchMode": "SetLevelSceneAsActive", "SceneNames": ["LevelOne"]}})");
  Write("config/zoom.json", R"({"kind": "asset", "type": "Modules.CameraUtils.FOVZoomConfig",
    "fields": {"DefaultFOV": 60, "TargetFOV": 40, "ChangeSpeed": 2, "NormalizeSpeed": 1, "ZoomMode": "InterpolatedZoom"}})");
  // The child with a ViewElement is what makes this level yield two level entities, where the
  // childless levels/two would yield just its root copy.
  Write("levels/one.json", R"({"kind": "template", "root": {"name": "LevelOne", "children": [
    {"name": "Gate", "components": [{"type": "Modules.ViewHub.ViewElement"}]}]}})");
  Write("levels/two.json", R"({"kind": "template", "root": {"name": "LevelTwo"}})");
  // Parts of the scene are wired by name: "object" points to another object of the scene and
  // "asset" to a file path without its extension. PlayCamera starts with a follow target and a
  // field of view of 50, values the checks at the end rely on. The bootstrap lists the level
  // provider before the camera provider.
  Write("scenes/game.json", R"({"kind": "scene", "name": "Game", "buildIndex": 3, "objects": [
    {"name": "Hero"},
    {"name": "PlayCamera", "components": [{"type": "Engine.VirtualCamera", "fields": {
      "Priority": 20, "Follow": {"object": "Hero"}, "FieldOfView": 50}}]},
    {"name": "LobbyCamera", "components": [{"type": "Engine.VirtualCamera"}]},
    {"name": "Cameras", "components": [{"type": "Modules.CameraUtils.CameraBindings", "fields": {
      "Cameras": [{"ID": 0, "Camera": {"object": "PlayCamera"}}, {"ID": 1, "Camera": {"object": "LobbyCamera"}}]}}]},
    {"name": "Loading", "components": [{"type": "Modules.LevelSpawner.AnimatedLevelLoadingView", "fields": {
      "_hasProgressView": false, "_showCode": "Appear"}}]},
    {"name": "Systems", "components": [
      {"type": "Modules.LevelSpawner.LevelSpawnerProvider", "fields": {
        "_spawnerMode": "addresable", "_levels": {"asset": "config/levels"},
        "_additiveSceneSpawnerConfig": {"asset": "config/scenes"}, "_levelLoadingView": {"object": "Loading"}}},
      {"type": "Modules.CameraUtils.CameraUtilsProvider", "fields": {"_cameraBindings": {"object": "Cameras"}}}]},
    {"name": "EcsStartup", "components": [{"type": "Modules.Ecs.EcsStartup", "fields": {
      "_systemProviders": [
        {"object": "Systems", "component": "Modules.LevelSpawner.LevelSpawnerProvider"},
        {"object": "Systems", "component": "Modules.CameraUtils.CameraUtilsProvider"}]}}]}
  ]})");
  Engine::Content::Loader loader(_root);
  ASSERT_NO_THROW(loader.LoadAll());

  FrameworkTests::Scenario scenario;
  Engine::SceneManager::LoadScene("Game");
  // One frame runs between asking for the scene and looking it up, so that the load and the
  // bootstrap's start have taken place before the world is used.
  scenario.Frame();
  Engine::Scene& game = Engine::SceneManager::GetActiveScene();
  ASSERT_EQ(game.GetName(), "Game");
  // The bootstrap is found by object name among the scene's roots; the assertion after the loop
  // stops the test before a missing one is dereferenced.
  Engine::GameObject* startupObject = nullptr;
  for (Engine::GameObject* root : game.GetRootGameObjects()) {
    if (root->GetName() == "EcsStartup") startupObject = root;
  }
  ASSERT_NE(startupObject, nullptr);
  Engine::Ecs::World& world = *startupObject->GetComponent<Ecs::EcsStartup>()->GetWorld();

  // A request is a signal component on a new entity. Both are added before the next frame, so the
  // level load and the camera switch are handled side by side.
  world.GetPool<LevelSpawner::SpawnLevelSignal>().Add(world.NewEntity()).LevelID = 0;
  world.GetPool<CameraUtils::SwitchCameraSignal>().Add(world.NewEntity()).CameraId = 0;
  // Loading and spawning may spread over several frames, so the test runs a generous number and
  // checks the end state alone.
  scenario.Frame(30);
  EXPECT_EQ(world.Filter<LevelSpawner::AssetSpawnedTag>().End().GetEntitiesCount(), 1);
  EXPECT_EQ(world.Filter<LevelSpawner::LevelEntityTag>().End().GetEntitiesCount(), 2) << "the copy and its gate";

  Engine::Render::VirtualCamera* live = Engine::Render::CameraBrain::LiveCamera();
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live->GetGameObject()->GetName(), "PlayCamera");
  // The value 50 comes from the camera's own field in the scene, so the switch has not replaced it
  // with 60 or 40 from the zoom asset.
  EXPECT_FLOAT_EQ(live->GetFieldOfView(), 50.0f);
  // The scene had set Hero as the target. The signal leaves its target unset, and the switch
  // applies that too, clearing what was there.
  EXPECT_EQ(live->GetFollow(), nullptr) << "the request named no follow target";
  EXPECT_EQ(loader.GetAsset<CameraUtils::FOVZoomConfig>("config/zoom").ZoomMode, CameraUtils::FOVZoomMode::InterpolatedZoom);
}

}  // namespace

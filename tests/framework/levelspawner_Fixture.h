// A running game scene for the level loader's tests: the bootstrap with a probe group before and
// after the "LevelSpawner" group, level templates and level scenes with entity templates in them,
// and a loading view that notes every call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/ecs/EcsStartup.h"
#include "framework/ecs/ISystemsProvider.h"
#include "framework/levelspawner/Components.h"
#include "framework/levelspawner/LevelLoadingView.h"
#include "framework/levelspawner/LevelSpawnerProvider.h"
#include "framework/viewhub/ViewElement.h"
#include "tests/framework/ecs_Scenario.h"
#include "tests/framework/ecs_TestSystems.h"

namespace LevelTests {

using Engine::Ecs::World;
using Step = std::function<void(World&)>;

// A provider asset whose group runs the test's steps, in order, every frame.
class StepProvider : public Engine::Asset, public Modules::Ecs::ISystemsProvider {
 public:
  // The name is kept as the asset's name and later becomes the name of the systems group.
  StepProvider(std::string name, std::vector<Step> steps) : _steps(std::move(steps)) { SetName(std::move(name)); }

  // Makes a new group at each call and adds nothing to the end-frame or main systems. An empty
  // step list gives an empty group.
  std::unique_ptr<Engine::Ecs::Systems> GetSystems(World& world, Engine::Ecs::Systems& /*endFrame*/,
                                                   Engine::Ecs::Systems& /*mainSystems*/) override {
    auto group = std::make_unique<Engine::Ecs::Systems>(world, GetName());
    for (const Step& step : _steps) group->Add<FrameworkTests::StepSystem>(step);
    return group;
  }

 private:
  std::vector<Step> _steps;
};

// Does nothing visible: it counts the show and hide calls and keeps the progress values in the
// order they came, so a test can check the loader's calls after any number of frames.
class RecordingLoadingView : public Engine::CloneComponent<RecordingLoadingView, Modules::LevelSpawner::LevelLoadingView> {
 public:
  void Show() override { ++Shows; }
  void Hide() override { ++Hides; }
  void RecordProgress(float progress) override { Progress.push_back(progress); }

  int Shows = 0;
  int Hides = 0;
  std::vector<float> Progress;
};

// The base for level loader tests. A test registers its level templates or scenes, makes the
// spawner and its assets, calls Start or StartBetween to get the world, and then sends requests
// and runs frames through `scenario`.
class LevelScenario : public ::testing::Test {
 protected:
  // The members are built before this body runs, so _store already exists when its pointer is
  // handed over.
  LevelScenario() {
    Engine::Prefs::PlayerPrefs::SetStore(_store.get());
    Engine::Log::SetConsoleEnabled(false);
  }
  // A destructor's body runs before the members are destroyed, so the templates are cleared while
  // the scenario still exists and the prefs let go of the store before it is freed.
  ~LevelScenario() override {
    Engine::Templates::Clear();
    Engine::Prefs::PlayerPrefs::SetStore(nullptr);
    Engine::Log::SetConsoleEnabled(true);
  }

  // A level whose children carry `elements` entity templates, plus one inactive child whose
  // template must stay unspawned.
  static void AddLevelObjects(Engine::GameObject& root, int elements) {
    for (int i = 0; i < elements; ++i) {
      Engine::CreateChild(root.GetTransform(), "Element" + std::to_string(i)).AddComponent<Modules::ViewHub::ViewElement>();
    }
    Engine::GameObject& hidden = Engine::CreateChild(root.GetTransform(), "Hidden");
    // Switched off before the component is added, so the ViewElement is never active on this
    // object, not even for a moment.
    hidden.SetActive(false);
    hidden.AddComponent<Modules::ViewHub::ViewElement>();
  }

  // The root is built detached, outside any scene, and completed before its ownership passes to
  // Templates; after the move it can no longer be reached through `root`.
  static void RegisterLevelTemplate(const std::string& key, int elements) {
    auto root = Engine::CreateDetached(key);
    AddLevelObjects(*root, elements);
    Engine::Templates::Register(key, std::move(root));
  }

  static void RegisterLevelScene(int buildIndex, const std::string& name, int elements) {
    // The callback runs later, when the scene is loaded, so it captures the name and count by
    // value. It builds new objects at each load, under a root that bears the scene's name.
    Engine::SceneManager::RegisterScene(buildIndex, name, [name, elements](Engine::Scene& scene) {
      AddLevelObjects(scene.CreateRoot(name), elements);
    });
  }

  StepProvider& Steps(std::string name, std::vector<Step> steps) {
    auto provider = std::make_unique<StepProvider>(std::move(name), std::move(steps));
    // Taken before the pointer is moved. The provider itself stays where it is on the heap, so the
    // reference holds while _assets grows and until the fixture is destroyed.
    StepProvider& result = *provider;
    _assets.push_back(std::move(provider));
    return result;
  }

  // Same ownership as Steps: the fixture keeps the asset and the caller gets a reference valid for
  // the whole test. T needs a default constructor and must derive from Engine::Object.
  template <class T>
  T& MakeAsset() {
    auto asset = std::make_unique<T>();
    T& result = *asset;
    _assets.push_back(std::move(asset));
    return result;
  }

  RecordingLoadingView& MakeView() { return scenario.CreateObject("LoadingView").AddComponent<RecordingLoadingView>(); }

  Modules::LevelSpawner::LevelSpawnerProvider& MakeSpawner() {
    return scenario.CreateObject("LevelSpawner").AddComponent<Modules::LevelSpawner::LevelSpawnerProvider>();
  }

  // Builds the world from these providers, in this order.
  World& Start(std::vector<Engine::Ref<Engine::Object>> providers) {
    // Created inactive because the bootstrap must have its providers before it starts. Activating
    // the object below builds the world, which is why it can be dereferenced right after.
    Engine::GameObject& object = scenario.CreateObject("EcsStartup", false);
    _startup = &object.AddComponent<Modules::Ecs::EcsStartup>();
    _startup->SetSystemProviders(std::move(providers));
    object.SetActive(true);
    return *_startup->GetWorld();
  }

  // The level loader between two probe groups that run the given steps.
  World& StartBetween(Modules::LevelSpawner::LevelSpawnerProvider& spawner, std::vector<Step> before,
                      std::vector<Step> after) {
    // Within one frame the first group runs ahead of the loader and can prepare its input, while
    // the last one sees what the loader did in that same frame.
    return Start({&Steps("Before", std::move(before)), &spawner, &Steps("After", std::move(after))});
  }

  // Valid only after Start; until then the pointer is null.
  Modules::Ecs::EcsStartup& Startup() { return *_startup; }

  // Only places the signal on a new entity. Nothing loads until a frame runs the loader's systems.
  static void Request(World& world, int level) {
    world.GetPool<Modules::LevelSpawner::SpawnLevelSignal>().Add(world.NewEntity()).LevelID = level;
  }

  // Counts the entities that hold all the given components at once, so Count<A, B> leaves out
  // those with just one of them.
  template <class... T>
  static int Count(World& world) {
    return world.Filter<T...>().End().GetEntitiesCount();
  }

  FrameworkTests::Scenario scenario;

 private:
  std::unique_ptr<Engine::Prefs::PrefsStore> _store = Engine::Prefs::PrefsStore::InMemory();
  // Owns the providers and other assets, which the bootstrap and the tests merely refer to.
  std::vector<std::unique_ptr<Engine::Object>> _assets;
  Modules::Ecs::EcsStartup* _startup = nullptr;
};

}  // namespace LevelTests

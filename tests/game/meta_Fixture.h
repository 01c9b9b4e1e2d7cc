// Shared by the hero-level and talent tests: a fresh store, and the shipped heroes configuration
// loaded from a scratch content root holding only that file.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data_Fixture.h"
#include "engine/content/Loader.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/Registration.h"

namespace MetaTest {

class ShippedHeroesFixture : public DataTest::StoreFixture {
 protected:
  void SetUp() override {
    DataTest::StoreFixture::SetUp();
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "lf-meta-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    fs::create_directories(_root / "config");
    fs::copy_file(fs::path(LF_SOURCE_DIR) / "content/config/player_heroes.json", _root / "config/player_heroes.json");
    // It names the ultimates' projectiles, whose templates hold the game's own components.
    fs::create_directories(_root / "templates");
    fs::copy(fs::path(LF_SOURCE_DIR) / "content/templates/ultimates", _root / "templates/ultimates");
    Modules::QX::RegisterGameTypes();
    _loader = std::make_unique<Engine::Content::Loader>(_root);
    _loader->LoadAll();
  }
  void TearDown() override {
    _loader.reset();
    std::filesystem::remove_all(_root);
    DataTest::StoreFixture::TearDown();
  }

  Modules::QX::Data::PlayerHeroesConfig& Heroes() const {
    return _loader->GetAsset<Modules::QX::Data::PlayerHeroesConfig>("config/player_heroes");
  }

 private:
  std::filesystem::path _root;
  std::unique_ptr<Engine::Content::Loader> _loader;
};

}  // namespace MetaTest

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/levelspawner/Components.h"
#include "framework/states/Components.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/Components.h"
#include "game/flow/WorldComponents.h"
#include "game/hero/Components.h"
#include "game/meta/Components.h"
#include "game/progression/Components.h"
#include "tests/game/flow_TestSupport.h"

namespace MetaTest {

// The between-rounds systems on a world of their own: a heroes configuration built by the test,
// the run state, four wallets and a scene for the objects some systems talk to.
class MetaSystems : public FlowTests::FlowServices {
 protected:
  static constexpr float Delta = 0.02f;

  MetaSystems() {
    Engine::SceneManager::RegisterScene(0, "MetaScene", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(0);
    runtime->Frame(Delta);
    // The run cache outlives a test; each starts from an empty one.
    Modules::QX::Data::PlayerDataSerializer::Reset();
  }
  ~MetaSystems() override {
    world.Destroy();
    Engine::SceneManager::ClearRegisteredScenes();
  }

  template <class... Systems>
  void Build() {
    (group.Add<Systems>(), ...);
    group.Inject(&heroes).Inject(&upgrades).Inject(&wallets);
    group.Init();
    endFrame.DelHere<Modules::QX::PlayerHeroes::BuyLevelSignal>()
        .DelHere<Modules::QX::PlayerHeroes::SaveHeroesLevelSignal>()
        .DelHere<Modules::QX::PlayerTalents::Components::BuyTalentSignal>()
        .DelHere<Modules::QX::Hero::UpdatePlayerSkinSignal>()
        .DelHere<Modules::QX::Hero::AddMoreHPSignal>()
        .DelHere<Modules::QX::Flow::LoadingViewHiddenSignal>()
        .DelHere<Modules::LevelSpawner::LevelSpawnedSignal>()
        .DelHere<Modules::QX::Progression::PowerUpSignal>()
        .DelHere<Modules::States::StateEnter>();
    endFrame.Init();
  }
  // One frame; `watch` sees what the systems made before the end-of-frame removal.
  template <class F>
  void FrameWatching(F&& watch, float timeScale = 1.0f) {
    runtime->Frame(Delta);
    Engine::Tween::Default().Update(Delta * timeScale, Delta);
    group.Run();
    watch();
    endFrame.Run();
  }
  void Frame(int frames = 1, float timeScale = 1.0f) {
    for (int i = 0; i < frames; ++i) FrameWatching([] {}, timeScale);
  }

  template <class T>
  T& Post() {
    return world.GetPool<T>().Add(world.NewEntity());
  }
  template <class... T>
  int Count() {
    return world.Filter<T...>().End().GetEntitiesCount();
  }
  int Coins() { return wallets.Player().Amount(); }
  void SetCoins(int coins) { wallets.Player().SetAmount(coins); }

  // Declared first so that it goes last: the objects of the world below live in its scene.
  std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
  Modules::QX::Data::PlayerHeroesConfig heroes;
  Modules::QX::Data::PlayerUpgrades upgrades;
  Engine::Ecs::World world;
  Modules::Currency::WalletsFacade wallets{4, &world};
  Engine::Ecs::Systems group{world, "Meta"};
  Engine::Ecs::Systems endFrame{world, "EndFrame"};
};

}  // namespace MetaTest

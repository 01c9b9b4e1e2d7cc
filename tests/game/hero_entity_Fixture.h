// Shared by the hero's entity, movement and health tests: a running engine scene, a scene
// container holding the run state (as the root provider binds it), and one entity world with the
// hero systems under test in a group of their own, fed the game group's shared objects. The hero
// is the shipped template (content/templates/hero.json with its animator controller), loaded from
// a scratch content root beside a heroes asset of the tests' own: every hero's track reaches its
// premium look at level 2, and the talents are two stat bonuses.
// Run() is one run of the group followed by the end-of-frame removal of the one-frame signals.
#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/game/flow_TestSupport.h"
#include "framework/container/SceneContainer.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/Registration.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerTemplate.h"

namespace HeroLifeTests {

namespace fs = std::filesystem;
namespace Data = Modules::QX::Data;
namespace Hero = Modules::QX::Hero;
namespace Enemies = Modules::QX::Enemies;
namespace Flow = Modules::QX::Flow;
namespace States = Modules::States;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

class HeroWorld : public FlowTests::FlowServices {
 protected:
  static constexpr float Delta = 0.02f;
  static constexpr float ArcherHP = 100.0f;
  static constexpr float ArcherRange = 10.0f;
  static constexpr float ArcherSpeed = 5.0f;

  static void SetUpTestSuite() {
    Engine::Log::SetConsoleEnabled(false);
    const fs::path source = fs::path(LF_SOURCE_DIR) / "content";
    // One folder per process: ctest runs the cases of this suite side by side.
    std::string pattern = (fs::temp_directory_path() / "lf-hero-life-XXXXXX").string();
    _root = mkdtemp(pattern.data());
    // The hero's blade ring reads the upgrade tuning, which names the burning ring's and the
    // knight's templates, and the knight reads the allies' tuning.
    for (const char* file : {"templates/hero.json", "anim/hero.json", "config/player_bonuses.json",
                             "config/player_assistants.json", "templates/fire_ring.json"}) {
      fs::create_directories((_root / file).parent_path());
      fs::copy_file(source / file, _root / file);
    }
    fs::copy(source / "templates/allies", _root / "templates/allies", fs::copy_options::recursive);
    fs::copy(source / "anim", _root / "anim", fs::copy_options::recursive | fs::copy_options::skip_existing);
    fs::copy(source / "materials", _root / "materials", fs::copy_options::recursive);
    fs::create_directories(_root / "config");
    std::ofstream(_root / "config/player_heroes.json") << HeroesAsset();
    Modules::QX::RegisterGameTypes();
    _content = std::make_unique<Engine::Content::Loader>(_root);
    _content->LoadAll();
  }
  static void TearDownTestSuite() {
    _content.reset();
    Engine::Templates::Clear();
    fs::remove_all(_root);
    Engine::Log::SetConsoleEnabled(true);
  }

  HeroWorld() {
    Engine::SceneManager::RegisterScene(0, "HeroScene", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(0);
    runtime.Frame(Delta);
    _sceneContainer->Awake();
    _sceneContainer->Bind<Data::PlayerUpgrades>(&upgrades);

    for (int skin = 0; skin < static_cast<int>(Data::PlayerSkinTypeCount); ++skin) {
      Data::PlayerConfig& hero = config.PlayerConfigs[static_cast<Data::PlayerSkinType>(skin)];
      hero.Speed = ArcherSpeed + static_cast<float>(skin);
      hero.HP = ArcherHP + 10.0f * static_cast<float>(skin);
      hero.ShootRange = ArcherRange + static_cast<float>(skin);
    }
    config.PlayerStartPosition = {1.0f, 4.0f, -2.0f};
    config.PlayerStartRotation = {0.0f, 90.0f, 0.0f};
    bonuses.RunningSpeedMultiplier = {1.5f, 2.0f};
    bonuses.PlayerHPMultiplier = {1.5f, 2.0f};
    time.DeltaTime = Delta;
    Data::PlayerDataSerializer::SaveHP(Data::PlayerDataSerializer::NON_HP);
  }
  ~HeroWorld() override {
    world.Destroy();
    Engine::SceneManager::ClearRegisteredScenes();
  }

  // The group under test, in the order given, with the game group's shared objects.
  template <class... Systems>
  void Build() {
    (group.Add<Systems>(), ...);
    group.Inject(&config).Inject(&bonuses).Inject(&upgrades).Inject(&heroes()).Inject(&time);
    group.Init();
    endFrame.DelHere<Flow::DestroySignal>()
        .DelHere<Flow::SetPauseSignal>()
        .DelHere<Flow::NewUpgradeSignal>()
        .DelHere<Enemies::EnemyHittedSignal>()
        .DelHere<Enemies::PlayerInteractedSignal>()
        .DelHere<Hero::HittedSignal>()
        .DelHere<Hero::AddMoreHPSignal>()
        .DelHere<Hero::ReviveSignal>()
        .DelHere<Hero::UpdatePlayerSkinSignal>()
        .DelHere<States::StateEnter>();
    endFrame.Init();
  }
  void Run(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      group.Run();
      endFrame.Run();
    }
  }

  static Data::PlayerHeroesConfig& heroes() { return _content->GetAsset<Data::PlayerHeroesConfig>("config/player_heroes"); }
  static Engine::Anim::AnimatorController& HeroController() {
    return _content->GetAsset<Engine::Anim::AnimatorController>("anim/hero");
  }

  // The shipped hero, spawned on a fresh entity at `position`.
  Entity SpawnHero(glm::vec3 position = {0.0f, 4.0f, 0.0f}) {
    Engine::GameObject* hero = Engine::Templates::Find("templates/hero");
    EXPECT_NE(hero, nullptr);
    Engine::GameObject& copy = Engine::Instantiate(*hero);
    copy.GetTransform().SetPosition(position);
    const Entity entity = world.NewEntity();
    copy.GetComponent<Hero::PlayerTemplate>()->Spawn(entity, world);
    return entity;
  }
  // A hero entity with only what targeting and health need: a view, a bar and Player.
  Entity BareHero(glm::vec3 position = {0.0f, 4.0f, 0.0f}, float maxHP = ArcherHP) {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot("BareHero");
    object.GetTransform().SetPosition(position);
    Engine::GameObject& barObject = Engine::CreateChild(object.GetTransform(), "HPBar");
    barObject.AddComponent<Engine::UI::RectTransform>();
    auto& bar = barObject.AddComponent<Engine::UI::Slider>();
    bar.SetMaxValue(maxHP);
    bar.SetValue(maxHP);
    const Entity entity = Link(object);
    Hero::Player& player = world.GetPool<Hero::Player>().Add(entity);
    player.HPBar = &bar;
    player.SetHP(maxHP);
    return entity;
  }
  // An enemy the hero may aim at; a low-priority one is a boss.
  Entity Enemy(glm::vec3 position, bool lowPriority = false) {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot("Enemy");
    object.GetTransform().SetPosition(position);
    const Entity entity = Link(object);
    world.GetPool<Enemies::Enemy>().Add(entity);
    if (lowPriority) world.GetPool<Enemies::LowPriorityEnemyTag>().Add(entity);
    world.GetPool<Enemies::PlayerCanTargetTag>().Add(entity);
    return entity;
  }
  Entity Link(Engine::GameObject& object) {
    const Entity entity = world.NewEntity();
    auto& view = world.GetPool<Modules::ViewHub::OrvaneView>().Add(entity);
    view.EngineObject = &object;
    view.Transform = &object.GetTransform();
    return entity;
  }
  Entity StartPlay() {
    const Entity state = Mark<States::GamePlayState>();
    world.GetPool<States::GameState>().Add(state);
    return state;
  }
  template <class T>
  Entity Mark() {
    const Entity entity = world.NewEntity();
    world.GetPool<T>().Add(entity);
    return entity;
  }
  template <class T>
  int Count() {
    return world.Filter<T>().End().GetEntitiesCount();
  }
  Hero::Player& PlayerOf(Entity hero) { return world.GetPool<Hero::Player>().Get(hero); }
  Engine::Transform& TransformOf(Entity entity) {
    return *world.GetPool<Modules::ViewHub::OrvaneView>().Get(entity).Transform;
  }
  Engine::UI::Slider& BarOf(Entity hero) { return *PlayerOf(hero).HPBar.Get(); }

  Engine::Runtime runtime;
  Data::GameConfig config;
  Data::PlayerBonusesConfig bonuses;
  Data::PlayerUpgrades upgrades;
  Modules::Ecs::TimeService time;
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "HeroUnderTest"};
  Engine::Ecs::Systems endFrame{world, "EndFrame"};

 private:
  static std::string HeroesAsset() {
    std::string tracks;
    for (const char* hero : {"Archer", "StormTrooper", "Ninja", "Magician", "Military"}) {
      tracks += std::string(tracks.empty() ? "" : ",") +
                R"({"Upgrades": [{"Type": "Passive", "PassiveLevel": 1}, {"Type": "NewSkin"}, {"Type": "Active"}]})";
      (void)hero;
    }
    return R"({"kind": "asset", "type": "Modules.QX.Data.PlayerHeroesConfig", "fields": {
      "HeroesUpgrade": {"keyData": ["Archer", "StormTrooper", "Ninja", "Magician", "Military"], "valueData": [)" +
           tracks + R"(]},
      "Talents": {"Upgrades": [
        {"Type": "StatsChange", "StatsChange": {"HeathChange": 20, "RunSpeedChange": 1}},
        {"Type": "StatsChange", "StatsChange": {"HeathChange": 30, "DamageChange": 2}}]}}})";
  }

  std::unique_ptr<Modules::Container::SceneContainer> _sceneContainer =
      std::make_unique<Modules::Container::SceneContainer>();
  static inline fs::path _root;
  static inline std::unique_ptr<Engine::Content::Loader> _content;
};

}  // namespace HeroLifeTests

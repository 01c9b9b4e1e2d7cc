// Shared by the hero's shooting, bullet and particle tests: a running engine (scene, physics) and
// one entity world with the hero systems under test in a group of their own, fed the same shared
// objects the game group gets. The game's arrow and hit-effect templates are loaded from their
// content files, copied into a scratch content root beside a bare heroes asset they refer to, so
// that the tests run on the shipped templates without depending on the rest of the content.
// The frame is driven by hand: RunSystems() is one run of the group, EndFrame() the end-of-frame
// removal of the one-frame components, Physics() one engine frame (a fixed step and its contacts).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/viewhub/EntityRef.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/Registration.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/BulletTemplate.h"
#include "game/hero/Components.h"
#include "game/hero/PoolParticlesPrefabs.h"

namespace HeroTests {

namespace fs = std::filesystem;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;
namespace Hero = Modules::QX::Hero;
namespace Data = Modules::QX::Data;

class HeroFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Engine::Log::SetConsoleEnabled(false);
    const fs::path source = fs::path(LF_SOURCE_DIR) / "content";
    // A root of its own, as test processes may run side by side.
    std::string pattern = (fs::temp_directory_path() / "lf-hero-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    for (const char* file : {"templates/arrow.json", "templates/particles/hit.json", "templates/particles/explosion.json",
                             "templates/particles/frost.json", "templates/particles/acid.json",
                             "templates/particles/lightning.json", "config/particles.json"}) {
      fs::create_directories((_root / file).parent_path());
      fs::copy_file(source / file, _root / file);
    }
    std::ofstream(_root / "config/player_heroes.json")
        << R"({"kind": "asset", "type": "Modules.QX.Data.PlayerHeroesConfig"})";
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

  HeroFixture() {
    config.BulletPrefab = ArrowTemplate();
    Data::PlayerConfig& archer = config.PlayerConfigs[Data::PlayerSkinType::Archer];
    archer.ReloadTime = 1.0f;
    archer.BulletSpeed = 30.0f;
    archer.FlyCurve.Keys = {{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    time.DeltaTime = 0.02f;
  }

  static Hero::BulletTemplate* ArrowTemplate() {
    Engine::GameObject* arrow = Engine::Templates::Find("templates/arrow");
    return arrow != nullptr ? arrow->GetComponent<Hero::BulletTemplate>() : nullptr;
  }
  // The heroes asset the arrow template refers to (bare in the scratch root: tests fill it).
  static Data::PlayerHeroesConfig& HeroesConfig() {
    return _content->GetAsset<Data::PlayerHeroesConfig>("config/player_heroes");
  }
  static Hero::PoolParticlesPrefabs& ParticlesPrefabs() {
    return _content->GetAsset<Hero::PoolParticlesPrefabs>("config/particles");
  }

  // The group under test, in the order given, with the game group's shared objects.
  template <class... Systems>
  void Build() {
    (group.Add<Systems>(), ...);
    Inject();
  }
  void Inject() {
    group.Inject(&config).Inject(&bonuses).Inject(&upgrades).Inject(&time);
    group.Init();
    endFrame.DelHere<Hero::ShotSignal>()
        .DelHere<Hero::AnimationAttackEventSignal>()
        .DelHere<Hero::HittedSignal>()
        .DelHere<Hero::BulletHittedEnemySignal>()
        .DelHere<Hero::PlayParticleSignal>()
        .DelHere<Hero::LastHittedSignal>()
        .DelHere<Modules::QX::Flow::DestroySignal>();
    endFrame.Init();
  }

  void RunSystems() { group.Run(); }
  void EndFrame() { endFrame.Run(); }
  // One whole frame of the group: time moves on, the systems run, the one-frame components go.
  void Frame() {
    time.Time += time.DeltaTime;
    RunSystems();
    EndFrame();
  }
  // One engine frame of exactly one fixed step: the physics step and its contacts, then the
  // end-of-frame destruction.
  void Physics() { runtime->Frame(Engine::Time::DefaultFixedDeltaTime); }

  void StartGamePlay() { world.GetPool<Modules::States::GamePlayState>().Add(world.NewEntity()); }

  Engine::GameObject& MakeObject(const std::string& name, glm::vec3 position) {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    object.GetTransform().SetPosition(position);
    return object;
  }
  // An enemy entity shown by an object at `position`, linked both ways as the enemy template does.
  Entity MakeEnemy(glm::vec3 position, Engine::GameObject** objectOut = nullptr) {
    const Entity enemy = world.NewEntity();
    world.GetPool<Modules::QX::Enemies::Enemy>().Add(enemy);
    Engine::GameObject& object = MakeObject("Enemy", position);
    object.SetTag("Enemy");
    object.AddComponent<Modules::ViewHub::EntityRef>().Entity = enemy;
    auto& view = world.GetPool<Modules::ViewHub::OrvaneView>().Add(enemy);
    view.EngineObject = &object;
    view.Transform = &object.GetTransform();
    if (objectOut != nullptr) *objectOut = &object;
    return enemy;
  }

  template <class T>
  int Count() {
    return world.Filter<T>().End().GetEntitiesCount();
  }
  template <class T>
  std::vector<Entity> All() {
    std::vector<Entity> entities;
    for (const Entity entity : world.Filter<T>().End()) entities.push_back(entity);
    return entities;
  }

  // Declared first so that it goes last: the objects of the world below live in its scene.
  std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
  std::unique_ptr<Engine::Physics::PhysicsWorld> physics = std::make_unique<Engine::Physics::PhysicsWorld>(runtime.get());
  Data::GameConfig config;
  Data::PlayerBonusesConfig bonuses;
  Data::PlayerUpgrades upgrades;
  Modules::Ecs::TimeService time;
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "Hero"};
  Engine::Ecs::Systems endFrame{world, "EndFrame"};

 private:
  static inline fs::path _root;
  static inline std::unique_ptr<Engine::Content::Loader> _content;
};

}  // namespace HeroTests

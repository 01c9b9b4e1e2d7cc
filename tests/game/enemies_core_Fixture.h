// Shared by the enemy core's tests: the shipped content loaded once per process, a running
// engine scene, and one entity world with the enemy systems under test in a group of their own,
// fed the game group's shared objects (the configuration assets, the run state and the time).
// Enemies are spawned from the shipped kind templates as the spawner spawns them.
// Run() is one run of the group followed by the end-of-frame removal of the one-frame signals.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/container/SceneContainer.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/Registration.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/data/EnemyTypes.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "tests/game/flow_TestSupport.h"

namespace EnemyCoreTests {

namespace Data = Modules::QX::Data;
namespace Enemies = Modules::QX::Enemies;
namespace Flow = Modules::QX::Flow;
namespace Hero = Modules::QX::Hero;
namespace States = Modules::States;
using Engine::Ecs::Entity;

class EnemyWorld : public FlowTests::FlowServices {
 protected:
  static constexpr float Delta = 0.02f;

  static void SetUpTestSuite() {
    Engine::Log::SetConsoleEnabled(false);
    Modules::QX::RegisterGameTypes();
    _content = std::make_unique<Engine::Content::Loader>(std::string(LF_SOURCE_DIR) + "/content");
    _content->LoadAll();
  }
  static void TearDownTestSuite() {
    Engine::SceneManager::ClearRegisteredScenes();
    Engine::Templates::Clear();
    _content.reset();
    Engine::Log::SetConsoleEnabled(true);
  }

  EnemyWorld() {
    Engine::SceneManager::RegisterScene(90, "EnemyCoreScene", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(90);
    runtime.Frame(Delta);
    _sceneContainer->Awake();
    _sceneContainer->Bind<Data::PlayerUpgrades>(&upgrades);
    time.DeltaTime = Delta;
  }
  ~EnemyWorld() override {
    Engine::Tween::Default().KillAll();
    world.Destroy();
  }

  // The group under test, in the order given, with the game group's shared objects.
  template <class... Systems>
  void Build(Systems*... systems) {
    (group.Add(std::unique_ptr<Engine::Ecs::ISystem>(systems)), ...);
    group.Inject(&config()).Inject(&bonuses).Inject(&levels()).Inject(&upgrades).Inject(&bosses).Inject(&time);
    group.Init();
    endFrame.DelHere<Flow::DestroySignal>()
        .DelHere<Hero::HittedSignal>()
        .DelHere<Hero::BulletHittedEnemySignal>()
        .DelHere<Enemies::SummonSignal>()
        .DelHere<Enemies::SpawnedSignal>();
    endFrame.Init();
  }
  void Run(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      group.Run();
      endFrame.Run();
      time.Time += Delta;
    }
  }
  // A frame of the engine: behaviours start, tweens and animators advance.
  void Frame(float delta = Delta) { runtime.Frame(delta); }

  static Data::GameConfig& config() { return _content->GetAsset<Data::GameConfig>("config/game"); }
  static Data::LevelsConfig& levels() { return _content->GetAsset<Data::LevelsConfig>("config/levels"); }

  static Enemies::EnemyTemplate* Template(Data::EnemyTypes kind) {
    Engine::GameObject* root =
        Engine::Templates::Find("templates/enemies/" + std::string(Data::EnemyTypeName(kind)));
    return root != nullptr ? root->GetComponent<Enemies::EnemyTemplate>() : nullptr;
  }
  // The shipped kind, spawned on a fresh entity at `position` on the centre lane.
  Entity Spawn(Data::EnemyTypes kind, glm::vec3 position = {0.0f, 0.0f, 10.0f}) {
    Enemies::EnemyTemplate* prefab = Template(kind);
    EXPECT_NE(prefab, nullptr) << Data::EnemyTypeName(kind);
    if (prefab == nullptr) return Engine::Ecs::NullEntity;
    Engine::GameObject& copy = Engine::Instantiate(*prefab->GetGameObject(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const Entity entity = world.NewEntity();
    copy.GetComponent<Enemies::EnemyTemplate>()->Spawn(entity, world);
    world.GetPool<Enemies::EnemyLine>().GetOrAdd(entity).Line = Data::SpawnerType::Center;
    return entity;
  }

  template <class T>
  bool Has(Entity entity) {
    return world.GetPool<T>().Has(entity);
  }
  template <class T>
  int Count() {
    return world.Filter<T>().End().GetEntitiesCount();
  }
  Enemies::Enemy& EnemyOf(Entity entity) { return world.GetPool<Enemies::Enemy>().Get(entity); }
  Engine::GameObject& ObjectOf(Entity entity) {
    return *world.GetPool<Modules::ViewHub::OrvaneView>().Get(entity).EngineObject.Get();
  }
  void Hit(Entity enemy, float damage, bool showDamage = false) {
    Hero::HittedSignal& hit = world.GetPool<Hero::HittedSignal>().GetOrAdd(enemy);
    hit.Damage += damage;
    hit.IsShowDamage = hit.IsShowDamage || showDamage;
  }
  void BulletHit(Entity enemy, float damage) {
    Hero::BulletHittedEnemySignal& hit = world.GetPool<Hero::BulletHittedEnemySignal>().Add(world.NewEntity());
    hit.Enemy = world.PackEntityWithWorld(enemy);
    hit.CustomDamage = damage;
  }

  Engine::Runtime runtime;
  Data::PlayerBonusesConfig bonuses;
  Data::PlayerUpgrades upgrades;
  Data::EnemyBossesConfig bosses;
  Modules::Ecs::TimeService time;
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "EnemyCoreUnderTest"};
  Engine::Ecs::Systems endFrame{world, "EndFrame"};

 private:
  std::unique_ptr<Modules::Container::SceneContainer> _sceneContainer =
      std::make_unique<Modules::Container::SceneContainer>();
  static inline std::unique_ptr<Engine::Content::Loader> _content;
};

}  // namespace EnemyCoreTests

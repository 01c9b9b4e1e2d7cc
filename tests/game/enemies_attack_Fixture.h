// Shared by the enemy attack and climbing tests: a running engine scene and one entity world with
// the enemy systems under test in a group of their own, fed the game group's shared objects and
// a clock the test advances. Enemies, heroes and ladders are bare objects linked to entities with
// only the components the systems read, so each case shows the rule it checks.
// Step() advances the clock by one frame, runs the group and then the end-of-frame removals.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/ecs/TimeService.h"
#include "framework/physics/Components.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "framework/viewhub/EntityRef.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/AdsConfig.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "tests/game/flow_TestSupport.h"

namespace EnemyFieldTests {

namespace Data = Modules::QX::Data;
namespace Enemies = Modules::QX::Enemies;
namespace Hero = Modules::QX::Hero;
namespace Flow = Modules::QX::Flow;
namespace States = Modules::States;
using Engine::Ecs::Entity;
using Modules::PlayerLevel::ProgressionInfo;

class EnemyField : public FlowTests::FlowServices {
 protected:
  static constexpr float Delta = 0.02f;
  // Play has gone on a while: climbs written afresh are told apart by a start time below 1.
  static constexpr float StartTime = 10.0f;

  EnemyField() {
    Engine::Log::SetConsoleEnabled(false);
    Engine::SceneManager::RegisterScene(0, "EnemyField", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(0);
    runtime.Frame(Delta);
    time.Time = StartTime;
    time.DeltaTime = Delta;
    _world = ProgressionInfo::CurrentWorld;
    _waves = ProgressionInfo::WorldsWaves;
  }
  ~EnemyField() override {
    world.Destroy();
    Engine::Tween::Default().KillAll();
    Engine::SceneManager::ClearRegisteredScenes();
    ProgressionInfo::CurrentWorld = _world;
    ProgressionInfo::WorldsWaves = _waves;
    Engine::Log::SetConsoleEnabled(true);
  }

  // Call after adding the systems under test, in their root-list order.
  void Finish() {
    group.Inject(&config).Inject(&bonuses).Inject(&upgrades).Inject(&adsConfig).Inject(&bosses).Inject(&time);
    group.Init();
    endFrame.DelHere<Hero::AnimationAttackEventSignal>()
        .DelHere<Enemies::EnemyHittedSignal>()
        .DelHere<Enemies::WallTouchedSignal>()
        .DelHere<Enemies::LadderSpawnedSignal>()
        .DelHere<Enemies::ShootSignal>()
        .DelHere<Enemies::SummonSignal>()
        .DelHere<Flow::DestroySignal>()
        .DelHere<Modules::Physics::Triggered>();
    endFrame.Init();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      time.Time += Delta;
      group.Run();
      endFrame.Run();
      Engine::Tween::Default().Update(Delta, Delta);
    }
  }
  // Steps until `seconds` of game time have passed.
  void StepFor(float seconds) { Step(static_cast<int>(seconds / Delta + 0.5f)); }

  Entity Object(glm::vec3 position, const char* name = "Object") {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<Modules::ViewHub::EntityRef>();
    const Entity entity = world.NewEntity();
    object.GetComponent<Modules::ViewHub::EntityRef>()->Entity = entity;
    auto& view = world.GetPool<Modules::ViewHub::OrvaneView>().Add(entity);
    view.EngineObject = &object;
    view.Transform = &object.GetTransform();
    return entity;
  }
  Entity HeroAt(glm::vec3 position) {
    const Entity hero = Object(position, "Hero");
    world.GetPool<Hero::Player>().Add(hero);
    world.GetPool<Hero::EnemyAttackableTag>().Add(hero);
    return hero;
  }
  // A live enemy with the row's values and a navigation agent slot (left empty).
  Entity EnemyAt(glm::vec3 position, Data::EnemyConfig row = {}) {
    const Entity enemy = Object(position, "Enemy");
    world.GetPool<Enemies::Enemy>().Add(enemy).Config = row;
    world.GetPool<Modules::Physics::NavMeshAgentRef>().Add(enemy);
    return enemy;
  }
  void Target(Entity enemy, Entity target) {
    world.GetPool<Enemies::TargetedEntity>().GetOrAdd(enemy) =
        Enemies::TargetedEntity{world.PackEntity(target), &TransformOf(target)};
  }
  template <class T>
  T& Add(Entity entity) {
    return world.GetPool<T>().GetOrAdd(entity);
  }
  template <class T>
  bool Has(Entity entity) {
    return world.IsEntityAlive(entity) && world.GetPool<T>().Has(entity);
  }
  template <class T>
  T& Get(Entity entity) {
    return world.GetPool<T>().Get(entity);
  }
  Entity Mark(auto tag) {
    const Entity entity = world.NewEntity();
    world.GetPool<decltype(tag)>().Add(entity);
    return entity;
  }
  Engine::Transform& TransformOf(Entity entity) { return *Get<Modules::ViewHub::OrvaneView>(entity).Transform; }
  glm::vec3 PositionOf(Entity entity) { return TransformOf(entity).GetPosition(); }
  float DamageOn(Entity victim) {
    return Has<Enemies::EnemyHittedSignal>(victim) ? Get<Enemies::EnemyHittedSignal>(victim).Damage : 0.0f;
  }
  // The level being played: `level` of the first world of WorldsOrder.
  void PlayLevel(int level) {
    config.WorldsOrder = {Data::WorldType::Prairies};
    ProgressionInfo::CurrentWorld = static_cast<int>(Data::WorldType::Prairies);
    ProgressionInfo::WorldsWaves = std::vector<int>(ProgressionInfo::WorldsArrayLength, 1);
    ProgressionInfo::WorldsWaves[static_cast<std::size_t>(ProgressionInfo::CurrentWorld)] = level;
  }

  Engine::Runtime runtime;
  Data::GameConfig config;
  Data::PlayerBonusesConfig bonuses;
  Data::PlayerUpgrades upgrades;
  Data::AdsConfig adsConfig;
  Data::EnemyBossesConfig bosses;
  Modules::Ecs::TimeService time;
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "EnemiesUnderTest"};
  Engine::Ecs::Systems endFrame{world, "EndFrame"};

 private:
  int _world = 0;
  std::vector<int> _waves;
};

}  // namespace EnemyFieldTests

// Shared by the boss tests: a running engine scene with tweens and animators, and one entity
// world with the four boss systems in their root-list order (lock, patrol, elephant, yeti) and
// the wait timers after them, fed a game configuration whose wall runs from x = -12 to x = 12,
// the bosses' configuration and a time service that the fixture advances.
//
// The boss templates are the tests' own (written into a scratch content root): an elephant, a
// yeti and a melee knight, each a plain entity template with the boss view components, an
// animator on a small controller whose clips carry the boss events, and the enemy look
// controller driving it. Frame() is one engine frame as the game runs it: the systems, the
// end-of-frame removal of the one-frame signals, then tweens and animators, whose events are
// seen by the next frame's systems.
#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animators.h"
#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/states/WaitTimerSystem.h"
#include "framework/viewhub/OrvaneView.h"
#include "framework/viewhub/ViewElement.h"
#include "game/Registration.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/data/GameConfig.h"
#include "game/enemies/bosses/BossLockMoveTracker.h"
#include "game/enemies/Components.h"
#include "game/enemies/bosses/ElephantFightLogic.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/enemies/bosses/LeftRightMover.h"
#include "game/enemies/bosses/YetiFightLogic.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"

namespace BossTests {

namespace fs = std::filesystem;
namespace Data = Modules::QX::Data;
namespace Enemies = Modules::QX::Enemies;
namespace States = Modules::States;
using Engine::Ecs::Entity;
using Modules::ViewHub::OrvaneView;

// One projectile request as the spawner would read it.
struct Shot {
  Enemies::ProjectileType Type;
  glm::vec3 Spawn;
  Entity Shooter;
  std::optional<glm::vec3> Target;
};

class BossWorld : public ::testing::Test {
 protected:
  static constexpr float Delta = 1.0f / 64.0f;  // exact in binary, so times add up exactly
  static constexpr float WallLeftX = -12.0f;
  static constexpr float WallRightX = 12.0f;

  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "lf-boss-XXXXXX").string();
    _root = mkdtemp(pattern.data());
    fs::create_directories(_root / "anim");
    fs::create_directories(_root / "templates");
    fs::create_directories(_root / "config");
    std::ofstream(_root / "config/bosses.json")
        << R"({"kind": "asset", "type": "Modules.QX.Data.EnemyBossesConfig", "fields": {"YetiAttackSpeed": 2}})";
    std::ofstream(_root / "anim/boss.json") << Controller();
    std::ofstream(_root / "templates/elephant.json") << ElephantTemplate();
    std::ofstream(_root / "templates/yeti.json") << YetiTemplate();
    std::ofstream(_root / "templates/knight.json") << KnightTemplate();
    std::ofstream(_root / "config/game.json")
        << R"({"kind": "asset", "type": "Modules.QX.Data.GameConfig", "fields": {
              "EnemyConfigs": [{"Type": "BossSimple", "HP": 900}]}})";
    std::ofstream(_root / "templates/summoner.json")
        << PlainTemplate("Summoner", {{"BossComponent"}, {"BossSimpleComponent", R"({"_config": {"asset": "config/game"}})"}});
    std::ofstream(_root / "templates/magician.json")
        << PlainTemplate("Magician", {{"MiniBossComponent"}, {"MiniBossMagicianComponent"}});
    std::ofstream(_root / "templates/barrelboss.json")
        << PlainTemplate("BarrelBoss", {{"MiniBossComponent"}, {"MiniBossBarrelComponent"}});
    LoadContent(_root);
  }
  static void TearDownTestSuite() {
    UnloadContent();
    fs::remove_all(_root);
  }
  // The content a suite plays with: the tests' own, or the shipped content.
  static void LoadContent(const fs::path& root) {
    Engine::Log::SetConsoleEnabled(false);
    Modules::QX::RegisterGameTypes();
    _content = std::make_unique<Engine::Content::Loader>(root);
    _content->LoadAll();
  }
  static void UnloadContent() {
    _content.reset();
    Engine::Templates::Clear();
    Engine::Log::SetConsoleEnabled(true);
  }

  BossWorld() {
    Engine::SceneManager::RegisterScene(0, "BossScene", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(0);
    Engine::Anim::InstallAnimators(runtime);
    runtime.AddHook(Engine::FramePhase::Tweens, [] {
      Engine::Tween::Default().Update(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    });
    runtime.Frame(Delta);

    config.WallPoint[Data::SpawnerType::Left] = {{WallLeftX, 0.0f, 3.0f}, {-4.0f, 0.0f, 3.0f}};
    config.WallPoint[Data::SpawnerType::Center] = {{-4.0f, 0.0f, 3.0f}, {4.0f, 0.0f, 3.0f}};
    config.WallPoint[Data::SpawnerType::Right] = {{4.0f, 0.0f, 3.0f}, {WallRightX, 0.0f, 3.0f}};
    bosses.ElephantBeforeMoveWait = 2.0f;
    bosses.ElephantSnowXOffset = {8.0f, 0.0f, 0.0f};
    bosses.Yeti3StoneXOffset = {6.0f, 0.0f, 0.0f};
    bosses.Yeti2StoneXOffset = {3.0f, 0.0f, 0.0f};
    time.Time = 10.0f;
    time.DeltaTime = Delta;

    group.Add<Enemies::BossLockMoveTracker>();
    group.Add<Enemies::Systems::LeftRightMover>();
    group.Add<Enemies::ElephantFightLogic>();
    group.Add<Enemies::YetiFightLogic>();
    group.Add<States::WaitTimerSystem>();
    group.Inject(&config).Inject(&bosses).Inject(&time);
    group.Init();
    endFrame.DelHere<Enemies::ShootSignal>()
        .DelHere<Enemies::ElephantAttackSignal>()
        .DelHere<Enemies::BossAttackedSignal>()
        .DelHere<Modules::QX::Hero::AnimationAttackEventSignal>();
    endFrame.Init();
  }
  ~BossWorld() override {
    Engine::Tween::Default().KillAll();
    world.Destroy();
    Engine::SceneManager::ClearRegisteredScenes();
  }

  // One frame: the systems, the shots they asked for (kept in `shots`), the end of the frame,
  // then tweens and animators.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      time.Time += Delta;
      group.Run();
      CollectShots();
      endFrame.Run();
      runtime.Frame(Delta);
    }
  }
  // Frames until `done` holds after one, at most `maxFrames`; whether it did.
  template <class F>
  bool FrameUntil(F done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      Frame();
      if (done()) return true;
    }
    return false;
  }

  Entity StartPlay() {
    const Entity state = world.NewEntity();
    world.GetPool<States::GameState>().Add(state);
    world.GetPool<States::GamePlayState>().Add(state);
    return state;
  }
  Entity Pause() {
    const Entity pause = world.NewEntity();
    world.GetPool<Modules::QX::Flow::EnemiesPausedTag>().Add(pause);
    return pause;
  }

  // A live enemy of the given tuning, linked to `object`.
  Entity Enemy(Engine::GameObject& object, float speed, float reload) {
    const Entity entity = Link(object);
    Enemies::Enemy& enemy = world.GetPool<Enemies::Enemy>().GetOrAdd(entity);
    enemy.Config.Speed = speed;
    enemy.Config.ReloadTime = reload;
    enemy.CurrentHP = enemy.Config.HP;
    enemy.Animations = object.GetComponent<Enemies::EnemyAnimations>();
    return entity;
  }
  // An enemy without a template: a bare object at `position`.
  Entity BareEnemy(glm::vec3 position, float speed = 1.0f, float reload = 1.0f) {
    return Enemy(Object("Enemy", position), speed, reload);
  }
  // One of the tests' boss templates ("elephant", "yeti", "knight"), spawned as an enemy.
  Entity Boss(const std::string& name, glm::vec3 position, float speed = 1.0f, float reload = 3.0f) {
    Engine::GameObject* original = Engine::Templates::Find("templates/" + name);
    EXPECT_NE(original, nullptr) << name;
    Engine::GameObject& copy = Engine::Instantiate(*original);
    copy.GetTransform().SetPosition(position);
    const Entity entity = world.NewEntity();
    copy.GetComponent<Modules::ViewHub::ViewElement>()->Spawn(entity, world);
    return Enemy(copy, speed, reload);
  }
  // The hero stand-in that bosses aim at.
  Entity Hero(glm::vec3 position) { return Link(Object("Hero", position)); }
  void Aim(Entity enemy, Entity target) {
    Enemies::TargetedEntity& targeted = world.GetPool<Enemies::TargetedEntity>().GetOrAdd(enemy);
    targeted.TargetEntity = world.PackEntity(target);
    targeted.Target = TransformOf(target);
  }

  Engine::GameObject& Object(const char* name, glm::vec3 position) {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    object.GetTransform().SetPosition(position);
    return object;
  }
  Entity Link(Engine::GameObject& object) {
    auto& views = world.GetPool<OrvaneView>();
    for (const Entity entity : world.Filter<OrvaneView>().End())
      if (views.Get(entity).EngineObject.Get() == &object) return entity;
    const Entity entity = world.NewEntity();
    OrvaneView& view = views.Add(entity);
    view.EngineObject = &object;
    view.Transform = &object.GetTransform();
    return entity;
  }
  Engine::Transform* TransformOf(Entity entity) { return world.GetPool<OrvaneView>().Get(entity).Transform; }
  glm::vec3 PositionOf(Entity entity) { return TransformOf(entity)->GetPosition(); }
  Engine::GameObject& ObjectOf(Entity entity) { return *world.GetPool<OrvaneView>().Get(entity).EngineObject; }
  template <class T>
  bool Has(Entity entity) {
    return world.GetPool<T>().Has(entity);
  }
  float LastAttack(Entity entity) { return world.GetPool<Enemies::EnemyReload>().Get(entity).LastAttackTime; }

  Engine::Runtime runtime;
  Data::GameConfig config;
  Data::EnemyBossesConfig bosses;
  Modules::Ecs::TimeService time;
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "BossesUnderTest"};
  Engine::Ecs::Systems endFrame{world, "EndFrame"};
  std::vector<Shot> shots;  // every request since the test began, in order
  static inline std::unique_ptr<Engine::Content::Loader> _content;

 private:
  void CollectShots() {
    auto& signals = world.GetPool<Enemies::ShootSignal>();
    for (const Entity entity : world.Filter<Enemies::ShootSignal>().End()) {
      const Enemies::ShootSignal& signal = signals.Get(entity);
      Entity shooter = Engine::Ecs::NullEntity;
      world.Unpack(signal.ShooterEntity, shooter);
      shots.push_back({signal.ProjectileType, signal.ProjectileSpawn, shooter, signal.Target});
    }
  }

  // Clips with the boss events: the elephant's snow throw (released half-way) and stone throw
  // (released at once), and one attack clip that carries both the ranged attack moment and a
  // melee wind-up of 0.4 s, the blow and the end. The attack clip's speed follows "attackSpeed".
  static std::string Controller() {
    return R"({"kind": "asset", "type": "Engine.AnimatorController", "fields": {
      "Parameters": [
        {"Name": "speed", "Type": "Float", "Default": 1}, {"Name": "attackSpeed", "Type": "Float", "Default": 1},
        {"Name": "attack", "Type": "Trigger"}, {"Name": "idle", "Type": "Trigger"},
        {"Name": "return", "Type": "Trigger"}, {"Name": "win", "Type": "Bool"},
        {"Name": "throwSnow", "Type": "Trigger"}, {"Name": "throwStone", "Type": "Trigger"}],
      "Layers": [{"Name": "Base", "DefaultState": "Run", "States": [
        {"Name": "Run", "Length": 1, "Loop": true},
        {"Name": "Stand", "Length": 1, "Loop": true},
        {"Name": "ThrowSnow", "Length": 1, "Events": [{"Name": "OnSnowThrow", "Time": 0.5}],
         "Transitions": [{"To": "Stand", "HasExitTime": true, "ExitTime": 1}]},
        {"Name": "ThrowStone", "Length": 0.5, "Events": [{"Name": "OnStoneThrow", "Time": 0}],
         "Transitions": [{"To": "Stand", "HasExitTime": true, "ExitTime": 1}]},
        {"Name": "Attack", "Length": 1, "SpeedParameter": "attackSpeed", "Events": [
           {"Name": "BeginAttack:0.4", "Time": 0.1}, {"Name": "OnAttack", "Time": 0.5},
           {"Name": "AfterAttack", "Time": 0.9}],
         "Transitions": [{"To": "Run", "HasExitTime": true, "ExitTime": 1}]}],
      "AnyStateTransitions": [
        {"To": "ThrowSnow", "Conditions": [{"Parameter": "throwSnow", "Mode": "If"}]},
        {"To": "ThrowStone", "Conditions": [{"Parameter": "throwStone", "Mode": "If"}]},
        {"To": "Attack", "Conditions": [{"Parameter": "attack", "Mode": "If"}]},
        {"To": "Run", "Conditions": [{"Parameter": "return", "Mode": "If"}], "CanTransitionToSelf": true}]}]}})";
  }
  static std::string Looks(const std::string& root) {
    return R"({"type": "Modules.QX.Enemies.EnemyAnimations", "fields": {"_animator": {"object": ")" + root +
           R"(", "component": "Engine.Animator"}}},
      {"type": "Engine.Animator", "fields": {"Controller": {"asset": "anim/boss"}}})";
  }
  static std::string Views(const std::string& root, const std::vector<std::string>& types) {
    std::string list;
    for (const std::string& type : types)
      list += (list.empty() ? "" : ", ") + std::string(R"({"object": ")") + root + R"(", "component": ")" + type +
              R"("})";
    return R"({"type": "Modules.ViewHub.ViewElement", "fields": {"_components": [)" + list + "]}}";
  }
  // A template whose root carries only the given boss view components, each with its fields.
  struct Part {
    std::string Component;
    std::string Fields = "{}";
  };
  static std::string PlainTemplate(const std::string& root, const std::vector<Part>& parts) {
    std::vector<std::string> types;
    std::string list;
    for (const Part& part : parts) {
      types.push_back("Modules.QX.Enemies." + part.Component);
      list += R"(, {"type": ")" + types.back() + R"(", "fields": )" + part.Fields + "}";
    }
    return R"({"kind": "template", "root": {"name": ")" + root + R"(", "components": [)" + Views(root, types) + list +
           "]}}";
  }
  static std::string ElephantTemplate() {
    return R"({"kind": "template", "root": {"name": "Elephant", "components": [)" +
           Views("Elephant", {"Modules.QX.Enemies.MiniBossComponent", "Modules.QX.Enemies.MiniBossElephantComponent",
                              "Modules.QX.Enemies.ElephantShootEvent"}) +
           R"(, {"type": "Modules.QX.Enemies.MiniBossComponent"},
      {"type": "Modules.QX.Enemies.MiniBossElephantComponent", "fields": {
        "_animator": {"object": "Elephant", "component": "Engine.Animator"}, "_projectileSpawn": {"object": "Elephant/Trunk"}}},
      {"type": "Modules.QX.Enemies.ElephantShootEvent", "fields": {
        "_attackParticle": {"object": "Elephant/Trunk", "component": "Engine.ParticleSystem"}}}, )" +
           Looks("Elephant") + R"(],
      "children": [{"name": "Trunk", "position": [0, 3, -1],
                    "components": [{"type": "Engine.ParticleSystem", "fields": {"Loop": false, "Duration": 0.5}}]}]}})";
  }
  static std::string YetiTemplate() {
    return R"({"kind": "template", "root": {"name": "Yeti", "components": [)" +
           Views("Yeti", {"Modules.QX.Enemies.BossComponent", "Modules.QX.Enemies.BossYetiComponent",
                          "Modules.QX.Enemies.BossAttackEvent"}) +
           R"(, {"type": "Modules.QX.Enemies.BossComponent"},
      {"type": "Modules.QX.Enemies.BossYetiComponent", "fields": {
        "_animator": {"object": "Yeti", "component": "Engine.Animator"}, "_projectileSpawn": {"object": "Yeti/Hand"},
        "_enemyBossesConfig": {"asset": "config/bosses"}}},
      {"type": "Modules.QX.Enemies.BossAttackEvent"}, )" +
           Looks("Yeti") + R"(],
      "children": [{"name": "Hand", "position": [1, 4, -1]}]}})";
  }
  static std::string KnightTemplate() {
    return R"({"kind": "template", "root": {"name": "Knight", "components": [)" +
           Views("Knight", {"Modules.QX.Enemies.BossComponent", "Modules.QX.Enemies.BossEnemyAttackEvent"}) +
           R"(, {"type": "Modules.QX.Enemies.BossComponent"},
      {"type": "Modules.QX.Enemies.BossEnemyAttackEvent", "fields": {
        "_bossAttackArea": {"object": "Knight/Area", "component": "Modules.QX.Enemies.BossAttackArea"}}}, )" +
           Looks("Knight") + R"(],
      "children": [{"name": "Area", "position": [0, 0.1, -2], "components": [
          {"type": "Modules.QX.Enemies.BossAttackArea", "fields": {
            "_mask": {"object": "Knight/Area/Mask"},
            "_onHit": {"object": "Knight/Area/Hit", "component": "Engine.ParticleSystem"}}}],
        "children": [{"name": "Mask"},
                     {"name": "Hit", "components": [{"type": "Engine.ParticleSystem", "fields": {"Loop": false}}]}]}]}})";
  }

  static inline fs::path _root;
};

}  // namespace BossTests

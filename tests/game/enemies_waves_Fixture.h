// Shared by the wave tests: a running engine (for the scene the enemies appear in) and one entity
// world with the spawner and the wait timers in a group, fed a GameConfig, a LevelsConfig and the
// time service. Enemy kinds are bare template objects, one per kind, named after the kind, so a
// spawned enemy's kind reads from its object's name. Delayed spawns run on the shared tween
// scheduler, which the tests advance by hand in game time and real time.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Scheduler.h"
#include "framework/ecs/TimeService.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "framework/states/WaitTimerSystem.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/enemies/SpawnEnemyProcessing.h"
#include "game/flow/Components.h"

namespace WaveTests {

using Engine::Ecs::Entity;
namespace Data = Modules::QX::Data;
namespace Enemies = Modules::QX::Enemies;
using Data::EnemyTypes;
using Data::SpawnerType;
using Data::SpawnWave;
using Data::WaveType;
using Modules::PlayerLevel::ProgressionInfo;

// One spawned enemy as the tests see it.
struct Spawned {
  std::string Kind;
  SpawnerType Line;
  glm::vec3 Position;
  float At;  // seconds after the wave left, in the clock the test advanced
};

inline SpawnWave Classic(EnemyTypes kind, int count, SpawnerType lane = SpawnerType::Center, float wait = 0.0f) {
  SpawnWave wave;
  wave.Type = WaveType::Classic;
  wave.Enemy = kind;
  wave.SpawnCount = count;
  wave.Position = lane;
  wave.NextWaveWaitTime = wait;
  return wave;
}
inline SpawnWave Roster(int budget, SpawnerType lane = SpawnerType::Center) {
  SpawnWave wave;
  wave.Type = WaveType::Roaster;
  wave.SpawnRoaster = budget;
  wave.Position = lane;
  return wave;
}

class WaveFixture : public ::testing::Test {
 protected:
  WaveFixture() {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view text) {
      if (level != Engine::Log::Level::Info) Logged.emplace_back(text);
    });
    Engine::Tween::Default().KillAll();
    PlayLevel(1, 1);
    time.DeltaTime = 1.0f / 30.0f;
  }
  ~WaveFixture() override {
    Engine::Tween::Default().KillAll();
    Engine::Templates::Clear();
    Engine::Log::SetSink(nullptr);
    Engine::Log::SetConsoleEnabled(true);
  }

  static void PlayLevel(int world, int level) {
    ProgressionInfo::NextWorldEachLevel = 15;
    ProgressionInfo::CurrentWorld = world;
    ProgressionInfo::WorldsWaves.assign(ProgressionInfo::WorldsArrayLength, 0);
    ProgressionInfo::WorldsWaves[static_cast<std::size_t>(world)] = level;
  }

  // A kind with its template, cost and (optional) bounds.
  Data::LevelsConfig::EnemyInfo& Kind(EnemyTypes kind, int cost) {
    const std::string name(Data::EnemyTypeName(kind));
    Engine::GameObject& root = Engine::Templates::Register("test/" + name, Engine::CreateDetached(name));
    Data::LevelsConfig::EnemyInfo& info = levels.Enemies[kind];
    info.Prefab = &root.AddComponent<Enemies::EnemyTemplate>();
    info.Cost = cost;
    return info;
  }
  // Level `levelNumber` of `world` with these waves.
  Data::SpawnConfig& Level(std::vector<SpawnWave> waves, bool boss = false, int worldNumber = 1, int levelNumber = 1) {
    auto& list = levels.Configs[static_cast<Data::WorldType>(worldNumber)].Configs;
    if (list.size() < static_cast<std::size_t>(levelNumber)) list.resize(static_cast<std::size_t>(levelNumber));
    Data::SpawnConfig& level = list[static_cast<std::size_t>(levelNumber - 1)];
    level.Waves = std::move(waves);
    level.IsLevelWithBoss = boss;
    return level;
  }

  // The level's spawn boxes, 4 x 2 x 4 each, 6 apart along x at z 40.
  Entity MakeSpawnBox() {
    const Entity entity = world.NewEntity();
    Enemies::SpawnBox& boxes = world.GetPool<Enemies::SpawnBox>().Add(entity);
    boxes.Left = MakeBox("Left", {-6.0f, 1.0f, 40.0f});
    boxes.Center = MakeBox("Center", {0.0f, 1.0f, 40.0f});
    boxes.Right = MakeBox("Right", {6.0f, 1.0f, 40.0f});
    return entity;
  }
  Engine::BoxCollider* MakeBox(const std::string& name, glm::vec3 at) {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    object.GetTransform().SetPosition(at);
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize({4.0f, 2.0f, 4.0f});
    return &box;
  }

  void Build() {
    group.Add<Enemies::SpawnEnemyProcessing>();
    group.Add<Modules::States::WaitTimerSystem>();
    group.Inject(&config).Inject(&levels).Inject(&time);
    group.Init();
    endFrame.DelHere<Modules::States::StateEnter>()
        .DelHere<Enemies::SpawnedSignal>()
        .DelHere<Enemies::NextWaveSignal>();
    endFrame.Init();
  }
  // Play starts: the round's first run sees the state's entry.
  void StartPlay() {
    const Entity state = world.NewEntity();
    world.GetPool<Modules::States::GamePlayState>().Add(state);
    world.GetPool<Modules::States::StateEnter>().Add(state);
  }

  // One frame: the systems, the end of frame, then the delayed calls (in game time scaled by
  // `timeScale`, real time unscaled). Returns the waves issued in that frame.
  int Frame(float timeScale = 1.0f) {
    const float scaled = time.DeltaTime * timeScale;
    time.Time += scaled;
    group.Run();
    const int waves = world.Filter<Enemies::NextWaveSignal>().End().GetEntitiesCount();
    endFrame.Run();
    Advance(scaled, time.DeltaTime);
    return waves;
  }
  // Runs frames until a wave is issued; the frames run before it, or -1.
  int FramesUntilWave(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (Frame() > 0) return i;
    }
    return -1;
  }
  // Moves the delayed calls on and records what appears, stamped with the clock given.
  void Advance(float scaled, float real) {
    Engine::Tween::Default().Update(scaled, real);
    clock += real;
    Collect();
  }
  void Collect() {
    auto& lines = world.GetPool<Enemies::EnemyLine>();
    auto& views = world.GetPool<Modules::ViewHub::OrvaneView>();
    for (const Entity entity : world.Filter<Enemies::SpawnedSignal>().End()) {
      if (seen.contains(entity)) continue;
      seen[entity] = true;
      Engine::GameObject* object = views.Get(entity).EngineObject.Get();
      spawned.push_back({object != nullptr ? object->GetName() : "", lines.Get(entity).Line,
                         object != nullptr ? object->GetTransform().GetPosition() : glm::vec3(0.0f), clock});
    }
  }
  // Issues the level's next wave now (the box is made ready) and lets `seconds` of both clocks
  // pass, in steps of `step`.
  void IssueAndWait(float seconds, float step = 0.01f) {
    ReadyTheBox();
    clock = 0.0f;
    group.Run();
    endFrame.Run();
    for (float t = 0.0f; t < seconds; t += step) Advance(step, step);
  }
  void ReadyTheBox() {
    if (world.Filter<Modules::States::GamePlayState>().End().GetEntitiesCount() == 0) {
      world.GetPool<Modules::States::GamePlayState>().Add(world.NewEntity());
    }
    for (const Entity box : world.Filter<Enemies::SpawnBox>().End()) {
      world.GetPool<Modules::States::WaitTimer>().Del(box);
      world.GetPool<Enemies::SpawnedTag>().Del(box);
    }
  }
  std::multiset<std::string> Kinds() const {
    std::multiset<std::string> kinds;
    for (const Spawned& enemy : spawned) kinds.insert(enemy.Kind);
    return kinds;
  }
  bool LoggedContaining(std::string_view part) const {
    for (const std::string& line : Logged) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // Declared first so that it goes last: the objects below live in its scene.
  std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
  Data::GameConfig config;
  Data::LevelsConfig levels;
  Modules::Ecs::TimeService time;
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "Waves"};
  Engine::Ecs::Systems endFrame{world, "EndFrame"};
  std::vector<Spawned> spawned;
  std::map<Entity, bool> seen;
  std::vector<std::string> Logged;
  float clock = 0.0f;
};

}  // namespace WaveTests

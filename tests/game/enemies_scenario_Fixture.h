// Scenario fixture for the enemies on the real content: the whole game boots headless, the first
// level plays at once, and each test gives that level its own waves and tuning by editing the
// loaded configuration before the level stands.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/physics/BoxCollider.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/data/PlayerExperienceConfig.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "tests/game/enemies_scenario_Configs.h"
#include "tests/game/flow_round_Support.h"

namespace EnemyScenarios {

namespace Data = Modules::QX::Data;
namespace Enemies = Modules::QX::Enemies;
namespace Hero = Modules::QX::Hero;
using Engine::Ecs::Entity;

inline constexpr float FrameSeconds = 1.0f / 60.0f;
inline int Frames(float seconds) { return static_cast<int>(seconds / FrameSeconds + 0.5f); }

inline Data::SpawnWave Classic(Data::SpawnerType lane, Data::EnemyTypes kind, int count, float wait) {
  Data::SpawnWave wave;
  wave.Position = lane;
  wave.Type = Data::WaveType::Classic;
  wave.Enemy = kind;
  wave.SpawnCount = count;
  wave.NextWaveWaitTime = wait;
  return wave;
}

class EnemyScenario : public RoundTests::RoundScenario {
 protected:
  void SetUp() override {
    _keepWaves = true;
    RoundScenario::SetUp();
  }

  // Boots with every level of every world sending exactly `waves`, and no boss.
  void StartWith(const std::vector<Data::SpawnWave>& waves) {
    Start();
    Data::LevelsConfig* levels = ScenarioConfigs::Find<Data::LevelsConfig>();
    ASSERT_NE(levels, nullptr);
    for (auto& [world, config] : levels->Configs) {
      for (Data::SpawnConfig& level : config.Configs) {
        level.Waves = waves;
        level.IsLevelWithBoss = false;
      }
    }
    // The enemies are watched alone: no level-up pauses the round for the upgrade choice.
    Data::PlayerExperienceConfig* experience = ScenarioConfigs::Find<Data::PlayerExperienceConfig>();
    ASSERT_NE(experience, nullptr);
    experience->ExpToEachLevel = {1000000};
  }

  // The loaded tuning row of a kind; enemies copy it when they spawn.
  static Data::EnemyConfig& Tuning(Data::EnemyTypes kind) {
    Data::GameConfig* game = ScenarioConfigs::Find<Data::GameConfig>();
    EXPECT_NE(game, nullptr);
    for (Data::EnemyConfig& row : game->EnemyConfigs)
      if (row.Type == kind) return row;
    ADD_FAILURE() << "no tuning row for " << Data::EnemyTypeName(kind);
    return game->EnemyConfigs.front();
  }

  std::vector<Entity> Living() {
    std::vector<Entity> found;
    for (const Entity e : World().Filter<Enemies::Enemy, Modules::ViewHub::OrvaneView>().End()) found.push_back(e);
    return found;
  }
  Entity TheHero() {
    for (const Entity e : World().Filter<Hero::Player, Modules::ViewHub::OrvaneView>().End()) return e;
    ADD_FAILURE() << "no hero";
    return Engine::Ecs::NullEntity;
  }
  glm::vec3 PositionOf(Entity e) {
    return World().GetPool<Modules::ViewHub::OrvaneView>().Get(e).Transform->GetPosition();
  }
  template <class T>
  bool Has(Entity e) {
    return World().IsEntityAlive(e) && World().GetPool<T>().Has(e);
  }

  // Whether `point` lies over the spawn area of `lane` (its height is the enemy's own).
  bool InsideSpawnArea(Data::SpawnerType lane, glm::vec3 point) {
    for (const Entity e : World().Filter<Enemies::SpawnBox>().End()) {
      const Enemies::SpawnBox& boxes = World().GetPool<Enemies::SpawnBox>().Get(e);
      const Engine::BoxCollider* box = lane == Data::SpawnerType::Left     ? boxes.Left.Get()
                                       : lane == Data::SpawnerType::Center ? boxes.Center.Get()
                                                                           : boxes.Right.Get();
      if (box == nullptr) return false;
      const glm::vec3 centre = box->GetGameObject()->GetTransform().GetPosition() + box->GetCenter();
      const glm::vec3 half = box->GetSize() * 0.5f + glm::vec3(1e-3f);
      return point.x >= centre.x - half.x && point.x <= centre.x + half.x && point.z >= centre.z - half.z &&
             point.z <= centre.z + half.z;
    }
    return false;
  }
};

}  // namespace EnemyScenarios

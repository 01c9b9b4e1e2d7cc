// The shipped wave content: every world has a boss for its boss levels, every roster kind has a
// template, and the lanes' wall stretches run side by side along the level's wall.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Loader.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/Registration.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/enemies/EnemyTemplate.h"

namespace WaveTests {
namespace {

namespace Data = Modules::QX::Data;
using Data::SpawnerType;

TEST(ShippedWaves, BossLevelsHaveTheirWorldsBossKindsHaveTemplatesAndTheLanesTileTheWall) {
  Engine::Log::SetConsoleEnabled(false);
  Modules::QX::RegisterGameTypes();
  Engine::Content::Loader content{std::string(LF_SOURCE_DIR) + "/content"};
  content.LoadAll();
  const auto& levels = content.GetAsset<Data::LevelsConfig>("config/levels");
  const auto& game = content.GetAsset<Data::GameConfig>("config/game");

  for (const auto& [world, worldConfig] : levels.Configs) {
    EXPECT_FALSE(worldConfig.Configs.empty()) << static_cast<int>(world);
    bool hasBossLevel = false;
    for (const Data::SpawnConfig& level : worldConfig.Configs) hasBossLevel = hasBossLevel || level.IsLevelWithBoss;
    if (hasBossLevel) {
      EXPECT_TRUE(levels.BossesOrder.ContainsKey(world)) << static_cast<int>(world);
    }
  }
  for (const auto& [kind, info] : levels.Enemies) {
    EXPECT_NE(info.Prefab.Get(), nullptr) << Data::EnemyTypeName(kind);
  }

  // The camera looks along -z, so screen-left is world +x: the lanes run from +x to -x.
  float previousRight = 0.0f;
  for (const SpawnerType lane : {SpawnerType::Left, SpawnerType::Center, SpawnerType::Right}) {
    Data::WallPositions ends;
    ASSERT_TRUE(game.WallPoint.TryGetValue(lane, ends)) << static_cast<int>(lane);
    EXPECT_GT(ends.Left.x, ends.Right.x);
    if (lane != SpawnerType::Left) {
      EXPECT_FLOAT_EQ(ends.Left.x, previousRight) << "lanes meet";
    }
    previousRight = ends.Right.x;
  }
  Engine::Templates::Clear();
  Engine::Log::SetConsoleEnabled(true);
}

// Rosters and the cheapest unit's ties walk the kinds as the file lists them, not by kind value.
TEST(ShippedWaves, TheKindsEnumerateInTheFilesOrder) {
  Engine::Log::SetConsoleEnabled(false);
  Modules::QX::RegisterGameTypes();
  const std::string root = std::string(LF_SOURCE_DIR) + "/content";
  Engine::Content::Loader content{root};
  content.LoadAll();
  const auto& levels = content.GetAsset<Data::LevelsConfig>("config/levels");

  std::ifstream file(root + "/config/levels.json");
  const nlohmann::json raw = nlohmann::json::parse(file);
  std::vector<std::string> listed;
  for (const auto& key : raw["fields"]["Enemies"]["keyData"]) listed.push_back(key.get<std::string>());
  std::vector<std::string> enumerated;
  for (const auto& [kind, info] : levels.Enemies) enumerated.emplace_back(Data::EnemyTypeName(kind));
  EXPECT_EQ(enumerated, listed);
  Engine::Templates::Clear();
  Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace WaveTests

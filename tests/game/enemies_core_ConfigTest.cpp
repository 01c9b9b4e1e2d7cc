// The enemy configuration lookup and the hero's damage formula that every hit without its own
// damage falls back to, on configuration records made here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/StatsChange.h"

namespace {

namespace Data = Modules::QX::Data;
using Data::EnemyConfig;
using Data::EnemyTypes;

// Exercises GetEnemyConfig and GetPlayerDamage on hand-made data, so no shipped content is needed.
// The lookup tests share a fixture that fills a table through Row and gathers logged errors,
// letting a test check both the record it gets and whether the lookup complained. The damage test
// keeps its own configuration and walks a table of cases.
EnemyConfig Row(EnemyTypes type, float hp) {
  EnemyConfig row;
  row.Type = type;
  row.HP = hp;
  return row;
}

class EnemyConfigLookup : public ::testing::Test {
 protected:
  EnemyConfigLookup() {
    // The sink captures this, so the destructor has to put the old one back while errors still
    // exists; members are destroyed only after the destructor's body.
    _previous = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view message) {
      if (level == Engine::Log::Level::Error) errors.emplace_back(message);
    });
    // Runner stands first to serve as the fallback, the two Simple rows differ in health to show
    // which one was picked, and 99 is a value the built-in Tutorial must not return.
    config.EnemyConfigs = {Row(EnemyTypes::Runner, 2.0f), Row(EnemyTypes::Simple, 3.0f),
                           Row(EnemyTypes::Simple, 30.0f), Row(EnemyTypes::Tutorial, 99.0f)};
  }
  ~EnemyConfigLookup() override { Engine::Log::SetSink(std::move(_previous)); }

  Data::GameConfig config;
  std::vector<std::string> errors;

 private:
  Engine::Log::Sink _previous;
};

TEST_F(EnemyConfigLookup, TheFirstRowOfAKindWins) {
  EXPECT_FLOAT_EQ(config.GetEnemyConfig(EnemyTypes::Simple).HP, 3.0f);
  EXPECT_FLOAT_EQ(config.GetEnemyConfig(EnemyTypes::Runner).HP, 2.0f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(EnemyConfigLookup, TutorialIsBuiltInAndIgnoresItsRow) {
  const EnemyConfig tutorial = config.GetEnemyConfig(EnemyTypes::Tutorial);
  EXPECT_EQ(tutorial.Type, EnemyTypes::Tutorial);
  EXPECT_FLOAT_EQ(tutorial.HP, 1.0f);
  EXPECT_FLOAT_EQ(tutorial.ExpGain, 1.0f);
  EXPECT_FLOAT_EQ(tutorial.DisappearWaiter, 2.0f);
  EXPECT_FLOAT_EQ(tutorial.BarricadeClimbTime, 2.0f);
  for (const float zero : {tutorial.Speed, tutorial.Damage, tutorial.AttackRange, tutorial.ReloadTime,
                           tutorial.LadderClimbTime, tutorial.WallClimbTime}) {
    EXPECT_FLOAT_EQ(zero, 0.0f);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(EnemyConfigLookup, AMissingKindLogsAndPlaysWithTheFirstRow) {
  // No row has this kind, so the record comes back with the first row's Type, Runner, and not the
  // one asked for.
  const EnemyConfig fallback = config.GetEnemyConfig(EnemyTypes::BossDino);
  EXPECT_EQ(fallback.Type, EnemyTypes::Runner);
  EXPECT_FLOAT_EQ(fallback.HP, 2.0f);
  // Stops the test here when nothing was logged, since errors[0] would read past an empty vector.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Enemy type: 'BossDino' not found!");
}

TEST(EnemyPlayerDamage, BaseWithTalentsTimesTheClampedUpgradeFactor) {
  Data::GameConfig config;
  config.PlayerConfigs[Data::PlayerSkinType::Archer].Damage = 4.0f;
  config.PlayerConfigs[Data::PlayerSkinType::Ninja].Damage = 6.0f;
  Data::PlayerBonusesConfig bonuses;
  // Level 1 takes the first factor, so level n reads entry n - 1, and level 7 stops at the third
  // entry: 4 * 3 = 12.
  bonuses.PlayerDamageMultiplier = {1.5f, 2.0f, 3.0f};

  struct Case {
    Data::PlayerSkinType Skin;
    float Talents;  // the talents' DamageChange; 0 leaves them unset
    int Level;      // IncreaseDamage
    float Expected;
  };
  // Talents are added before the factor applies: (4 + 2) * 1.5 = 9, where adding them afterwards
  // would give 4 * 1.5 + 2 = 8.
  const std::vector<Case> cases = {
      {Data::PlayerSkinType::Archer, 0.0f, 0, 4.0f},   // no upgrade: the plain base
      {Data::PlayerSkinType::Ninja, 0.0f, 0, 6.0f},    // the hero in use
      {Data::PlayerSkinType::Archer, 2.0f, 0, 6.0f},   // talents add to the base
      {Data::PlayerSkinType::Archer, 2.0f, 1, 9.0f},   // first factor
      {Data::PlayerSkinType::Archer, 0.0f, 3, 12.0f},  // last factor
      {Data::PlayerSkinType::Archer, 0.0f, 7, 12.0f},  // beyond the table: the last entry
  };
  for (const Case& c : cases) {
    Data::PlayerUpgrades upgrades;
    upgrades.CurrentSkin = c.Skin;
    if (c.Talents != 0.0f) {
      upgrades.StatsChanged = std::make_shared<Modules::QX::PlayerHeroes::StatsChange>();
      upgrades.StatsChanged->DamageChange = c.Talents;
    }
    upgrades.BonusLevels[Data::PlayerUpgradeType::IncreaseDamage] = c.Level;
    EXPECT_FLOAT_EQ(config.GetPlayerDamage(upgrades, bonuses), c.Expected)
        << "talents " << c.Talents << " level " << c.Level;
  }
}

}  // namespace

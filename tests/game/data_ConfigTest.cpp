// The configuration records: the checkpoint and world-order lookups of the main configuration,
// the clamped level lookup, the enemy layer mask, and the shipped configuration files read as
// the game reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data_Fixture.h"
#include "engine/content/Loader.h"
#include "engine/physics/Layers.h"
#include "framework/Registration.h"
#include "game/EngineTypes.h"
#include "game/allies/Registration.h"
#include "game/allies/knights/Registration.h"
#include "game/data/AdsConfig.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerBonusesAtLevelConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerExperienceConfig.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/Registration.h"
#include "game/data/TutorialConfig.h"
#include "game/data/UpgradeCategoriesConfig.h"
#include "game/data/UsefulConst.h"
#include "game/battlefield/Registration.h"
#include "game/enemies/Registration.h"
#include "game/progression/effects/Registration.h"
#include "game/hero/Registration.h"
#include "game/hero/abilities/Registration.h"
#include "game/rewarded/Registration.h"

namespace {

using namespace Modules::QX::Data;
namespace fs = std::filesystem;

using GameConfigTest = DataTest::StoreFixture;

// The floor is the largest checkpoint that is not above the current wave, and 1 when no checkpoint
// qualifies. With {1, 5, 10}, wave 9 gives 5 and wave 15 gives 10. IsSaveProgressWave is stricter,
// since the wave itself has to be in the list.
TEST_F(GameConfigTest, FloorToSaveWaveFallsBackToTheCheckpointAtOrBelow) {
  // The odd rows pin the edge rules. {10, 1, 5} at wave 7 gives 5, so a search may not stop at the
  // first entry above the wave. {0, -2} at wave 4 gives 1, so a floor never drops below the first
  // level. An empty list at wave 1 gives floor 1 although wave 1 is not a checkpoint.
  const struct {
    std::vector<int> Checkpoints;
    int Wave;
    int Floor;
    bool IsCheckpoint;
  } cases[] = {
      {{1, 5, 10}, 1, 1, true},  {{1, 5, 10}, 4, 1, false},   {{1, 5, 10}, 5, 5, true},
      {{1, 5, 10}, 9, 5, false}, {{1, 5, 10}, 15, 10, false}, {{10, 1, 5}, 7, 5, false},  // any order
      {{}, 1, 1, false},         {{}, 12, 1, false},          {{5, 5, 10, 10}, 12, 10, false},
      {{6}, 3, 1, false},        {{0, -2}, 4, 1, false},      {{2}, 2, 2, true},
  };
  GameConfig config;
  for (const auto& c : cases) {
    config.SaveProgressWaves = c.Checkpoints;
    // The wave is not an argument of the lookups. They read it from the shared progress, which has
    // to be placed anew for each case.
    At(2, c.Wave);
    // Checks the placement first, so that a wrong progress is not mistaken for a wrong checkpoint
    // lookup.
    EXPECT_EQ(config.GetWorldWaveNumber(), c.Wave);
    EXPECT_EQ(config.FloorToSaveWave(), c.Floor)
        << "wave " << c.Wave << " of " << ::testing::PrintToString(c.Checkpoints);
    EXPECT_EQ(config.IsSaveProgressWave(), c.IsCheckpoint) << "wave " << c.Wave;
  }
}

TEST_F(GameConfigTest, WorldIndexIsThePositionInThePlayOrder) {
  GameConfig config;
  // Snow is listed twice on purpose, and the order differs from the worlds' numbers, so an index
  // computed from the number would fail.
  config.WorldsOrder = {WorldType::Snow, WorldType::Prairies, WorldType::Moon, WorldType::Snow};
  EXPECT_EQ(config.GetWorldIndex(WorldType::Snow), 0);  // the first of two
  EXPECT_EQ(config.GetWorldIndex(WorldType::Moon), 2);
  // A world that is not in the order yields -1, so callers have to test the result before indexing
  // with it.
  EXPECT_EQ(config.GetWorldIndex(WorldType::Bridge), -1);
  // World 1 is Prairies, which stands second in this order. Number and index are both 1 here but
  // are different things: the number identifies the world, the index is its place in the list.
  At(1, 3);
  EXPECT_EQ(config.GetWorldNumber(), 1);
  EXPECT_EQ(config.GetCurrentWorldIndex(), 1);
}

TEST(GameConfig, DefaultsAreThoseTheGameSets) {
  const GameConfig config;
  // Exact comparison works for these floats because 0, 0.5 and 1 have exact binary forms.
  EXPECT_EQ(config.PlayerShotTargetOffset, glm::vec3(0.0f, 0.5f, 0.0f));
  EXPECT_EQ(config.SnowBallDestroyPower, 1.0f);
  EXPECT_EQ(config.NextWorldEachLevel, 0);
  EXPECT_TRUE(config.WorldsOrder.empty());
}

using LevelsConfigTest = DataTest::StoreFixture;

// The entry picked is the wave minus the offset, held within 0 and the last index. With three
// levels, wave 9 and offset 1 give 8, cut to 2, and wave 1 with offset 2 gives -1, raised to 0.
TEST_F(LevelsConfigTest, LookupClampsTheLevelIntoTheWorldsList) {
  LevelsConfig levels;
  levels.Configs[WorldType::Desert].Configs.resize(3);
  // Each level carries its own index as its rank experience. Without this mark all three would
  // hold the default of 30 and the checks could not tell them apart.
  for (int i = 0; i < 3; ++i) levels.Configs[WorldType::Desert].Configs[static_cast<std::size_t>(i)].WinRankExp = i;
  levels.Configs[WorldType::Moon];  // a world without levels
  // An empty configuration is enough, because the world and the wave come from the progress that
  // At places.
  const GameConfig config;

  const struct {
    int Wave;
    int Offset;
    int Entry;
  } cases[] = {{1, 1, 0}, {2, 1, 1}, {3, 1, 2}, {9, 1, 2}, {1, 2, 0}, {3, 2, 1}, {2, 0, 2}};
  for (const auto& c : cases) {
    At(3, c.Wave);
    const SpawnConfig* found = levels.GetConfig(config, c.Offset);
    // Has to be fatal, since the next line dereferences the pointer.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->WinRankExp, c.Entry) << "wave " << c.Wave << " offset " << c.Offset;
  }
  // This overload takes the world's number and a level counted from 1, so level 2 is index 1 and
  // level -5 is held at index 0. Comparing addresses shows that the result points into the list
  // itself and is not a copy, so it lasts only as long as that list is left alone.
  EXPECT_EQ(levels.GetConfig(3, -5), &levels.Configs[WorldType::Desert].Configs[0]);
  EXPECT_EQ(levels.GetConfig(3, 2), &levels.Configs[WorldType::Desert].Configs[1]);
  EXPECT_TRUE(Errors.empty());

  EXPECT_EQ(levels.GetConfig(4, 1), nullptr);  // no levels: nothing to give, and no error
  EXPECT_TRUE(Errors.empty());
  EXPECT_EQ(levels.GetConfig(5, 1), nullptr);  // no entry at all: broken content
  // The whole list is compared, so the world that exists but is empty must not have added a
  // message of its own.
  EXPECT_EQ(Errors, (std::vector<std::string>{"LevelsConfig has no levels for world 5"}));
}

TEST(SpawnConfig, NewLevelHasTheDefaultRewards) {
  const SpawnConfig level;
  EXPECT_EQ(level.WinMoney, 100.0f);
  EXPECT_EQ(level.LoseMoney, 25.0f);
  EXPECT_EQ(level.WinDiamonds, 10.0f);
  EXPECT_EQ(level.LoseDiamonds, 0.0f);
  EXPECT_EQ(level.WinRankExp, 30);
  EXPECT_EQ(level.LoseRankExp, 0);
  // Boss levels have to be marked explicitly. A level with neither this flag nor a wave is refused
  // at load, which data_LevelsContentTest.cpp checks.
  EXPECT_FALSE(level.IsLevelWithBoss);
  EXPECT_EQ(level.AdditionalSpawn.NumberOfIcePuddle, 0);
}

using UsefulConstTest = DataTest::StoreFixture;

// The mask is kept for the whole process once found, so the steps build on each other: no such
// layer, then layer 9 named, then the name removed again.
TEST_F(UsefulConstTest, EnemyLayerIsTheMaskOfTheNamedLayer) {
  // Layer names are shared by the whole process, and a registration run by an earlier test may
  // already have named an enemy layer. The name is removed wherever it stands so that the lookup
  // starts out failing.
  for (int layer = 0; layer < Engine::Physics::LayerCount; ++layer) {
    if (Engine::Physics::LayerToName(layer) == "Enemy") Engine::Physics::SetLayerName(layer, "");
  }
  // This call is itself the first failing lookup and produces the error checked below; the next
  // call must return 0 again without a second message.
  if (UsefulConst::EnemyLayer() != 0) GTEST_SKIP() << "the mask was already looked up in this process";
  EXPECT_EQ(UsefulConst::EnemyLayer(), 0);
  EXPECT_EQ(Errors, (std::vector<std::string>{"No physics layer is named \"Enemy\""}));  // once

  // A failed lookup is not kept, so a layer named later is still found. Layer 9 gives the mask 1
  // << 9, which is 512.
  Engine::Physics::SetLayerName(9, "Enemy");
  EXPECT_EQ(UsefulConst::EnemyLayer(), 1 << 9);
  // With the name gone a new search would fail, so getting 512 again shows that the kept mask is
  // used.
  Engine::Physics::SetLayerName(9, "");
  EXPECT_EQ(UsefulConst::EnemyLayer(), 1 << 9);  // looked up once found
}

// The shipped configuration files, copied into a scratch content root.
class ShippedConfigTest : public ::testing::Test {
 protected:
  // Builds the root in a fixed order: files first, then the types they name, then the load that
  // needs both.
  void SetUp() override {
    // mkdtemp writes the final name over the six X's, so it needs a writable buffer, and the same
    // string holds the real path afterwards. The unique name keeps test processes running side by
    // side apart.
    std::string pattern = (fs::temp_directory_path() / "lf-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    // copy_file does not create missing folders, so the target folder has to exist before the
    // loop.
    fs::create_directories(_root / "config");
    for (const char* file : kFiles) {
      fs::copy_file(fs::path(LF_SOURCE_DIR) / "content/config" / file, _root / "config" / file);
    }
    // The game configuration names the hero's arrow template, which brings its own types.
    fs::create_directories(_root / "templates");
    fs::copy_file(fs::path(LF_SOURCE_DIR) / "content/templates/arrow.json", _root / "templates/arrow.json");
    // The rewarded configuration names the flying coin's template.
    fs::copy_file(fs::path(LF_SOURCE_DIR) / "content/templates/coin.json", _root / "templates/coin.json");
    // It names the enemy projectiles' and the ice puddle's templates too.
    fs::copy(fs::path(LF_SOURCE_DIR) / "content/templates/projectiles", _root / "templates/projectiles");
    fs::copy_file(fs::path(LF_SOURCE_DIR) / "content/templates/ice_puddle.json", _root / "templates/ice_puddle.json");
    // The upgrade tuning names the burning ring's template.
    fs::copy_file(fs::path(LF_SOURCE_DIR) / "content/templates/fire_ring.json", _root / "templates/fire_ring.json");
    // The heroes' tuning names the ultimates' projectiles.
    fs::copy(fs::path(LF_SOURCE_DIR) / "content/templates/ultimates", _root / "templates/ultimates");
    // The allies' tuning names their projectiles' templates.
    fs::copy(fs::path(LF_SOURCE_DIR) / "content/templates/allies", _root / "templates/allies");
    // The levels name every enemy kind's template, with their animations and looks.
    fs::copy(fs::path(LF_SOURCE_DIR) / "content/templates/enemies", _root / "templates/enemies");
    // Without options, fs::copy creates the target folder and takes the files directly inside the
    // source, but does not descend into subfolders. Content moved one level deeper would not reach
    // the scratch root.
    fs::copy(fs::path(LF_SOURCE_DIR) / "content/anim", _root / "anim");
    fs::copy(fs::path(LF_SOURCE_DIR) / "content/materials", _root / "materials");
    // Content files name their types as text, so each type has to be registered before LoadAll
    // meets it. A shipped file that starts to use a type from another feature needs that feature's
    // registration here.
    Modules::QX::RegisterEngineTypes();
    Modules::QX::Hero::RegisterHeroTypes();
    Modules::QX::PlayerHeroes::RegisterAbilityTypes();
    Modules::RegisterFrameworkTypes();
    Modules::QX::Rewarded::RegisterRewardedTypes();
    Modules::QX::Enemies::RegisterEnemyTypes();
    Modules::QX::Enemies::RegisterBattlefieldTypes();
    Modules::QX::PlayerUpgrade::RegisterUpgradeEffectTypes();
    Modules::QX::PlayerAssistants::RegisterAllyTypes();
    Modules::QX::PlayerAssistants::RegisterKnightTypes();
    RegisterDataTypes();
    RegisterDataTypes();  // a second call is harmless
    _loader = std::make_unique<Engine::Content::Loader>(_root);
    // Refused content makes the load throw, which fails the test during its setup, before any
    // expectation runs.
    _loader->LoadAll();
  }
  void TearDown() override {
    // The loader goes before the folder it was built on is deleted.
    _loader.reset();
    fs::remove_all(_root);
  }

  // Only the files listed here are copied from the configuration folder, so a new one needs an
  // entry before a test can ask for it.
  static constexpr const char* kFiles[] = {"game.json",
                                           "levels.json",
                                           "player_bonuses.json",
                                           "ads.json",
                                           "player_heroes.json",
                                           "player_bonuses_at_level.json",
                                           "upgrade_categories.json",
                                           "player_experience.json",
                                           "player_assistants.json",
                                           "tutorial.json",
                                           "enemy_bosses.json"};
  std::unique_ptr<Engine::Content::Loader> _loader;

 private:
  fs::path _root;
};

TEST_F(ShippedConfigTest, GameConfigHasFiveWorldsOfFifteenLevels) {
  const auto& game = _loader->GetAsset<GameConfig>("config/game");
  EXPECT_EQ(game.GetTypeName(), "Modules.QX.Data.GameConfig");
  EXPECT_EQ(game.NextWorldEachLevel, 15);
  // With these checkpoints a run that ends at wave 9 falls back to wave 7.
  EXPECT_EQ(game.SaveProgressWaves, (std::vector<int>{1, 4, 7, 10, 13}));
  EXPECT_EQ(game.WorldsOrder, (std::vector<WorldType>{WorldType::Prairies, WorldType::Snow, WorldType::Desert,
                                                      WorldType::Moon, WorldType::Bridge}));
  ASSERT_EQ(game.WorldsNames.size(), 5U);
  for (const WorldType world : game.WorldsOrder) {
    EXPECT_FALSE(game.WorldsNames.at(world).empty()) << static_cast<int>(world);
  }
  EXPECT_EQ(game.PlayerShotTargetOffset, glm::vec3(0.0f, 0.5f, 0.0f));
}

// Within a world, money has to rise with every level, while diamonds and rank experience may stay
// equal but not fall.
TEST_F(ShippedConfigTest, EveryWorldHasItsLevelsWithRisingRewards) {
  auto& levels = _loader->GetAsset<LevelsConfig>("config/levels");
  EXPECT_EQ(levels.GetTypeName(), "Modules.QX.Data.LevelsConfig");
  for (int world = 1; world <= 5; ++world) {
    // Fatal, because at() below would throw for a world without an entry.
    ASSERT_TRUE(levels.Configs.contains(static_cast<WorldType>(world))) << world;
    const auto& list = levels.Configs.at(static_cast<WorldType>(world)).Configs;
    ASSERT_EQ(list.size(), 15U) << world;
    // Starts at the second level, as each is compared with the one before it. The messages count
    // levels from 1, so index 1 of world 3 prints as 3/2.
    for (std::size_t i = 1; i < list.size(); ++i) {
      EXPECT_GT(list[i].WinMoney, list[i - 1].WinMoney) << world << "/" << i + 1;
      EXPECT_GE(list[i].WinDiamonds, list[i - 1].WinDiamonds) << world << "/" << i + 1;
      EXPECT_GE(list[i].WinRankExp, list[i - 1].WinRankExp) << world << "/" << i + 1;
      EXPECT_LT(list[i].LoseMoney, list[i].WinMoney) << world << "/" << i + 1;
    }
    // Only the first levels of neighbouring worlds are compared, so a new world may open with less
    // money than the last level of the world before it.
    if (world > 1) {
      const auto& before = levels.Configs.at(static_cast<WorldType>(world - 1)).Configs;
      EXPECT_GT(list.front().WinMoney, before.front().WinMoney) << world;
    }
  }
}

// Covers the nine files of kFiles that have no test of their own here. The full name is what a
// content file writes as its type, so renaming a registered type breaks the files that use it.
TEST_F(ShippedConfigTest, PlaceholderAssetsLoadUnderTheirFullNames) {
  EXPECT_EQ(_loader->GetAsset<PlayerBonusesConfig>("config/player_bonuses").GetTypeName(),
            "Modules.QX.Data.PlayerBonusesConfig");
  EXPECT_EQ(_loader->GetAsset<AdsConfig>("config/ads").GetTypeName(), "Modules.QX.Data.AdsConfig");
  EXPECT_EQ(_loader->GetAsset<PlayerHeroesConfig>("config/player_heroes").GetTypeName(),
            "Modules.QX.Data.PlayerHeroesConfig");
  EXPECT_EQ(_loader->GetAsset<PlayerBonusesAtLevelConfig>("config/player_bonuses_at_level").GetTypeName(),
            "Modules.QX.Data.PlayerBonusesAtLevelConfig");
  EXPECT_EQ(_loader->GetAsset<UpgradeCategoriesConfig>("config/upgrade_categories").GetTypeName(),
            "Modules.QX.Data.UpgradeCategoriesConfig");
  EXPECT_EQ(_loader->GetAsset<PlayerExperienceConfig>("config/player_experience").GetTypeName(),
            "Modules.QX.Data.PlayerExperienceConfig");
  EXPECT_EQ(_loader->GetAsset<PlayerAssistantsConfig>("config/player_assistants").GetTypeName(),
            "Modules.QX.Data.PlayerAssistantsConfig");
  EXPECT_EQ(_loader->GetAsset<TutorialConfig>("config/tutorial").GetTypeName(), "Modules.QX.Data.TutorialConfig");
  EXPECT_EQ(_loader->GetAsset<EnemyBossesConfig>("config/enemy_bosses").GetTypeName(),
            "Modules.QX.Data.EnemyBossesConfig");
}

}  // namespace

// The upgrade tuning: the clamped per-level lookup every upgrade effect uses, and the shipped
// tuning read as the game reads it, so that no upgrade a card can offer reads an empty table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Loader.h"
#include "framework/Registration.h"
#include "game/EngineTypes.h"
#include "game/Registration.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/data/Registration.h"
#include "game/progression/effects/Registration.h"

namespace {

using namespace Modules::QX::Data;
using PlayerUpgradesExtension::GetUpgrade;
namespace fs = std::filesystem;

// Checks the table lookup behind the upgrade effects, then the tuning it reads. The lookup and the
// defaults of a new config are tested on values built in place. The shipped tuning is copied with
// the assets it refers to into a temporary folder, loaded from there, and checked for table
// lengths, sensible ranges and a complete set of icons and hints. The length checks matter because
// the clamped lookup would hide a table that is too short.
TEST(GetUpgrade, ReadsLevelMinusOneClampedIntoTheTable) {
  const std::vector<int> table{10, 20, 30};
  const struct {
    int Level;
    int Expected;
  } cases[] = {{-3, 10}, {0, 10}, {1, 10}, {2, 20}, {3, 30}, {4, 30}, {100, 30}};
  // The index is the level minus one, held between 0 and the last index: level 0 gives -1 and
  // reads 10, level 4 gives 3 and reads the last entry, 30.
  for (const auto& c : cases) EXPECT_EQ(GetUpgrade(table, c.Level), c.Expected) << "level " << c.Level;

  const std::vector<PoisonLevelSettings> poison{{1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}};
  // The lookup works on tables of structs as well: level 2 picks the second entry, whose middle
  // value is 5.
  EXPECT_EQ(GetUpgrade(poison, 2).PoisonLifetime, 5.0f);
  EXPECT_EQ(GetUpgrade(std::vector<float>{}, 2), 0.0f);  // broken content reads as nothing, never past the end
}

TEST(PlayerBonusesConfig, NewAssetHasTheCrossShotAndPoisonDefaults) {
  const PlayerBonusesConfig config;
  EXPECT_EQ(config.CrossShotEachShotDmgMultiplier, (std::vector<float>{0.5f, 0.4f, 0.3f}));
  EXPECT_EQ(config.CrossShotFlyDistance, 30.0f);
  EXPECT_EQ(config.PoisionHPBarColor, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
  // A table without a default starts empty, and its values have to come from content.
  EXPECT_TRUE(config.TripleShootNumberOfArrows.empty());
  EXPECT_FALSE(config.RicochetFromTripleShot);
}

// Loads the shipped tuning afresh for each test from a folder of its own, so the tests neither
// touch the source content nor depend on each other.
class ShippedUpgradeTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lf-bonuses-XXXXXX").string();
    // mkdtemp fills in the X's in place and creates the folder. The assertion ends the set-up on
    // failure, before anything is copied.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    fs::create_directories(_root / "config");
    fs::copy_file(fs::path(LF_SOURCE_DIR) / "content/config/player_bonuses.json", _root / "config/player_bonuses.json");
    // The tuning names the burning ring's template, which brings the upgrade effects' types.
    fs::create_directories(_root / "templates");
    fs::copy_file(fs::path(LF_SOURCE_DIR) / "content/templates/fire_ring.json", _root / "templates/fire_ring.json");
    // It names the raised knight's template too, which brings the allies' tuning, templates,
    // animators and looks, and every type they use.
    fs::copy_file(fs::path(LF_SOURCE_DIR) / "content/config/player_assistants.json", _root / "config/player_assistants.json");
    fs::copy(fs::path(LF_SOURCE_DIR) / "content/templates/allies", _root / "templates/allies");
    fs::copy(fs::path(LF_SOURCE_DIR) / "content/anim", _root / "anim");
    fs::copy(fs::path(LF_SOURCE_DIR) / "content/materials", _root / "materials");
    // The game's types are registered before the loader reads content that uses them.
    Modules::QX::RegisterGameTypes();
    _loader = std::make_unique<Engine::Content::Loader>(_root);
    _loader->LoadAll();
  }
  void TearDown() override {
    // The loader is released before its folder is deleted.
    _loader.reset();
    fs::remove_all(_root);
  }
  // The reference comes from the loader, so use it within the test and do not keep it past
  // TearDown.
  const PlayerBonusesConfig& Config() const { return _loader->GetAsset<PlayerBonusesConfig>("config/player_bonuses"); }

 private:
  fs::path _root;
  std::unique_ptr<Engine::Content::Loader> _loader;
};

TEST_F(ShippedUpgradeTablesTest, EveryPerLevelTableHasThreeLevels) {
  const PlayerBonusesConfig& c = Config();
  // Each size is listed with its name, so a failure says which table is wrong. A new per-level
  // table has to be added here by hand to be checked.
  const struct {
    const char* Name;
    std::size_t Size;
  } tables[] = {
      {"TripleShootNumberOfArrows", c.TripleShootNumberOfArrows.size()},
      {"NumberOfRicochet", c.NumberOfRicochet.size()},
      {"ExplosionRange", c.ExplosionRange.size()},
      {"RunningSpeedMultiplier", c.RunningSpeedMultiplier.size()},
      {"ReloadTimeMultiplier", c.ReloadTimeMultiplier.size()},
      {"PlayerDamageMultiplier", c.PlayerDamageMultiplier.size()},
      {"PlayerHPMultiplier", c.PlayerHPMultiplier.size()},
      {"ItemActivateTimeDecreaser", c.ItemActivateTimeDecreaser.size()},
      {"CritChance", c.CritChance.size()},
      {"CritDamageMultiplier", c.CritDamageMultiplier.size()},
      {"HeadshotChance", c.HeadshotChance.size()},
      {"WallClimbTimeMultiplier", c.WallClimbTimeMultiplier.size()},
      {"DamageToLifeMultiplier", c.DamageToLifeMultiplier.size()},
      {"FrostSpeedMultiplier", c.FrostSpeedMultiplier.size()},
      {"NecromancyChance", c.NecromancyChance.size()},
      {"PoisonSettings", c.PoisonSettings.size()},
      {"PushBackStrengths", c.PushBackStrengths.size()},
      {"ShieldConfig", c.ShieldConfig.size()},
      {"NumberOfCrossShot", c.NumberOfCrossShot.size()},
      {"CrossShotEachShotDmgMultiplier", c.CrossShotEachShotDmgMultiplier.size()},
      {"FrostCorpseRange", c.FrostCorpseRange.size()},
      {"FrostCorpseSpeedMultiplier", c.FrostCorpseSpeedMultiplier.size()},
      {"ExplosionCorpseShotDistance", c.ExplosionCorpseShotDistance.size()},
      {"ExplosionCorpseDamage", c.ExplosionCorpseDamage.size()},
  };
  // Levels run from 1 to 3, one entry each. With two entries, level 3 would quietly read the same
  // value as level 2.
  for (const auto& t : tables) EXPECT_EQ(t.Size, 3U) << t.Name;
  for (const auto& [type, chances] : c.UpgradesProbabilities) {
    EXPECT_EQ(chances.Values.size(), 3U) << static_cast<int>(type);
    for (const float chance : chances.Values) {
      // Zero is excluded and 1 is allowed, so each listed chance can succeed and none goes above
      // certainty.
      EXPECT_GT(chance, 0.0f) << static_cast<int>(type);
      EXPECT_LE(chance, 1.0f) << static_cast<int>(type);
    }
  }
  // Level 1 of the wall is the plain wall, and the climb slows from there.
  EXPECT_EQ(GetUpgrade(c.WallClimbTimeMultiplier, 1), 1.0f);
  EXPECT_GT(GetUpgrade(c.WallClimbTimeMultiplier, 3), GetUpgrade(c.WallClimbTimeMultiplier, 2));
  EXPECT_GT(c.AddMoneyBonus, 0);
  EXPECT_GT(GetUpgrade(c.ShieldConfig, 1).ShieldAdditionalHP, 0.0f);
  EXPECT_GT(GetUpgrade(c.PoisonSettings, 1).PoisonReload, 0.0f);  // a tick every frame otherwise
  EXPECT_GT(c.SpikeReloadTime, 0.0f);
  EXPECT_GT(c.SawReloadTime, 0.0f);
  EXPECT_GT(c.FireDamageReloadTime, 0.0f);
}

TEST_F(ShippedUpgradeTablesTest, EveryUpgradeTypeHasAnIconAndAHint) {
  const PlayerBonusesConfig& c = Config();
  // The count rules out extra entries, and the loop then finds each type by its number.
  ASSERT_EQ(c.Icons.size(), PlayerUpgradeTypeCount);
  for (std::size_t i = 0; i < PlayerUpgradeTypeCount; ++i) {
    const auto type = static_cast<PlayerUpgradeType>(i);
    // This has to stop the test, because at() below throws when the type is missing.
    ASSERT_TRUE(c.Icons.contains(type)) << i;
    EXPECT_FALSE(c.Icons.at(type).AvailableIcon.empty()) << i;
    EXPECT_FALSE(c.Icons.at(type).Description.empty()) << i;
  }
}

}  // namespace

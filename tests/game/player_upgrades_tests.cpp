// The run state: its defaults, the hero-level lookup, and the upgrade names that analytics
// events carry (so their order and spelling belong to the game's interface).
#include <gtest/gtest.h>

#include <string_view>

#include "game/data/PlayerUpgrades.h"

namespace {

using namespace Modules::QX::Data;

// Checks the run state as plain data: what a new one holds, what a reset leaves, and how the
// lookups answer inside and outside the enumeration. Each test builds its own PlayerUpgrades, so
// nothing passes between them. The table below is indexed by the numeric value of the upgrade
// type, so a name's place matters as much as its spelling.
constexpr std::string_view kUpgradeNames[] = {
    "TripleShoot", "Ricochet", "ExplosionShoot", "IncreaseSpeed", "DecreaseReload", "MoreHP",
    "Heal", "IncreaseDamage", "DecreasesActiveItemActivation", "CritShoot", "Headshot",
    "StrongWall", "LifeDrain", "Money", "Frost", "Spikes", "Saw", "Barricade", "FireShot",
    "Necromancy", "PoisonShot", "Catapult", "ElectricShot", "Cannon", "Drone", "SimpleArcher",
    "PoisonArcher", "FireArcher", "FrostArcher", "ElectricArcher", "Shield", "CrossShot",
    "FrostCorpse", "ExplosionCorpse", "BladeCircle"};
// A table of another length stops the build instead of leaving types out of the name test.
static_assert(std::size(kUpgradeNames) == PlayerUpgradeTypeCount);

TEST(PlayerUpgrades, NewRunStartsAtZeroWithTheArcher) {
  const PlayerUpgrades upgrades;
  // Without the size check an empty map would skip the loop and pass.
  ASSERT_EQ(upgrades.BonusLevels.size(), PlayerUpgradeTypeCount);
  for (const auto& [type, level] : upgrades.BonusLevels) {
    EXPECT_EQ(level, 0) << PlayerUpgrades::UpgradeTypeToString(type);
  }
  EXPECT_TRUE(upgrades.CurrentSkinEqual(PlayerSkinType::Archer));
  EXPECT_FALSE(upgrades.CurrentSkinEqual(PlayerSkinType::Ninja));
  EXPECT_EQ(upgrades.StatsChanged, nullptr);
  EXPECT_EQ(upgrades.ArcherLevel + upgrades.StormTrooperLevel + upgrades.NinjaLevel +
                upgrades.MagicianLevel + upgrades.MilitaryLevel,
            0);
}

TEST(PlayerUpgrades, ResetBonusesClearsEveryLevel) {
  PlayerUpgrades upgrades;
  upgrades.BonusLevels[PlayerUpgradeType::Saw] = 3;
  upgrades.BonusLevels[PlayerUpgradeType::BladeCircle] = 1;
  upgrades.ResetBonuses();
  for (const auto& [type, level] : upgrades.BonusLevels) EXPECT_EQ(level, 0);
  // A reset zeroes the entries but keeps them, so all 35 keys stay.
  EXPECT_EQ(upgrades.BonusLevels.size(), PlayerUpgradeTypeCount);
}

TEST(PlayerUpgrades, UpgradeNamesFollowTheEnumeration) {
  for (std::size_t i = 0; i < std::size(kUpgradeNames); ++i) {
    EXPECT_EQ(PlayerUpgrades::UpgradeTypeToString(static_cast<PlayerUpgradeType>(i)), kUpgradeNames[i]);
  }
  // BladeCircle is 34, so 35 is the first value past the end.
  EXPECT_EQ(PlayerUpgrades::UpgradeTypeToString(static_cast<PlayerUpgradeType>(35)), "UnknownBonus");
  EXPECT_EQ(PlayerUpgrades::UpgradeTypeToString(static_cast<PlayerUpgradeType>(-1)), "UnknownBonus");
}

TEST(PlayerUpgrades, HeroLevelLookupReachesEachHerosField) {
  PlayerUpgrades upgrades;
  const struct {
    PlayerSkinType Skin;
    int PlayerUpgrades::*Field;
  } cases[] = {
      {PlayerSkinType::Archer, &PlayerUpgrades::ArcherLevel},
      {PlayerSkinType::StormTrooper, &PlayerUpgrades::StormTrooperLevel},
      {PlayerSkinType::Ninja, &PlayerUpgrades::NinjaLevel},
      {PlayerSkinType::Magician, &PlayerUpgrades::MagicianLevel},
      {PlayerSkinType::Military, &PlayerUpgrades::MilitaryLevel},
      {static_cast<PlayerSkinType>(5), &PlayerUpgrades::ArcherLevel},
      {static_cast<PlayerSkinType>(-1), &PlayerUpgrades::ArcherLevel},
  };
  int next = 1;
  for (const auto& c : cases) {
    // The lookup returns a reference, so this writes the field itself. Each case writes a new
    // number, so a hit on the wrong field would show: Ninja expects 3, and the two values outside
    // the enumeration put 6 and 7 into the archer's level.
    upgrades.GetHeroesLevel(c.Skin) = next;
    EXPECT_EQ(upgrades.*c.Field, next) << "skin " << static_cast<int>(c.Skin);
    ++next;
  }
}

}  // namespace

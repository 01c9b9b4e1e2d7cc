// The heroes configuration's lookups: the rank over the thresholds, the stat sums and their
// order, the hero-level lookups and prices, the talent queries with damaged stored indexes, and
// the shipped tracks, thresholds and talent lists.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "meta_Fixture.h"

namespace {

using namespace Modules::QX::Data;
using Modules::QX::PlayerHeroes::LevelUpgrade;
using Modules::QX::PlayerHeroes::LevelUpgradeType;
using Modules::QX::PlayerHeroes::RankUpgradeType;
using Modules::QX::PlayerHeroes::StatsChange;
using Serializer = PlayerDataSerializer;

// Checks the lookups of PlayerHeroesConfig in two ways: on small configurations put together from
// the entry builders below, and on the shipped asset. What a lookup returns depends on the entry
// lists and on progress kept elsewhere: talents and rank read indexes and experience saved through
// the serializer, while hero tracks read the levels in PlayerUpgrades. Tests therefore save or set
// progress first and then query. A talent index names the last bought entry, whereas a hero level
// counts the entries reached.
LevelUpgrade Entry(LevelUpgradeType type, int cost = 0, int rank = 0) {
  LevelUpgrade entry;
  entry.Type = type;
  entry.MoneyCost = cost;
  entry.RankToUpgrade = rank;
  return entry;
}

// The attack speed acts by its sign: positive values compete and the shorter wins, while a
// negative one is a step that is added.
LevelUpgrade Stats(float attackSpeed, float damage = 0.0f) {
  LevelUpgrade entry = Entry(LevelUpgradeType::StatsChange);
  entry.StatsChange.AttackSpeedChange = attackSpeed;
  entry.StatsChange.DamageChange = damage;
  return entry;
}

// A rank talent that opens an upgrade for the draw; until it is bought, its OpenedType is listed
// as banned.
LevelUpgrade Opens(PlayerUpgradeType type) {
  LevelUpgrade entry = Entry(LevelUpgradeType::RankUpgrade);
  entry.RankUpgrade.Type = RankUpgradeType::PlayerUpgrade;
  entry.RankUpgrade.OpenedType = type;
  return entry;
}

// For rank talents that open no upgrade and so never appear in the banned list.
LevelUpgrade Power(RankUpgradeType type) {
  LevelUpgrade entry = Entry(LevelUpgradeType::RankUpgrade);
  entry.RankUpgrade.Type = type;
  return entry;
}

using HeroesConfigTest = DataTest::StoreFixture;
using ShippedHeroesTest = MetaTest::ShippedHeroesFixture;

// The minimum applies only when both values are above zero; otherwise they are added, so 0.8 and
// -0.1 give 0.7, and 0.8 and 0 stay 0.8.
TEST(StatsChangeSum, KeepsTheShorterOfTwoPositiveAttackSpeeds) {
  const struct {
    float A, B, Sum;
  } cases[] = {{0.8f, 0.6f, 0.6f}, {0.6f, 0.8f, 0.6f}, {0.8f, 0.0f, 0.8f}, {0.8f, -0.1f, 0.7f}, {0.0f, 0.0f, 0.0f}};
  for (const auto& c : cases) {
    // The fields stand in the order damage, health, attack speed, run speed, so the plain sums are
    // 1 + 1 = 2, 2 + 2 = 4 and 3 + 3 = 6.
    const StatsChange sum = StatsChange{1, 2, c.A, 3} + StatsChange{1, 2, c.B, 3};
    EXPECT_FLOAT_EQ(sum.AttackSpeedChange, c.Sum) << c.A << " + " << c.B;
    EXPECT_FLOAT_EQ(sum.DamageChange, 2);
    EXPECT_FLOAT_EQ(sum.HeathChange, 4);
    EXPECT_FLOAT_EQ(sum.RunSpeedChange, 6);
  }
  EXPECT_FLOAT_EQ((StatsChange{1, 7, 0.5f, -2}).GetMaxStatsChangeValue(), 7);
}

// The damages 1, 2, 4 and 8 make each sum show which entries were counted: 7 is the first three,
// 15 is all four.
TEST_F(HeroesConfigTest, TalentSumsWalkFromTheHighestBoughtEntry) {
  PlayerHeroesConfig config;
  // From the top: 0.6, then 0.6 - 0.1 = 0.5, then the shorter of 0.5 and 0.8. From the bottom it
  // would be 0.8 - 0.1 = 0.7, then the shorter of 0.7 and 0.6.
  config.Talents.Upgrades = {Stats(0.8f, 1), Stats(-0.1f, 2), Stats(0.6f, 4), Stats(0.3f, 8)};
  EXPECT_FLOAT_EQ(config.GetSumStatsTalents().DamageChange, 0) << "none bought";
  // The stored index is inclusive, so 2 means that entries 0, 1 and 2 are bought and the one with
  // 0.3 stays out.
  Serializer::SavePlayerLastBoughtTalentIndex(2);
  EXPECT_FLOAT_EQ(config.GetSumStatsTalents().AttackSpeedChange, 0.5f);
  EXPECT_FLOAT_EQ(config.GetSumStatsTalents().DamageChange, 7);
  Serializer::SavePlayerLastBoughtTalentIndex(40);  // damaged: every talent
  EXPECT_FLOAT_EQ(config.GetSumStatsTalents().DamageChange, 15);
  Serializer::SavePlayerLastBoughtTalentIndex(-6);  // damaged: none
  EXPECT_FLOAT_EQ(config.GetSumStatsTalents().DamageChange, 0);

  // The hero track sums the same way, over the reached entries of the hero asked for.
  PlayerUpgrades upgrades;
  config.HeroesUpgrade[PlayerSkinType::Ninja].Upgrades = {Stats(0.8f, 1), Stats(-0.1f, 2), Stats(0.6f, 4)};
  // A level is a count, so 3 covers the whole track. Level 2 covers the first two entries, and
  // -0.1 + 0.8 gives 0.7.
  upgrades.NinjaLevel = 3;
  EXPECT_FLOAT_EQ(config.GetSumStatsUpgrades(upgrades, PlayerSkinType::Ninja).AttackSpeedChange, 0.5f);
  upgrades.NinjaLevel = 2;
  EXPECT_FLOAT_EQ(config.GetSumStatsUpgrades(upgrades, PlayerSkinType::Ninja).AttackSpeedChange, 0.7f);
  EXPECT_FLOAT_EQ(config.GetSumStatsUpgrades(upgrades).DamageChange, 0) << "the current hero, Archer, has no track";
}

TEST_F(HeroesConfigTest, LevelLookupsReadTheHighestReachedEntry) {
  PlayerHeroesConfig config;
  LevelUpgrade passive1 = Entry(LevelUpgradeType::Passive, 100, 1);
  passive1.PassiveLevel = 1;
  LevelUpgrade active1 = Entry(LevelUpgradeType::Active, 200, 2);
  active1.ActiveLevel = 1;
  LevelUpgrade passive2 = Entry(LevelUpgradeType::Passive, 300, 3);
  passive2.PassiveLevel = 2;
  config.HeroesUpgrade[PlayerSkinType::Archer].Upgrades = {passive1, active1, passive2,
                                                           Entry(LevelUpgradeType::NewSkin, 400, 4)};
  PlayerUpgrades upgrades;
  // At level L the first L entries are reached, and the price comes from entry L - 1, held within
  // the track. Level 3 reads the third entry, 300 at rank 3; level 0 reads the first, as level 1
  // does.
  const struct {
    int Level, Passive, Active;
    bool Premium;
    int Cost, Rank;
  } cases[] = {
      {0, 0, 0, false, 100, 1},  {1, 1, 0, false, 100, 1},  // unlocking and the step to 2 cost the same
      {2, 1, 1, false, 200, 2},  {3, 2, 1, false, 300, 3}, {4, 2, 1, true, 400, 4},
      {9, 2, 1, true, 400, 4},   // beyond the track: every entry, the last price
      {-3, 0, 0, false, 100, 1},  // damaged
  };
  for (const auto& c : cases) {
    upgrades.ArcherLevel = c.Level;
    EXPECT_EQ(config.GetPassiveLevel(upgrades), c.Passive) << "level " << c.Level;
    EXPECT_EQ(config.GetActiveLevel(upgrades), c.Active) << "level " << c.Level;
    EXPECT_EQ(config.IsPremiumSkin(upgrades), c.Premium) << "level " << c.Level;
    EXPECT_EQ(config.GetNextLevelCost(upgrades), std::make_pair(c.Cost, c.Rank)) << "level " << c.Level;
  }
  // A hero value outside the five reads as Archer; a hero without a track has nothing.
  upgrades.ArcherLevel = 3;
  upgrades.CurrentSkin = static_cast<PlayerSkinType>(9);
  EXPECT_EQ(config.GetPassiveLevel(upgrades), 2);
  EXPECT_EQ(config.GetNextLevelCost(upgrades), std::make_pair(300, 3));
  // This hero has no entry in HeroesUpgrade, so even level 5 gives zeros and a price of (0, 0).
  upgrades.CurrentSkin = PlayerSkinType::Magician;
  upgrades.MagicianLevel = 5;
  EXPECT_EQ(config.GetPassiveLevel(upgrades), 0);
  EXPECT_EQ(config.GetNextLevelCost(upgrades), std::make_pair(0, 0));
  EXPECT_FALSE(config.IsPremiumSkin(upgrades));
}

// With an empty threshold list the stored experience does not matter, and the lookups have to
// return zero instead of reading an entry.
TEST_F(HeroesConfigTest, WithoutThresholdsTheRankIsZero) {
  PlayerHeroesConfig config;
  Serializer::SavePlayerRankExp(500);
  EXPECT_EQ(config.GetCurrentRank(), 0);
  EXPECT_EQ(config.GetNextRankExp(), 0);
  EXPECT_EQ(config.GetPreviousRankExp(), 0);
}

TEST_F(HeroesConfigTest, BannedUpgradesAreThoseOfRankTalentsNotBoughtYet) {
  PlayerHeroesConfig config;
  // Carries an opened upgrade but the wrong Type, to show that Type decides and Saw stays out of
  // the list.
  LevelUpgrade notARankEntry = Opens(PlayerUpgradeType::Saw);
  notARankEntry.Type = LevelUpgradeType::StatsChange;
  config.RankTalents.Upgrades = {Opens(PlayerUpgradeType::Cannon), Power(RankUpgradeType::Inspire),
                                 Opens(PlayerUpgradeType::Drone), notARankEntry, Opens(PlayerUpgradeType::Cannon)};
  using Types = std::vector<PlayerUpgradeType>;
  // Kept as a reference on purpose: later calls refill the same vector, so a caller that needs the
  // old contents has to copy them. Duplicates and list order are kept.
  const std::vector<PlayerUpgradeType>& banned = config.GetBannedRankTalentsUpgrades();
  EXPECT_EQ(banned, (Types{PlayerUpgradeType::Cannon, PlayerUpgradeType::Drone, PlayerUpgradeType::Cannon}));

  // Index 1 covers the first Cannon and Inspire. The second Cannon is a later entry, so that type
  // stays banned.
  Serializer::SavePlayerLastBoughtRankTalentIndex(1);
  EXPECT_EQ(&config.GetBannedRankTalentsUpgrades(), &banned) << "one list, owned by the asset";
  EXPECT_EQ(banned, (Types{PlayerUpgradeType::Drone, PlayerUpgradeType::Cannon})) << "rebuilt, not added to";
  EXPECT_TRUE(config.IsRankTalentBought(RankUpgradeType::Inspire));
  // Glory is not in this list at all, which also reads as not bought.
  EXPECT_FALSE(config.IsRankTalentBought(RankUpgradeType::Glory));

  Serializer::SavePlayerLastBoughtRankTalentIndex(77);  // damaged: all bought
  EXPECT_TRUE(config.GetBannedRankTalentsUpgrades().empty());
  EXPECT_EQ(config.GetNextNotBoughtTalentByType(LevelUpgradeType::RankUpgrade), nullptr);
  Serializer::SavePlayerLastBoughtRankTalentIndex(-42);  // damaged: none bought
  EXPECT_EQ(config.GetBannedRankTalentsUpgrades().size(), 3U);
  // The result points into the configuration's own list, so it is valid only while that list is
  // unchanged.
  EXPECT_EQ(config.GetNextNotBoughtTalentByType(LevelUpgradeType::RankUpgrade), &config.RankTalents.Upgrades[0]);
  EXPECT_FALSE(config.IsRankTalentBought(RankUpgradeType::Inspire));
}

// The type picks the list: StatsChange reads Talents, RankUpgrade reads RankTalents and the others
// give null. Each list has its own stored index, and null also means that nothing is left to buy.
TEST_F(HeroesConfigTest, NextTalentIsTheOneAfterTheLastBoughtOfItsList) {
  PlayerHeroesConfig config;
  config.Talents.Upgrades = {Stats(0, 1), Stats(0, 2)};
  config.RankTalents.Upgrades = {Power(RankUpgradeType::Glory)};
  EXPECT_EQ(config.GetNextNotBoughtTalentByType(LevelUpgradeType::StatsChange), &config.Talents.Upgrades[0]);
  EXPECT_EQ(config.GetNextNotBoughtTalentByType(LevelUpgradeType::RankUpgrade), &config.RankTalents.Upgrades[0]);
  EXPECT_EQ(config.GetNextNotBoughtTalentByType(LevelUpgradeType::Passive), nullptr);
  EXPECT_EQ(config.GetNextNotBoughtTalentByType(LevelUpgradeType::NewSkin), nullptr);
  Serializer::SavePlayerLastBoughtTalentIndex(0);
  EXPECT_EQ(config.GetNextNotBoughtTalentByType(LevelUpgradeType::StatsChange), &config.Talents.Upgrades[1]);
  Serializer::SavePlayerLastBoughtTalentIndex(1);
  EXPECT_EQ(config.GetNextNotBoughtTalentByType(LevelUpgradeType::StatsChange), nullptr);
}

// The rank is one more than the number of thresholds reached, but no higher than the number of
// thresholds. Each threshold is tried exactly and one point below the next, where an error of one
// would show.
TEST_F(ShippedHeroesTest, RankFollowsTheStoredExperienceAtEveryThreshold) {
  const PlayerHeroesConfig& config = Heroes();
  const std::vector<int>& t = config.RankExps;
  ASSERT_GE(t.size(), 10U);
  const int n = static_cast<int>(t.size());
  struct Case {
    int Exp, Rank, Next, Previous;
  };
  std::vector<Case> cases = {{0, 1, t[0], 0}, {t[0] - 1, 1, t[0], 0}};
  // Reaching t[0] gives rank 2 with bounds t[0] and t[1]. The last step, k = n - 2, already gives
  // rank n, so the top threshold raises the rank no further; past it both bounds read 0.
  for (int k = 0; k + 1 < n; ++k) {
    const int rank = k + 2 > n ? n : k + 2;
    cases.push_back({t[k], rank, t[k + 1], t[k]});
    cases.push_back({t[k + 1] - 1, rank, t[k + 1], t[k]});
  }
  // At and past the top threshold the rank stays at the number of thresholds.
  cases.push_back({t[n - 1], n, 0, 0});
  cases.push_back({t[n - 1] * 10, n, 0, 0});
  for (const Case& c : cases) {
    PlayerDataSerializer::SavePlayerRankExp(c.Exp);
    // Checks the raw key as well, since progress already stored under it would not be found if the
    // key were renamed.
    EXPECT_EQ(Engine::Prefs::PlayerPrefs::GetInt("zd_wall_player_rank_exp"), c.Exp);
    EXPECT_EQ(config.GetCurrentRank(), c.Rank) << "exp " << c.Exp;
    EXPECT_EQ(config.GetNextRankExp(), c.Next) << "exp " << c.Exp;
    EXPECT_EQ(config.GetPreviousRankExp(), c.Previous) << "exp " << c.Exp;
  }
}

TEST_F(ShippedHeroesTest, EveryHeroHasATrackOfRisingPricesWithinReach) {
  const PlayerHeroesConfig& config = Heroes();
  const int topRank = static_cast<int>(config.RankExps.size());
  for (std::size_t i = 1; i < config.RankExps.size(); ++i) EXPECT_GT(config.RankExps[i], config.RankExps[i - 1]);
  EXPECT_LE(config.MaxRank, topRank) << "the bar's Max Rank must be reachable";
  EXPECT_EQ(config.MaxUpgradeLevel, 10);
  EXPECT_EQ(config.SkinOrder.size(), PlayerSkinTypeCount);
  for (std::size_t h = 0; h < PlayerSkinTypeCount; ++h) {
    const auto skin = static_cast<PlayerSkinType>(h);
    // Has to stop the test when a hero is missing, because the at() below would throw.
    ASSERT_TRUE(config.HeroesUpgrade.contains(skin)) << h;
    const std::vector<LevelUpgrade>& track = config.HeroesUpgrade.at(skin).Upgrades;
    ASSERT_GE(static_cast<int>(track.size()), config.MaxUpgradeLevel) << h;
    // Gathers the different kinds in a track; repeats fall together, so the final size counts
    // kinds and not entries.
    std::set<LevelUpgradeType> kinds;
    for (std::size_t i = 0; i < track.size(); ++i) {
      kinds.insert(track[i].Type);
      EXPECT_LE(track[i].RankToUpgrade, topRank) << h << "/" << i;
      if (i > 0) {
        EXPECT_GT(track[i].MoneyCost, track[i - 1].MoneyCost) << h << "/" << i;
      }
    }
    EXPECT_EQ(kinds.size(), 4U) << "passive, ultimate, stats and the premium look: " << h;
  }
}

TEST_F(ShippedHeroesTest, TalentListsHoldTheirKindsInBuyingOrder) {
  const PlayerHeroesConfig& config = Heroes();
  const int topRank = static_cast<int>(config.RankExps.size());
  // Both lists obey the same rules: prices rise strictly, while neighbouring talents may ask for
  // the same rank.
  for (const auto* list : {&config.Talents.Upgrades, &config.RankTalents.Upgrades}) {
    ASSERT_GE(list->size(), 5U);
    for (std::size_t i = 1; i < list->size(); ++i) {
      EXPECT_GT((*list)[i].MoneyCost, (*list)[i - 1].MoneyCost) << i;
      EXPECT_GE((*list)[i].RankToUpgrade, (*list)[i - 1].RankToUpgrade) << i;
      EXPECT_LE((*list)[i].RankToUpgrade, topRank) << i;
    }
  }
  for (const LevelUpgrade& talent : config.Talents.Upgrades) EXPECT_EQ(talent.Type, LevelUpgradeType::StatsChange);
  std::set<RankUpgradeType> powers;
  for (const LevelUpgrade& talent : config.RankTalents.Upgrades) {
    EXPECT_EQ(talent.Type, LevelUpgradeType::RankUpgrade);
    powers.insert(talent.RankUpgrade.Type);
  }
  // Three of the kinds open no upgrade. The subtraction of 3 below also relies on each of those
  // three having exactly one entry.
  EXPECT_EQ(powers.size(), 4U) << "Glory, Inspire, the ultimate and opened upgrades";
  // Nothing bought: every opened upgrade stays out of the draw; all bought: none does.
  EXPECT_EQ(config.GetBannedRankTalentsUpgrades().size(), config.RankTalents.Upgrades.size() - 3);
  EXPECT_FALSE(config.IsRankTalentBought(RankUpgradeType::SuperAttack));
  // The stored value is an index, so size - 1 names the last entry and means that the whole list
  // is bought.
  PlayerDataSerializer::SavePlayerLastBoughtRankTalentIndex(static_cast<int>(config.RankTalents.Upgrades.size()) - 1);
  EXPECT_TRUE(config.GetBannedRankTalentsUpgrades().empty());
  EXPECT_TRUE(config.IsRankTalentBought(RankUpgradeType::Glory));
}

}  // namespace

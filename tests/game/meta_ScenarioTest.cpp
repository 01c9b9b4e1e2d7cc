// Hero levels and talents bought in the lobby of the real game on the shipped content: only
// with the coins (and, for a hero level, the rank), written to the store at once; the battle
// values follow the bought talents and not the hero levels; Glory's free pick at a world's start
// and Inspire's heal at a level-up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/container/SceneContainer.h"
#include "framework/playerlevel/StoredArrays.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/StatsChange.h"
#include "game/enemies/Components.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/hero/Components.h"
#include "game/meta/Components.h"
#include "engine/core/Time.h"
#include "tests/game/flow_round_Support.h"

namespace {

using namespace RoundTests;
using namespace Modules::QX;
using Data::PlayerDataSerializer;
using PlayerHeroes::LevelUpgradeType;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
namespace StoredArrays = Modules::PlayerLevel::StoredArrays;

int Coins() { return PlayerPrefs::GetInt("c_wallet_0", 0); }
std::vector<int> StoredLevels() { return StoredArrays::GetIntArray("zd_wall_player_heroes_levels"); }

class MetaScenario : public RoundScenario {
 protected:
  // Boots at `wave` of world 1 with `coins` in the player wallet and `rankExp` earned, past the
  // first start (which skips the lobby), and waits for the lobby.
  void StartInLobby(int coins, int rankExp = 0, int wave = 1) {
    PlayerPrefs::SetInt(Flow::OnNextLevelEnter::SAVE_KEY, 1);
    PrepareProgress(1, wave);
    PlayerPrefs::SetInt("c_wallet_0", coins);
    PlayerDataSerializer::SavePlayerRankExp(rankExp);
    Start();
    ASSERT_TRUE(RunUntilLobby());
    ASSERT_GT(Count<Hero::Player>(), 0) << "the hero stands in the lobby";
  }
  Data::PlayerUpgrades& Upgrades() {
    Data::PlayerUpgrades* upgrades = nullptr;
    EXPECT_TRUE(Modules::Container::SceneContainer::Instance()->SafeGetComponent(upgrades));
    return *upgrades;
  }
  Hero::Player& Hero() {
    Engine::Ecs::World& world = World();
    return world.GetPool<Hero::Player>().Get(world.Filter<Hero::Player>().End().At(0));
  }
  float MaxHP() { return Hero().HPBar.Get()->GetMaxValue(); }
  float Damage() {
    return ScenarioConfigs::Find<Data::GameConfig>()->GetPlayerDamage(Upgrades(),
                                                                      *ScenarioConfigs::Find<Data::PlayerBonusesConfig>());
  }
  // A purchase request as a screen's buy button makes it; whether it reported success.
  bool BuyLevel() {
    bool bought = false;
    Post<PlayerHeroes::BuyLevelSignal>().OnSuccessBuy = [&bought] { bought = true; };
    Step();
    return bought;
  }
  bool BuyTalent(LevelUpgradeType type) {
    bool bought = false;
    auto& signal = Post<PlayerTalents::Components::BuyTalentSignal>();
    signal.Type = type;
    signal.OnSuccessBuy = [&bought](LevelUpgradeType) { bought = true; };
    Step(2);  // the hero's refresh lands in the frame of the purchase
    return bought;
  }
};

TEST_F(MetaScenario, AHeroLevelNeedsCoinsAndRankAndGoesToTheStoreAtOnce) {
  StartInLobby(/*coins=*/549);
  ASSERT_EQ(Upgrades().ArcherLevel, 1) << "the first hero is always playable";
  ASSERT_EQ(StoredLevels(), (std::vector<int>{0, 0, 0, 0, 0})) << "stored with the first purchase";
  const float damage = Damage();
  const float maxHP = MaxHP();

  // The Archer's track: 150 coins at rank 1 from level 1, then 250 coins at rank 2.
  EXPECT_TRUE(BuyLevel());
  EXPECT_EQ(Upgrades().ArcherLevel, 2);
  EXPECT_EQ(Coins(), 399);
  EXPECT_EQ(StoredLevels(), (std::vector<int>{2, 0, 0, 0, 0}));
  EXPECT_FALSE(BuyLevel()) << "rank 1 of the 2 needed";
  PlayerDataSerializer::SavePlayerRankExp(100);  // rank 2
  EXPECT_TRUE(BuyLevel());
  EXPECT_EQ(Coins(), 149);
  EXPECT_FALSE(BuyLevel()) << "149 of the 400 coins the next step costs";
  EXPECT_EQ(StoredLevels(), (std::vector<int>{3, 0, 0, 0, 0}));

  // Level 3 reaches the track's stat entry, yet the battle values come from talents only.
  Post<Hero::UpdatePlayerSkinSignal>();
  Step();
  EXPECT_FLOAT_EQ(Damage(), damage);
  EXPECT_FLOAT_EQ(MaxHP(), maxHP);
  auto* heroes = ScenarioConfigs::Find<Data::PlayerHeroesConfig>();
  EXPECT_GT(heroes->GetSumStatsUpgrades(Upgrades()).DamageChange, 0.0f) << "the hero screen's figure";
}

TEST_F(MetaScenario, AStoredLevelAtTheTopStaysThereAndCostsNothing) {
  StoredArrays::SetIntArray("zd_wall_player_heroes_levels", {10, 3, 0, 0, 0});
  StartInLobby(/*coins=*/10000, /*rankExp=*/100000);
  ASSERT_EQ(Upgrades().ArcherLevel, 10);
  EXPECT_FALSE(BuyLevel());
  EXPECT_EQ(Upgrades().ArcherLevel, 10);
  EXPECT_EQ(Coins(), 10000);
  EXPECT_EQ(StoredLevels(), (std::vector<int>{10, 3, 0, 0, 0}));
}

TEST_F(MetaScenario, TalentsArePaidStoredAtOnceAndChangeTheBattleValues) {
  StartInLobby(/*coins=*/600);
  const float damage = Damage();
  const float maxHP = MaxHP();
  // The main list opens with +1 damage for 100 coins and +10 health for 200.
  EXPECT_TRUE(BuyTalent(LevelUpgradeType::StatsChange));
  EXPECT_EQ(PlayerPrefs::GetInt("zd_wall_player_last_bought_talent", -5), 0);
  EXPECT_FLOAT_EQ(Damage(), damage + 1.0f);
  EXPECT_TRUE(BuyTalent(LevelUpgradeType::StatsChange));
  EXPECT_EQ(PlayerPrefs::GetInt("zd_wall_player_last_bought_talent", -5), 1);
  EXPECT_FLOAT_EQ(MaxHP(), maxHP + 10.0f);
  EXPECT_FLOAT_EQ(Hero().CurrentHP, MaxHP()) << "healed to the new maximum";
  EXPECT_EQ(Coins(), 300);

  // The rank list opens with the ultimate for 300 coins; then the coins run out.
  auto* heroes = ScenarioConfigs::Find<Data::PlayerHeroesConfig>();
  EXPECT_TRUE(BuyTalent(LevelUpgradeType::RankUpgrade));
  EXPECT_EQ(PlayerPrefs::GetInt("zd_wall_player_last_bought_rank_talent", -5), 0);
  EXPECT_TRUE(heroes->IsRankTalentBought(PlayerHeroes::RankUpgradeType::SuperAttack));
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(BuyTalent(LevelUpgradeType::StatsChange));
  EXPECT_EQ(PlayerPrefs::GetInt("zd_wall_player_last_bought_talent", -5), 1);
}

TEST_F(MetaScenario, StoredTalentsGiveTheHeroItsBonusFromTheStart) {
  // Talents 4 and 6 replace the reload with 0.7 and 0.6 s: the sum keeps the shorter.
  PlayerDataSerializer::SavePlayerLastBoughtTalentIndex(6);
  StartInLobby(/*coins=*/0);
  ASSERT_NE(Upgrades().StatsChanged, nullptr);
  EXPECT_FLOAT_EQ(Upgrades().StatsChanged->AttackSpeedChange, 0.6f);
  EXPECT_FLOAT_EQ(Upgrades().StatsChanged->DamageChange, 5.0f);
  EXPECT_FLOAT_EQ(Upgrades().StatsChanged->HeathChange, 30.0f);
}

class RankTalentScenario : public MetaScenario {
 protected:
  // Plays `wave` of world 1 from the lobby with the rank talents up to `rankTalents` owned.
  void PlayFrom(int wave, int rankTalents) {
    PlayerDataSerializer::SavePlayerLastBoughtRankTalentIndex(rankTalents);
    StartInLobby(0, 0, wave);
    ASSERT_FALSE(Shows(ChoiceLayer, ChoiceScreen)) << "not before play";
    ASSERT_TRUE(TapToStart());
    ASSERT_TRUE(RunUntilPlay());
  }
  bool ChoiceShows() { return Shows(ChoiceLayer, ChoiceScreen); }
  // An enemy destroyed this frame that gives `exp`, as the enemies' hit handling leaves it.
  void Kill(float exp) {
    const Engine::Ecs::Entity e = World().NewEntity();
    World().GetPool<Enemies::ExpGiver>().Add(e).ExpGain = exp;
    World().GetPool<Flow::DestroySignal>().Add(e);
  }
  // The free card, then continue once it shows; a free level-up offered after it is declined.
  bool PickAndContinue() {
    if (!Press(ChoiceLayer, ChoiceScreen, "Card1")) return false;
    if (!RunUntil([this] { return ButtonShown(ChoiceLayer, ChoiceScreen, "ContinueButton"); }, 4 * 60) ||
        !Press(ChoiceLayer, ChoiceScreen, "ContinueButton")) {
      return false;
    }
    Step();
    if (Shows(ChoiceLayer, FreeLevelUpScreen)) Press(ChoiceLayer, FreeLevelUpScreen, "NoThanks");
    return true;
  }
  bool Paused() { return Count<Flow::PlayerPausedTag>() > 0; }

  static constexpr int ChoiceLayer = 1;        // BonusLayer
  static constexpr int ChoiceScreen = 0;       // PlayerBonuses
  static constexpr int FreeLevelUpScreen = 1;  // FreeLevelUp
  // Indexes in the shipped rank list.
  static constexpr int Inspire = 2;
  static constexpr int Glory = 4;
  // The shipped experience of the first two level-ups.
  static constexpr float SecondLevelUp = 7.0f;
};

TEST_F(RankTalentScenario, AWorldsFirstLevelOpensTheChoiceAndPausesPlayUntilThePick) {
  PlayFrom(1, Glory);
  ASSERT_TRUE(RunUntil([this] { return ChoiceShows(); }, 90));
  EXPECT_FALSE(Paused()) << "the pause follows half a second later";
  ASSERT_TRUE(RunUntil([this] { return Paused(); }, 40));
  EXPECT_TRUE(ChoiceShows());
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

  ASSERT_TRUE(PickAndContinue());
  Step(2);
  EXPECT_FALSE(ChoiceShows());
  EXPECT_FALSE(Paused());
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(In<Modules::States::GamePlayState>());
}

TEST_F(RankTalentScenario, InspireHealsTheHeroFullyAtEveryLevelUp) {
  PlayFrom(1, Inspire);
  Step(90);
  ASSERT_FALSE(ChoiceShows()) << "Glory is not owned";
  Hero().SetHP(20.0f);
  Kill(SecondLevelUp);  // two level-ups, one after the other
  ASSERT_TRUE(RunUntil([this] { return ChoiceShows(); }, 3));
  EXPECT_FLOAT_EQ(Hero().CurrentHP, MaxHP());

  Hero().SetHP(35.0f);
  Step();
  ASSERT_TRUE(PickAndContinue());
  ASSERT_TRUE(RunUntil([this] { return ChoiceShows(); }, 60)) << "the second level-up";
  EXPECT_FLOAT_EQ(Hero().CurrentHP, MaxHP());
}

TEST_F(RankTalentScenario, WithoutInspireALevelUpLeavesTheHealth) {
  PlayFrom(1, Inspire - 1);
  Hero().SetHP(20.0f);
  Kill(SecondLevelUp);
  ASSERT_TRUE(RunUntil([this] { return ChoiceShows(); }, 3));
  EXPECT_FLOAT_EQ(Hero().CurrentHP, 20.0f);
}

TEST_F(RankTalentScenario, NoChoiceWithoutTheTalentOrOnALaterLevel) {
  PlayFrom(1, Glory - 1);
  EXPECT_FALSE(RunUntil([this] { return Shows(ChoiceLayer, ChoiceScreen); }, 120));
  EXPECT_EQ(Count<Flow::PlayerPausedTag>(), 0);
}

TEST_F(RankTalentScenario, NoChoiceOnACheckpointLaterInTheWorld) {
  PlayFrom(4, Glory);
  EXPECT_FALSE(RunUntil([this] { return Shows(ChoiceLayer, ChoiceScreen); }, 120));
}

}  // namespace

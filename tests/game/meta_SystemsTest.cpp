// The between-rounds systems on a world of their own: the hero levels' load, purchase and
// write-through, the talent purchase, Glory's free pick and its pause, and the talent badge.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/playerlevel/StoredArrays.h"
#include "framework/uicore/Components.h"
#include "game/meta/BuyLevelProcessing.h"
#include "game/meta/BuyTalentProcessing.h"
#include "game/meta/GloryTalentProcessing.h"
#include "game/meta/HeroesLevelInit.h"
#include "game/meta/InspireTalentProcessing.h"
#include "game/meta/SaveHeroesLevel.h"
#include "game/meta/TalentLobbyButtonUI.h"
#include "game/meta/TalentUpdatesCheckProcessing.h"
#include "game/progression/Components.h"
#include "meta_Fixture.h"

namespace {

using namespace Modules::QX;
using Data::PlayerDataSerializer;
using Data::PlayerSkinType;
using PlayerHeroes::BuyLevelSignal;
using PlayerHeroes::LevelUpgrade;
using PlayerHeroes::LevelUpgradeType;
using PlayerHeroes::RankUpgradeType;
using PlayerTalents::Components::BuyTalentSignal;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// Fields not set here keep the defaults of LevelUpgrade. Hero tracks and the main talent list use
// entries of this kind as they are.
LevelUpgrade Step(int cost, int rank, LevelUpgradeType type = LevelUpgradeType::StatsChange) {
  LevelUpgrade entry;
  entry.MoneyCost = cost;
  entry.RankToUpgrade = rank;
  entry.Type = type;
  return entry;
}

// Sets two types: entry.Type marks it as a rank upgrade, and RankUpgrade.Type tells Inspire from
// Glory, which is how the fixtures below place each talent at a chosen index.
LevelUpgrade RankTalent(int cost, int rank, RankUpgradeType type) {
  LevelUpgrade entry = Step(cost, rank, LevelUpgradeType::RankUpgrade);
  entry.RankUpgrade.Type = type;
  return entry;
}

// Reads the array by its store key instead of asking the serializer for its cached levels, so a
// purchase that changed only memory would fail the comparison.
std::vector<int> StoredLevels() {
  return Modules::PlayerLevel::StoredArrays::GetIntArray(Data::PlayerDataSerializer::PLAYER_HEROES_LEVELS);
}

// Load, purchase and save systems run together here, because the tests expect a single frame to
// carry a request from the coin test through to the stored array.
class HeroLevels : public MetaTest::MetaSystems {
 protected:
  HeroLevels() {
    // Experience totals at which the next rank starts: 0 is rank 1 and 100 is already rank 2.
    heroes.RankExps = {100, 200, 300};
    heroes.MaxUpgradeLevel = 3;
    // Levels 0 and 1 both pay the first entry, level 2 pays the second. From locked to level 3 the
    // Ninja therefore costs 100 + 100 + 250 coins; the 400 of the last entry is asked only at the
    // top level or above.
    heroes.HeroesUpgrade[PlayerSkinType::Ninja].Upgrades = {Step(100, 1), Step(250, 2), Step(400, 3)};
    // The request names no hero. The current skin decides whose level is bought, so every purchase
    // in these tests moves NinjaLevel.
    upgrades.CurrentSkin = PlayerSkinType::Ninja;
    Build<PlayerHeroes::HeroesLevelInit, PlayerHeroes::BuyLevelProcessing, PlayerHeroes::SaveHeroesLevel>();
  }
  // Asks for the next level; how many times the purchase reported success.
  int Buy() {
    // A counter and not a flag, so that a purchase reported twice in one frame would show up as 2.
    int bought = 0;
    // The callback refers to a local variable, so the request has to be handled by the Frame
    // below, before this method returns.
    Post<BuyLevelSignal>().OnSuccessBuy = [&bought] { ++bought; };
    Frame();
    return bought;
  }
};

TEST_F(HeroLevels, ALevelSpawnCopiesTheCachedLevelsWithTheArcherAlwaysPlayable) {
  // A value the store does not hold: it survives a frame without a spawn and drops to 0 once the
  // levels are loaded.
  upgrades.NinjaLevel = 7;
  Frame();
  EXPECT_EQ(upgrades.NinjaLevel, 7) << "only a level spawn loads";
  Post<Modules::LevelSpawner::LevelSpawnedSignal>();
  Frame();
  EXPECT_EQ(upgrades.ArcherLevel, 1) << "nothing stored: the Archer is unlocked";
  EXPECT_EQ(upgrades.NinjaLevel, 0);

  // The array order is Archer, StormTrooper, Ninja, Magician, Military. The different values catch
  // two swapped heroes, and the leading 0 shows that the Archer is raised to 1 even when a level
  // is stored for him.
  PlayerDataSerializer::SaveHeroesLevel({0, 2, 3, 4, 5});
  Post<Modules::LevelSpawner::LevelSpawnedSignal>();
  Frame();
  EXPECT_EQ(upgrades.ArcherLevel, 1);
  EXPECT_EQ(upgrades.StormTrooperLevel, 2);
  EXPECT_EQ(upgrades.NinjaLevel, 3);
  EXPECT_EQ(upgrades.MagicianLevel, 4);
  EXPECT_EQ(upgrades.MilitaryLevel, 5);
  // The Archer's 1 is a lower bound and not a fixed value: a stored 6 is loaded as 6.
  PlayerDataSerializer::SaveHeroesLevel({6, 0, 0, 0, 0});
  Post<Modules::LevelSpawner::LevelSpawnedSignal>();
  Frame();
  EXPECT_EQ(upgrades.ArcherLevel, 6);
}

TEST_F(HeroLevels, APurchaseNeedsTheCoinsAndTheRankAndIsStoredAtOnce) {
  // No level spawn is posted in this test, so the Archer's usual level is set by hand. It returns
  // as the first element of the stored array, since a purchase saves all five heroes.
  upgrades.ArcherLevel = 1;
  SetCoins(99);
  EXPECT_EQ(Buy(), 0) << "one coin short of unlocking";
  EXPECT_EQ(upgrades.NinjaLevel, 0);
  SetCoins(100);
  EXPECT_EQ(Buy(), 1);
  EXPECT_EQ(upgrades.NinjaLevel, 1);
  EXPECT_EQ(Coins(), 0) << "exactly the price";
  EXPECT_EQ(StoredLevels(), (std::vector<int>{1, 0, 1, 0, 0})) << "in the store without a flush";

  // The step from level 1 to 2 costs the same as unlocking; the next needs rank 2.
  SetCoins(1000);
  EXPECT_EQ(Buy(), 1);
  EXPECT_EQ(Coins(), 900);
  EXPECT_EQ(Buy(), 0) << "rank 1 of the 2 needed";
  EXPECT_EQ(upgrades.NinjaLevel, 2);
  // Only the rank changes between the refused and the accepted request. With 100 experience the
  // hero is at rank 2, and the second entry takes 250 of the 900 coins, leaving 650.
  PlayerDataSerializer::SavePlayerRankExp(100);
  EXPECT_EQ(Buy(), 1);
  EXPECT_EQ(Coins(), 650);
  EXPECT_EQ(StoredLevels(), (std::vector<int>{1, 0, 3, 0, 0}));
}

TEST_F(HeroLevels, AtTheTopLevelNothingIsPaidAndALevelAboveIsLowered) {
  // Ample experience and coins rule out the other two reasons for a refusal, so only the top level
  // can stop the purchase.
  PlayerDataSerializer::SavePlayerRankExp(1000);
  SetCoins(1000);
  upgrades.NinjaLevel = 3;
  EXPECT_EQ(Buy(), 0);
  EXPECT_EQ(upgrades.NinjaLevel, 3);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Count<PlayerHeroes::SaveHeroesLevelSignal>(), 0);

  upgrades.NinjaLevel = 9;  // damaged store
  EXPECT_EQ(Buy(), 0);
  EXPECT_EQ(upgrades.NinjaLevel, 3);
  EXPECT_EQ(Coins(), 1000);
  // One coin below the last entry's 400. Level 9 lies far past the three entries, yet it is priced
  // by the last one, and the coin test comes before the level is lowered.
  SetCoins(399);
  upgrades.NinjaLevel = 9;
  Buy();
  EXPECT_EQ(upgrades.NinjaLevel, 9) << "lowered only by an attempt that passes the coin test";
}

class Talents : public MetaTest::MetaSystems {
 protected:
  Talents() {
    // Both ranks are far above the rank 1 the player has here, so any purchase that succeeds shows
    // that the system does not look at the rank.
    heroes.Talents.Upgrades = {Step(100, 5), Step(50, 9)};
    // With a single entry, the second rank request is already past the end of the list.
    heroes.RankTalents.Upgrades = {RankTalent(300, 2, RankUpgradeType::Inspire)};
    Build<PlayerTalents::BuyTalentProcessing>();
  }
  // Only posts the request and runs no frame, so a test can queue several and have them handled in
  // the same frame.
  void Request(LevelUpgradeType type) {
    BuyTalentSignal& signal = Post<BuyTalentSignal>();
    signal.Type = type;
    // Stores the type the system passes back, not the one requested, so `heard` shows which
    // requests succeeded and in what order.
    signal.OnSuccessBuy = [this](LevelUpgradeType bought) { heard.push_back(bought); };
  }
  // One frame; whether the hero was asked to refresh and heal to full.
  bool FrameRefreshingHero() {
    bool refreshed = false;
    // The signals are counted during the frame. A refresh and a heal have to come in pairs, and
    // the heal must not be marked as loaded.
    FrameWatching([&] {
      const int skins = Count<Hero::UpdatePlayerSkinSignal>();
      const int heals = Count<Hero::AddMoreHPSignal>();
      EXPECT_EQ(skins, heals);
      auto& hp = world.GetPool<Hero::AddMoreHPSignal>();
      for (const auto entity : world.Filter<Hero::AddMoreHPSignal>().End()) EXPECT_FALSE(hp.Get(entity).IsLoaded);
      refreshed = skins > 0;
    });
    return refreshed;
  }
  std::vector<LevelUpgradeType> heard;
};

TEST_F(Talents, APurchasePaysStoresAtOnceAndRefreshesTheHeroWhateverTheRank) {
  SetCoins(99);
  Request(LevelUpgradeType::StatsChange);
  EXPECT_FALSE(FrameRefreshingHero());
  EXPECT_TRUE(heard.empty());
  // The stored number is the index of the last talent bought, so -1 means none and the next to buy
  // is always one higher.
  EXPECT_EQ(PlayerDataSerializer::GetPlayerLastBoughtTalentIndex(), -1);

  SetCoins(100);
  Request(LevelUpgradeType::StatsChange);
  EXPECT_TRUE(FrameRefreshingHero()) << "rank 1 of the 5 the entry names: the screen gates the rank";
  EXPECT_EQ(Coins(), 0);
  // The default of -5 is no valid index or balance, so a key that was never written cannot pass
  // for the expected 0.
  EXPECT_EQ(PlayerPrefs::GetInt("zd_wall_player_last_bought_talent", -5), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("c_wallet_0", -5), 0);
  EXPECT_EQ(heard, (std::vector<LevelUpgradeType>{LevelUpgradeType::StatsChange}));
}

// Each request sees the progress and coins left by the one before. The first takes entry 0 for 100
// and the second entry 1 for 50; the third finds the main list used up, pays nothing and is not
// reported. The rank request still goes through for 300, which leaves 550.
TEST_F(Talents, RequestsOfAFrameBuyConsecutiveTalentsUntilAListEnds) {
  SetCoins(1000);
  Request(LevelUpgradeType::StatsChange);
  Request(LevelUpgradeType::Passive);  // any type but RankUpgrade buys from the main list
  Request(LevelUpgradeType::StatsChange);
  Request(LevelUpgradeType::RankUpgrade);
  Frame();
  EXPECT_EQ(Coins(), 1000 - 100 - 50 - 300);
  EXPECT_EQ(PlayerDataSerializer::GetPlayerLastBoughtTalentIndex(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("zd_wall_player_last_bought_rank_talent", -5), 0);
  EXPECT_EQ(heard, (std::vector<LevelUpgradeType>{LevelUpgradeType::StatsChange, LevelUpgradeType::Passive,
                                                  LevelUpgradeType::RankUpgrade}));
  Request(LevelUpgradeType::RankUpgrade);
  EXPECT_FALSE(FrameRefreshingHero()) << "past the end";
  EXPECT_EQ(Coins(), 550);
}

TEST_F(Talents, ADamagedStoredIndexBuysWithinTheList) {
  SetCoins(1000);
  // An index below -1 counts as nothing bought: the purchase takes entry 0 for 100 coins and
  // stores 0, not -8.
  PlayerDataSerializer::SavePlayerLastBoughtTalentIndex(-9);
  Request(LevelUpgradeType::StatsChange);
  Frame();
  EXPECT_EQ(PlayerDataSerializer::GetPlayerLastBoughtTalentIndex(), 0);
  EXPECT_EQ(Coins(), 900);
  PlayerDataSerializer::SavePlayerLastBoughtRankTalentIndex(40);
  Request(LevelUpgradeType::RankUpgrade);
  Frame();
  EXPECT_EQ(Coins(), 900) << "read as all bought";
}

class Glory : public MetaTest::MetaSystems {
 protected:
  Glory() {
    // Glory stands at index 1, so a last bought index of 1 owns both talents and 0 owns Inspire
    // alone.
    heroes.RankTalents.Upgrades = {RankTalent(10, 1, RankUpgradeType::Inspire), RankTalent(10, 1, RankUpgradeType::Glory)};
    PlayerDataSerializer::SavePlayerLastBoughtRankTalentIndex(1);
    At(1, 1);
    Build<PlayerTalents::GloryTalentProcessing>();
    // This state entity stays in the world and stands for play being under way. The first test
    // removes it to check the time before play.
    Post<Modules::States::GamePlayState>();
  }
  // Puts the progress at level `wave` of `world` (memory only).
  static void At(int world, int wave) {
    using Modules::PlayerLevel::ProgressionInfo;
    // Clears every world first, so that At(3, 1) after At(1, 2) keeps nothing of the earlier
    // progress.
    ProgressionInfo::WorldsWaves.assign(6, 0);
    ProgressionInfo::UpdateWorldData(world, wave);
  }
  // The choice screen as the screen core keeps it.
  Modules::UICore::UIScreen& ChoiceScreen() {
    // Created on first use and then reused, so a test can switch Active on one and the same
    // screen. Layer 1 with ID 0 is also the pair OpensChoice looks for.
    if (_choice == Engine::Ecs::NullEntity) {
      _choice = world.NewEntity();
      auto& screen = world.GetPool<Modules::UICore::UIScreen>().Add(_choice);
      screen.Layer = 1;
      screen.ID = 0;
    }
    return world.GetPool<Modules::UICore::UIScreen>().Get(_choice);
  }
  // Whether the loading view's hiding opened the choice in that frame.
  bool OpensChoice() {
    Post<Modules::QX::Flow::LoadingViewHiddenSignal>();
    bool opened = false;
    FrameWatching([&] {
      auto& shows = world.GetPool<Modules::UICore::ShowScreenTag>();
      for (const auto entity : world.Filter<Modules::UICore::ShowScreenTag>().End()) {
        opened = shows.Get(entity).Layer == 1 && shows.Get(entity).ID == 0;
        // The request is removed once read, so it cannot be counted again in a later frame. The
        // loop ends right after, as the filter's content has just changed.
        world.DelEntity(entity);
        break;
      }
    });
    return opened;
  }
  // Counts the pause requests still in the world, leaving out those that ask to resume. They stay
  // until a test deletes them, so a repeated pause would raise the number.
  int Pauses() {
    int pauses = 0;
    auto& signals = world.GetPool<Modules::QX::Flow::SetPauseSignal>();
    for (const auto entity : world.Filter<Modules::QX::Flow::SetPauseSignal>().End()) {
      pauses += signals.Get(entity).SetPause ? 1 : 0;
    }
    return pauses;
  }

 private:
  Engine::Ecs::Entity _choice = Engine::Ecs::NullEntity;
};

TEST_F(Glory, OpensTheChoiceAtTheStartOfAWorldsFirstLevelOnly) {
  EXPECT_TRUE(OpensChoice());
  Frame();
  EXPECT_EQ(Count<Modules::UICore::ShowScreenTag>(), 0) << "once per hiding of the loading view";
  At(1, 2);
  EXPECT_FALSE(OpensChoice()) << "second level";
  At(3, 1);
  EXPECT_TRUE(OpensChoice()) << "another world's first level";
  // Takes play away and leaves the world, level and talent as they were, so the refusal can only
  // come from the missing state. It is posted again below for the talent check.
  world.DelEntity(world.Filter<Modules::States::GamePlayState>().End().At(0));
  EXPECT_FALSE(OpensChoice()) << "not before play";
  Post<Modules::States::GamePlayState>();
  PlayerDataSerializer::SavePlayerLastBoughtRankTalentIndex(0);
  EXPECT_FALSE(OpensChoice()) << "Glory not bought";
}

TEST_F(Glory, PausesHalfARealSecondLaterWhileTheChoiceIsShown) {
  ChoiceScreen().Active = true;
  ASSERT_TRUE(OpensChoice());
  // A frame lasts 0.02 s: 23 of them make 0.46 s and three more 0.52 s. A delay measured in scaled
  // time would never end at a time scale of 0.
  Frame(23, /*timeScale=*/0.0f);  // real time runs on with play slowed to a halt
  EXPECT_EQ(Pauses(), 0) << "0.46 s";
  Frame(3, 0.0f);
  EXPECT_EQ(Pauses(), 1) << "0.52 s";
  Frame(30);
  EXPECT_EQ(Pauses(), 1) << "once";
  // Removes the first pause, so that the second half of the test counts from zero.
  world.DelEntity(world.Filter<Modules::QX::Flow::SetPauseSignal>().End().At(0));

  // Picked within the half second: the choice is gone, so play is not paused behind it.
  ASSERT_TRUE(OpensChoice());
  // The screen closes 0.2 s after opening, and 30 more frames carry the clock well past the half
  // second, where the pause would have been asked for.
  Frame(10);
  ChoiceScreen().Active = false;
  Frame(30);
  EXPECT_EQ(Pauses(), 0);
}

class Inspire : public MetaTest::MetaSystems {
 protected:
  Inspire() {
    // The order is the reverse of the Glory fixture's, so a system that looked for Inspire at a
    // fixed index would fail one of the checks.
    heroes.RankTalents.Upgrades = {RankTalent(10, 1, RankUpgradeType::Glory), RankTalent(10, 1, RankUpgradeType::Inspire)};
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot("HPBar");
    auto& bar = object.AddComponent<Engine::UI::Slider>();
    // The heal takes its target from the bar's maximum, which is why a healed hero ends at 120.
    bar.SetMaxValue(120.0f);
    hero = world.NewEntity();
    world.GetPool<Hero::Player>().Add(hero).HPBar = &bar;
    Build<PlayerTalents::InspireTalentProcessing>();
  }
  Hero::Player& Player() { return world.GetPool<Hero::Player>().Get(hero); }
  // The hero hurt to `hp`, then the frame of a level-up.
  float HealthAfterLevelUp(float hp) {
    Player().SetHP(hp);
    Post<Progression::PowerUpSignal>();
    Frame();
    return Player().CurrentHP;
  }
  Engine::Ecs::Entity hero = Engine::Ecs::NullEntity;
};

TEST_F(Inspire, EveryLevelUpHealsTheHeroFullyOnceTheTalentIsOwned) {
  EXPECT_FLOAT_EQ(HealthAfterLevelUp(30.0f), 30.0f) << "nothing bought";
  PlayerDataSerializer::SavePlayerLastBoughtRankTalentIndex(0);
  EXPECT_FLOAT_EQ(HealthAfterLevelUp(30.0f), 30.0f) << "only Glory bought";
  PlayerDataSerializer::SavePlayerLastBoughtRankTalentIndex(1);
  EXPECT_FLOAT_EQ(HealthAfterLevelUp(30.0f), 120.0f);
  // Repeated with no idle frame between, to show that one heal does not use up the talent or block
  // the next.
  EXPECT_FLOAT_EQ(HealthAfterLevelUp(5.0f), 120.0f) << "the next level-up, right after";
  Player().SetHP(50.0f);
  Frame();
  EXPECT_FLOAT_EQ(Player().CurrentHP, 50.0f) << "no level-up, no heal";
}

class Badge : public MetaTest::MetaSystems {
 protected:
  Badge() {
    heroes.RankExps = {100, 200, 300, 400};
    heroes.Talents.Upgrades = {Step(100, 2), Step(200, 4)};
    heroes.RankTalents.Upgrades = {RankTalent(50, 1, RankUpgradeType::Glory), RankTalent(500, 3, RankUpgradeType::Inspire)};
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot("TalentButton");
    badgeIcon = &object.AddComponent<Engine::UI::Image>();
    button = &object.AddComponent<PlayerTalents::UI::TalentLobbyButtonUI>();
    button->SetParts(badgeIcon);
    Build<PlayerTalents::TalentUpdatesCheckProcessing>();
  }
  // Sets the button up (as its screen does) and runs the frame that decides its badge.
  bool Decided() {
    // Switched on first, so that the check after Init proves that Init itself hides the icon and
    // not that it was hidden already.
    badgeIcon->SetEnabled(true);
    button->Init(world, world.NewEntity());
    EXPECT_FALSE(badgeIcon->IsEnabled()) << "hidden until decided";
    Frame();
    return badgeIcon->IsEnabled();
  }
  Engine::UI::Image* badgeIcon = nullptr;
  PlayerTalents::UI::TalentLobbyButtonUI* button = nullptr;
};

TEST_F(Badge, ShowsWhenTheNextTalentIsReachedAndAffordable) {
  // MainBought and RankBought are last bought indexes, with -1 for none. One reachable and
  // affordable talent from either list is enough. At experience 200 and indexes 0/0 the player has
  // rank 3: the main entry needs rank 4, while Inspire needs rank 3 and 500 coins, so 500 shows
  // the badge and 499 does not.
  const struct {
    int RankExp, Coins, MainBought, RankBought;
    bool Shown;
  } cases[] = {
      {100, 100, -1, 0, true},    // the next main talent: rank 2, 100 coins
      {100, 99, -1, 0, false},    // a coin short
      {0, 1000, -1, 0, false},    // rank 1 of 2
      {0, 50, -1, -1, true},      // the rank talent, below the main talent's rank
      {0, 49, -1, -1, false},
      {200, 500, 0, 0, true},     // rank 3: the main talent (rank 4) is out of reach, Inspire is not
      {200, 499, 0, 0, false},
      {300, 200, 0, 1, true},     // rank 4: the main talent
      {300, 10000, 1, 1, false},  // everything owned
      {300, 500, 1, 0, true},     // every main talent owned: the rank talent still counts
  };
  for (const auto& c : cases) {
    PlayerDataSerializer::SavePlayerRankExp(c.RankExp);
    SetCoins(c.Coins);
    PlayerDataSerializer::SavePlayerLastBoughtTalentIndex(c.MainBought);
    PlayerDataSerializer::SavePlayerLastBoughtRankTalentIndex(c.RankBought);
    EXPECT_EQ(Decided(), c.Shown) << "exp " << c.RankExp << ", coins " << c.Coins << ", bought " << c.MainBought
                                  << "/" << c.RankBought;
  }
  EXPECT_EQ(Count<PlayerTalents::Components::TalentLobbyButtonShownTag>(), 0) << "each set-up decided once";
}

TEST_F(Badge, RoundEndsDecideAgainAndTheTalentsScreenHidesIt) {
  PlayerDataSerializer::SavePlayerRankExp(100);
  SetCoins(0);
  ASSERT_FALSE(Decided());
  // The talent is affordable from here on, but the icon stays hidden, as a change of coins alone
  // triggers no decision.
  SetCoins(100);
  Frame();
  EXPECT_FALSE(badgeIcon->IsEnabled()) << "nothing asked for a decision";
  const auto state = world.NewEntity();
  // The state and its enter mark sit on the same entity, which is how the system sees that the
  // round has just ended.
  world.GetPool<Modules::States::RoundCompletedState>().Add(state);
  world.GetPool<Modules::States::StateEnter>().Add(state);
  Frame();
  EXPECT_TRUE(badgeIcon->IsEnabled());

  // Posted twice to show that one opening is consumed per frame: one is left after the first frame
  // and none after the second.
  Post<PlayerTalents::Components::TalentsShownTag>();
  Post<PlayerTalents::Components::TalentsShownTag>();
  const auto next = world.NewEntity();
  // Entering the next level also asks for a decision, and with rank 2 and 100 coins that would
  // show the badge. The icon still ends up hidden, so hiding has to come after the decision within
  // the frame.
  world.GetPool<Modules::States::NextLevelState>().Add(next);
  world.GetPool<Modules::States::StateEnter>().Add(next);
  Frame();
  EXPECT_FALSE(badgeIcon->IsEnabled()) << "the screen's opening wins that frame";
  EXPECT_EQ(Count<PlayerTalents::Components::TalentsShownTag>(), 1) << "one opening handled a frame";
  Frame();
  EXPECT_FALSE(badgeIcon->IsEnabled());
  EXPECT_EQ(Count<PlayerTalents::Components::TalentsShownTag>(), 0);
}

}  // namespace

// The hero screen on the shipped content, through the pointer: opened from the lobby panel,
// paged, and a level bought with the upgrade button and with the popup of the track's next icon;
// without the coins or the rank nothing changes.
#include <gtest/gtest.h>

#include "game/data/PlayerHeroesConfig.h"
#include "game/screens/ProgressBar.h"
#include "tests/game/screens_Fixture.h"

namespace {

using namespace ScreenTests;
using Modules::QX::Data::PlayerSkinType;

class HeroScreenScenario : public LobbyScreens {
 protected:
  void Open() {
    ASSERT_TRUE(Tap(PanelLayer, 0, "HeroesButton"));
    ASSERT_TRUE(Shows(MainLayer, HeroesScreen));
    ASSERT_FALSE(Shows(PanelLayer, 0)) << "the panel would cover the screen";
  }
  std::string Name() { return Text(MainLayer, HeroesScreen, "HeroName"); }
  std::string Level() { return Text(MainLayer, HeroesScreen, "HeroLevel"); }
  std::string Upgrade() { return Text(MainLayer, HeroesScreen, "Upgrade/Text"); }
  std::string Cost() { return Text(MainLayer, HeroesScreen, "Upgrade/Money/Cost"); }
  bool TapHeroes(const std::string& path, int settle = 3) { return Tap(MainLayer, HeroesScreen, path, settle); }
};

TEST_F(HeroScreenScenario, PagesToAHeroAndBuysItsLevelsWithTheButtonAndThePopup) {
  StartInLobby(/*coins=*/1000);
  Open();
  EXPECT_EQ(Name(), "Archer");
  EXPECT_EQ(Level(), "LVL 1");
  EXPECT_EQ(Upgrade(), "Upgrade");
  EXPECT_EQ(Cost(), "150");

  ASSERT_TRUE(TapHeroes("RightArrow"));
  EXPECT_EQ(Name(), "Storm Trooper");
  EXPECT_EQ(Level(), "Locked");
  EXPECT_EQ(Upgrade(), "Unlock");
  EXPECT_EQ(Cost(), "300");
  EXPECT_EQ(Upgrades().CurrentSkin, PlayerSkinType::StormTrooper) << "the page equips the hero shown";
  EXPECT_EQ(Modules::QX::Data::PlayerDataSerializer::GetSkin(), PlayerSkinType::StormTrooper);
  EXPECT_TRUE(Active(MainLayer, HeroesScreen, "StartButton/Locked"));

  ASSERT_TRUE(TapHeroes("Upgrade"));
  EXPECT_EQ(Coins(), 700);
  EXPECT_EQ(StoredLevels(), (std::vector<int>{1, 1, 0, 0, 0}));
  EXPECT_EQ(Level(), "LVL 1");
  EXPECT_EQ(Upgrade(), "Upgrade");
  EXPECT_EQ(Cost(), "300") << "unlocking and the step to level 2 cost the same";
  EXPECT_FALSE(Active(MainLayer, HeroesScreen, "StartButton/Locked"));

  // Level 1: the track's first icon is the next step; its popup buys it.
  ASSERT_TRUE(TapHeroes("Track/Content/Icon1/Back"));
  EXPECT_FALSE(Active(MainLayer, HeroesScreen, "Popup")) << "a step not reached opens nothing";
  ASSERT_TRUE(TapHeroes("Track/Content/Icon0/Back", 8));
  ASSERT_TRUE(Active(MainLayer, HeroesScreen, "Popup"));
  EXPECT_EQ(Text(MainLayer, HeroesScreen, "Popup/Description"), "Passive skill: one level up");
  ASSERT_TRUE(TapHeroes("Popup/Buy", 12));
  EXPECT_EQ(Coins(), 400);
  EXPECT_EQ(StoredLevels(), (std::vector<int>{1, 2, 0, 0, 0}));
  EXPECT_EQ(Level(), "LVL 2");
  EXPECT_FALSE(Active(MainLayer, HeroesScreen, "Popup")) << "a purchase closes the popup";

  // The step from level 2 needs rank 2.
  EXPECT_EQ(Upgrade(), "Unlock\nAt Rank 2");
  EXPECT_FALSE(Active(MainLayer, HeroesScreen, "Upgrade/Money"));
  ASSERT_TRUE(TapHeroes("Upgrade"));
  EXPECT_EQ(Coins(), 400);
  EXPECT_EQ(StoredLevels(), (std::vector<int>{1, 2, 0, 0, 0}));
  EXPECT_EQ(Level(), "LVL 2");
}

TEST_F(HeroScreenScenario, TooFewCoinsBuyNothingAndPagingWrapsAround) {
  StartInLobby(/*coins=*/149);
  Open();
  ASSERT_TRUE(TapHeroes("Upgrade"));
  EXPECT_EQ(Coins(), 149);
  EXPECT_EQ(Upgrades().ArcherLevel, 1);
  EXPECT_EQ(StoredLevels(), (std::vector<int>{0, 0, 0, 0, 0})) << "never written";
  EXPECT_EQ(Level(), "LVL 1");

  ASSERT_TRUE(TapHeroes("LeftArrow"));
  EXPECT_EQ(Name(), "Military") << "back from the first hero shows the last";
  EXPECT_EQ(Cost(), "750");
  ASSERT_TRUE(TapHeroes("RightArrow"));
  EXPECT_EQ(Name(), "Archer");
}

TEST_F(HeroScreenScenario, AHeroAtTheTopReadsInAFuture) {
  Modules::PlayerLevel::StoredArrays::SetIntArray("zd_wall_player_heroes_levels", {10, 0, 0, 0, 0});
  StartInLobby(/*coins=*/100000, /*rankExp=*/100000);
  Open();
  EXPECT_EQ(Level(), "LVL 10");
  EXPECT_EQ(Upgrade(), "UpgradeIn a future");
  EXPECT_TRUE(Active(MainLayer, HeroesScreen, "Upgrade/Progression"));
  ASSERT_TRUE(TapHeroes("Upgrade"));
  EXPECT_EQ(Coins(), 100000);
}

// A stored hero the carousel does not hold opens the screen on Archer, and paging goes on from
// Archer's place in the order.
TEST_F(HeroScreenScenario, AStoredHeroOutsideTheOrderOpensOnArcher) {
  StartInLobby(/*coins=*/0);
  auto* heroes = ScenarioConfigs::Find<Modules::QX::Data::PlayerHeroesConfig>();
  ASSERT_NE(heroes, nullptr);
  heroes->SkinOrder = {PlayerSkinType::Ninja, PlayerSkinType::Archer, PlayerSkinType::Magician};
  Upgrades().CurrentSkin = PlayerSkinType::StormTrooper;
  Open();
  EXPECT_EQ(Name(), "Archer");
  EXPECT_EQ(Upgrades().CurrentSkin, PlayerSkinType::Archer) << "equipped as shown";
  ASSERT_TRUE(TapHeroes("RightArrow"));
  EXPECT_EQ(Name(), "Magician");
}

// The track's styling for a hero's level: the steps before the level are owned, the next one is
// offered; a level past a short track keeps its last icon lit.
TEST(HeroTrack, StatusFollowsTheLevel) {
  using Modules::QX::PlayerHeroes::ProgressBar;
  using Status = Modules::QX::PlayerTalents::UI::TalentButtonStatus;
  struct Case {
    int level;
    std::vector<Status> expected;  // a track of four icons
  };
  const Status N = Status::NotAvailable, A = Status::Available, O = Status::Activated;
  const std::vector<Case> cases{{0, {N, N, N, N}}, {1, {A, N, N, N}}, {3, {O, O, A, N}}, {5, {O, O, O, O}}};
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(ProgressBar::StatusOf(i, 4, c.level), c.expected[static_cast<std::size_t>(i)])
          << "level " << c.level << " icon " << i;
    }
  }
}

}  // namespace

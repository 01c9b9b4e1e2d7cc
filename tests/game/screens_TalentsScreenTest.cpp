// The talents screen on the shipped content, through the pointer: opened from the lobby panel,
// the main list bought in order, a rank talent only at its rank and after every main talent of
// the lower ranks, nothing without the coins; the rank bar after a round's payout.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/screens/RankProgressUI.h"
#include "game/screens/TalentIcon.h"
#include "tests/game/screens_Fixture.h"

namespace {

using namespace ScreenTests;
using Modules::QX::Data::PlayerDataSerializer;
using Status = Modules::QX::PlayerTalents::UI::TalentButtonStatus;

// Rows of the shipped tree, rank 1 at the bottom: the two main talents of rank 1, rank 1's row
// (no rank talent), the main talent of rank 2, rank 2's row with the first rank talent.
const std::string Main0 = "Tree/Content/Root/Row0";
const std::string Main1 = "Tree/Content/Root/Row1";
const std::string Rank1 = "Tree/Content/Root/Row2";
const std::string Main2 = "Tree/Content/Root/Row3";
const std::string RankTalent0 = "Tree/Content/Root/Row4";

class TalentsScreenScenario : public LobbyScreens {
 protected:
  void Open() {
    ASSERT_TRUE(Tap(PanelLayer, 0, "TalentsButton"));
    ASSERT_TRUE(Shows(MainLayer, TalentsScreen));
    ASSERT_FALSE(Shows(PanelLayer, 0));
  }
  Status StatusOf(const std::string& row) {
    Engine::Transform* found = Find(MainLayer, TalentsScreen, row);
    auto* icon = found != nullptr ? found->GetGameObject().GetComponent<Modules::QX::PlayerTalents::UI::TalentIcon>()
                                  : nullptr;
    EXPECT_NE(icon, nullptr) << row;
    return icon != nullptr ? icon->Status() : Status::NotAvailable;
  }
  bool PopupShown() { return Active(MainLayer, TalentsScreen, "Popup"); }
  // Taps the talent's back and, when its popup opens with the buy button, buys.
  bool TapTalent(const std::string& row) { return Tap(MainLayer, TalentsScreen, row + "/Back", 8); }
  bool Buy() { return Tap(MainLayer, TalentsScreen, "Popup/Buy", 12); }
  static int LastMain() { return PlayerDataSerializer::GetPlayerLastBoughtTalentIndex(); }
  static int LastRank() { return PlayerDataSerializer::GetPlayerLastBoughtRankTalentIndex(); }
};

TEST_F(TalentsScreenScenario, TheMainListIsBoughtInOrderAndTheRankTalentWaitsForItsRank) {
  StartInLobby(/*coins=*/1000);
  Open();
  EXPECT_EQ(Text(MainLayer, TalentsScreen, Rank1 + "/RankBack/Number"), "1") << "a rank without a rank talent";
  EXPECT_EQ(StatusOf(Main0), Status::Available);
  EXPECT_EQ(StatusOf(Main1), Status::NotAvailable);
  EXPECT_EQ(StatusOf(RankTalent0), Status::NotAvailable) << "rank 2 is not reached";

  ASSERT_TRUE(TapTalent(Main1));
  EXPECT_FALSE(PopupShown()) << "a talent not offered opens nothing";
  ASSERT_TRUE(TapTalent(Main0));
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(Text(MainLayer, TalentsScreen, "Popup/Buy/Price"), "100");
  ASSERT_TRUE(Buy());
  EXPECT_EQ(Coins(), 900);
  EXPECT_EQ(LastMain(), 0);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(StatusOf(Main0), Status::Activated);
  EXPECT_EQ(StatusOf(Main1), Status::Available);

  // An owned talent opens its popup without the buy button.
  ASSERT_TRUE(TapTalent(Main0));
  ASSERT_TRUE(PopupShown());
  EXPECT_FALSE(Active(MainLayer, TalentsScreen, "Popup/Buy"));
}

TEST_F(TalentsScreenScenario, ARankTalentWaitsForEveryMainTalentOfTheLowerRanks) {
  PlayerDataSerializer::SavePlayerLastBoughtTalentIndex(1);
  StartInLobby(/*coins=*/950, /*rankExp=*/100);  // rank 2
  Open();
  EXPECT_EQ(StatusOf(Main0), Status::Activated) << "owned from the store";
  EXPECT_EQ(StatusOf(Main1), Status::Activated);
  EXPECT_EQ(StatusOf(Main2), Status::Available);
  EXPECT_EQ(StatusOf(RankTalent0), Status::NotAvailable) << "the main talent of rank 2 comes first";
  ASSERT_TRUE(TapTalent(RankTalent0));
  EXPECT_FALSE(PopupShown());

  ASSERT_TRUE(TapTalent(Main2));
  ASSERT_TRUE(Buy());
  EXPECT_EQ(Coins(), 600);
  EXPECT_EQ(LastMain(), 2);
  EXPECT_EQ(StatusOf(RankTalent0), Status::Available);

  ASSERT_TRUE(TapTalent(RankTalent0));
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(Text(MainLayer, TalentsScreen, "Popup/Buy/Price"), "300");
  ASSERT_TRUE(Buy());
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(LastRank(), 0);
  EXPECT_EQ(StatusOf(RankTalent0), Status::Activated);
  EXPECT_EQ(StatusOf(Main2), Status::Activated);
}

TEST_F(TalentsScreenScenario, TooFewCoinsBuyNothing) {
  StartInLobby(/*coins=*/99);
  Open();
  ASSERT_EQ(StatusOf(Main0), Status::Available) << "offered, with the arrow that tells it costs too much";
  ASSERT_TRUE(TapTalent(Main0));
  ASSERT_TRUE(PopupShown());
  ASSERT_TRUE(Buy());
  EXPECT_EQ(Coins(), 99);
  EXPECT_EQ(LastMain(), -1);
  EXPECT_EQ(StatusOf(Main0), Status::Available);
}

TEST_F(TalentsScreenScenario, TheRankBarShowsTheWayToTheNextRank) {
  StartInLobby(/*coins=*/0, /*rankExp=*/175);  // rank 2: 100 .. 250
  Open();
  Step(20);
  auto* bar = Find(MainLayer, TalentsScreen, "Rank/Bar")->GetGameObject().GetComponent<Engine::UI::Slider>();
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->GetValue(), 0.5f, 1e-4f);
  EXPECT_EQ(Text(MainLayer, TalentsScreen, "Rank/Bar/Exp"), "175 / 250");
  EXPECT_EQ(Text(MainLayer, TalentsScreen, "Rank/Number/Label"), "2");
}

TEST_F(TalentsScreenScenario, TheRankBarStandsFullAtTheTopRank) {
  StartInLobby(/*coins=*/0, /*rankExp=*/100000);
  Open();
  Step(20);
  auto* bar = Find(MainLayer, TalentsScreen, "Rank/Bar")->GetGameObject().GetComponent<Engine::UI::Slider>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
  EXPECT_EQ(Text(MainLayer, TalentsScreen, "Rank/Bar/Exp"), "Max Rank");
  EXPECT_EQ(Text(MainLayer, TalentsScreen, "Rank/Number/Label"), "20");
}

// A content without rank talents: every rank row stands empty with its number, and buying the
// main list still refreshes the tree.
TEST_F(TalentsScreenScenario, NoRankTalentsLeavesEveryRankRowEmpty) {
  StartInLobby(/*coins=*/1000);
  auto* heroes = ScenarioConfigs::Find<Modules::QX::Data::PlayerHeroesConfig>();
  ASSERT_NE(heroes, nullptr);
  heroes->RankTalents.Upgrades.clear();
  Open();
  EXPECT_EQ(Text(MainLayer, TalentsScreen, Rank1 + "/RankBack/Number"), "1");
  EXPECT_EQ(Text(MainLayer, TalentsScreen, "Tree/Content/Root/Row4/RankBack/Number"), "2");
  EXPECT_FALSE(Active(MainLayer, TalentsScreen, "Tree/Content/Root/Row4/Back"));
  ASSERT_TRUE(TapTalent(Main0));
  ASSERT_TRUE(Buy());
  EXPECT_EQ(LastMain(), 0);
  EXPECT_EQ(StatusOf(Main1), Status::Available);
}

// The bar's share, and the top rank where no next threshold exists.
TEST(RankBar, ShareOfTheWay) {
  using Modules::QX::PlayerTalents::UI::RankProgressUI;
  EXPECT_FLOAT_EQ(RankProgressUI::Share(0, 0, 100), 0.0f);
  EXPECT_FLOAT_EQ(RankProgressUI::Share(175, 100, 250), 0.5f);
  EXPECT_FLOAT_EQ(RankProgressUI::Share(5000, 3250, 0), 1.0f) << "full at the top, not 0 / 0";
  EXPECT_FLOAT_EQ(RankProgressUI::Share(0, 0, 0), 1.0f);
}

}  // namespace

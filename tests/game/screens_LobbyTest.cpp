// The lobby's way to the hero and talents screens on the shipped content: the talent button's
// badge tells that a talent can be bought and goes once the screen is seen; a round's payout
// refreshes the talents screen and its rank bar even while they are not shown.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/game/screens_Fixture.h"

namespace {

using namespace ScreenTests;

class LobbyScenario : public LobbyScreens {
 protected:
  bool BadgeShown() {
    Engine::Transform* badge = Find(PanelLayer, 0, "TalentsButton/Badge");
    auto* image = badge != nullptr ? badge->GetGameObject().GetComponent<Engine::UI::Image>() : nullptr;
    return image != nullptr && image->IsEnabled() && badge->GetGameObject().IsActiveInHierarchy();
  }
  std::string Arrow(const std::string& row) {
    Engine::Transform* arrow = Find(MainLayer, TalentsScreen, "Tree/Content/Root/" + row + "/Back/Arrow");
    auto* image = arrow != nullptr ? arrow->GetGameObject().GetComponent<Engine::UI::Image>() : nullptr;
    return image != nullptr ? image->GetSprite() : "<none>";
  }
};

TEST_F(LobbyScenario, TheBadgeTellsOfAnAffordableTalentUntilTheScreenIsSeen) {
  StartInLobby(/*coins=*/100);
  EXPECT_TRUE(BadgeShown()) << "the first talent costs 100";
  ASSERT_TRUE(Tap(PanelLayer, 0, "TalentsButton"));
  ASSERT_TRUE(Tap(MainLayer, TalentsScreen, "Back"));
  ASSERT_TRUE(Shows(PanelLayer, 0));
  ASSERT_TRUE(Shows(MainLayer, 0)) << "back in the lobby";
  EXPECT_FALSE(BadgeShown());
}

TEST_F(LobbyScenario, NoBadgeWithoutTheCoins) {
  StartInLobby(/*coins=*/99);
  EXPECT_FALSE(BadgeShown());
}

TEST_F(LobbyScenario, APayoutRefreshesTheTalentsAndTheRankBar) {
  StartInLobby(/*coins=*/0, /*rankExp=*/120, /*wave=*/4);
  ASSERT_TRUE(Tap(PanelLayer, 0, "TalentsButton"));
  EXPECT_EQ(Text(MainLayer, TalentsScreen, "Rank/Bar/Exp"), "120 / 250");
  EXPECT_EQ(Arrow("Row0"), "arrow_grey") << "offered, but 0 coins";
  ASSERT_TRUE(Tap(MainLayer, TalentsScreen, "Back"));
  ASSERT_TRUE(TapToStart());
  for (int level = 4; level <= 6; ++level) {
    ASSERT_TRUE(RunUntilPlay()) << "level " << level;
    ASSERT_TRUE(RunUntilWon());
    ASSERT_TRUE(TakePlainMoney());
  }
  // Level 7 is a checkpoint: its results pay the three rounds, 150 rank experience with them.
  ASSERT_TRUE(RunUntil([this] { return Shows(MainLayer, RoundTests::RoundCompletedScreen); }, 2 * 60));
  Step(20);
  EXPECT_FALSE(Shows(MainLayer, TalentsScreen));
  EXPECT_EQ(Text(MainLayer, TalentsScreen, "Rank/Bar/Exp"), "270 / 450");
  EXPECT_EQ(Text(MainLayer, TalentsScreen, "Rank/Number/Label"), "3");
  auto* bar = Find(MainLayer, TalentsScreen, "Rank/Bar")->GetGameObject().GetComponent<Engine::UI::Slider>();
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->GetValue(), 0.1f, 1e-4f);
  EXPECT_EQ(Arrow("Row0"), "arrow_green") << "the coins paid cover the first talent";
}

}  // namespace

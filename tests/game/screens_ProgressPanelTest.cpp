// The lobby's world progress panel: the parts lit for the level reached, whatever the number of
// parts, and the shipped panel at a level of a reached world and at a world not reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/ProgressPanelUI.h"
#include "tests/game/screens_Fixture.h"

namespace {

using namespace ScreenTests;
using Modules::QX::Screens::ProgressPanelUI;

TEST(ProgressPanelParts, LightWholePartsOfFifteenLevelsNeverPastTheRow) {
  struct Case {
    int Reached, Parts, Whole;
  };
  const std::vector<Case> cases = {
      {7, 3, 1},    // five levels a part
      {0, 3, 0},    // not reached
      {15, 3, 3},
      {15, 4, 4},   // three levels a part: level 15 would light a fifth part of four
      {14, 5, 4},
      {5, 16, 0},   // more parts than levels: none whole
      {3, 0, 0},    // no parts
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProgressPanelUI::WholeParts(c.Reached, c.Parts), c.Whole) << c.Reached << " of " << c.Parts << " parts";
}

class ShippedProgressPanel : public LobbyScreens {
 protected:
  bool Lit(int part, int mark) {
    return Active(PanelLayer, 0, "Progress/Marks/Part" + std::to_string(part) + "/Mark" + std::to_string(mark) + "/Active");
  }
  int LitMarks() {
    int lit = 0;
    for (int part = 0; part < 3; ++part)
      for (int mark = 0; mark < 5; ++mark) lit += Lit(part, mark) ? 1 : 0;
    return lit;
  }
};

TEST_F(ShippedProgressPanel, ShowsTheLevelReachedAndLocksAWorldNotReached) {
  StartInLobby(/*coins=*/0, /*rankExp=*/0, /*wave=*/7);
  EXPECT_EQ(Text(PanelLayer, 0, "Progress/Wave"), "Wave 7 / 15");
  for (int mark = 0; mark < 5; ++mark) EXPECT_TRUE(Lit(0, mark)) << "the first part stands whole, mark " << mark;
  EXPECT_EQ(LitMarks(), 5);

  ASSERT_TRUE(Tap(PanelLayer, 0, "RightArrow"));
  EXPECT_EQ(Text(PanelLayer, 0, "Progress/Wave"), "Locked");
  EXPECT_EQ(LitMarks(), 0);
  ASSERT_TRUE(Tap(PanelLayer, 0, "LeftArrow"));
  EXPECT_EQ(Text(PanelLayer, 0, "Progress/Wave"), "Wave 7 / 15");
  EXPECT_EQ(LitMarks(), 5);
}

}  // namespace

// The small scripts the shipped screens bind to their show events: the HUD's level bar widens
// with the level in the world, the tap-to-start greets a world's first level, the lobby's tip
// changes once the player is past the first levels, and the play screen's drag hand shows on
// the first round of a session only.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/screens/tutorial/TutorialHand.h"
#include "tests/game/screens_Fixture.h"

namespace {

using namespace ScreenTests;

constexpr int PlayScreen = 1;  // MainLayer
constexpr int TapScreen = 0;   // MainLayer

class ShippedSceneScripts : public LobbyScreens {
 protected:
  void Play(int wave) {
    StartInLobby(/*coins=*/0, /*rankExp=*/0, wave);
    ASSERT_TRUE(TapToStart());
    ASSERT_TRUE(RunUntilPlay());
    ASSERT_TRUE(RunUntil([this] { return Shows(MainLayer, PlayScreen); }, 5));
    Step();
  }
  float LevelBarWidth() {
    Engine::Transform* fill = Find(MainLayer, PlayScreen, "LevelBar/Fill");
    auto* rect = fill != nullptr ? fill->GetGameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
    EXPECT_NE(rect, nullptr);
    return rect != nullptr ? rect->GetSizeDelta().x : -1.0f;
  }
  // The hand's own switch, which its script drives: the play screen around it hides at the
  // round's end whatever the hand does.
  bool HandShown() {
    Engine::Transform* hand = Find(MainLayer, PlayScreen, "MoveHand/Hand");
    return hand != nullptr && hand->GetGameObject().IsActiveSelf();
  }
};

struct LevelCase {
  int Wave;
  float Width;
};

class LevelBar : public ShippedSceneScripts, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelBar, WidensWithTheLevelInTheWorld) {
  Play(GetParam().Wave);
  EXPECT_FLOAT_EQ(LevelBarWidth(), GetParam().Width);
  Engine::Transform* fill = Find(MainLayer, PlayScreen, "LevelBar/Fill");
  ASSERT_NE(fill, nullptr);
  EXPECT_FLOAT_EQ(fill->GetGameObject().GetComponent<Engine::UI::RectTransform>()->GetSizeDelta().y, 74.0f);
}

// A session starts at the last checkpoint reached, so the cases are checkpoint levels.
// The first level has its own width; later ones grow from the base by one step per level.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelBar, ::testing::Values(LevelCase{1, 30.0f}, LevelCase{7, 210.0f}, LevelCase{13, 390.0f}));

class TapToStartTitle : public ShippedSceneScripts, public ::testing::WithParamInterface<int> {};

TEST_P(TapToStartTitle, GreetsOnlyAWorldsFirstLevel) {
  StartInLobby(/*coins=*/0, /*rankExp=*/0, GetParam());
  EXPECT_EQ(Text(MainLayer, TapScreen, "Title"), GetParam() == 1 ? "Tap to start your journey" : "Tap to start");
}

INSTANTIATE_TEST_SUITE_P(Shipped, TapToStartTitle, ::testing::Values(1, 4));

// The tip's threshold is the stored level index 3, the world's fourth level (a checkpoint).
class LobbyTip : public ShippedSceneScripts, public ::testing::WithParamInterface<int> {};

TEST_P(LobbyTip, ChangesFromTheFourthLevelOn) {
  StartInLobby(/*coins=*/0, /*rankExp=*/0, GetParam());
  const bool newcomer = GetParam() < 4;
  EXPECT_EQ(Active(PanelLayer, 0, "Tips/Newcomer"), newcomer);
  EXPECT_EQ(Active(PanelLayer, 0, "Tips/Veteran"), !newcomer);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LobbyTip, ::testing::Values(1, 4));

TEST_F(ShippedSceneScripts, TheDragHandShowsOnTheFirstRoundForItsLoopsAndNeverAgain) {
  Play(/*wave=*/1);
  ASSERT_TRUE(HandShown());
  EXPECT_TRUE(Active(MainLayer, PlayScreen, "MoveHand/Hand"));
  // Three loops of 1.2 s on real time.
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] { return ++frames, !HandShown(); }, 5 * 60));
  EXPECT_NEAR(frames, 216, 6);

  ASSERT_TRUE(RunUntilWon());
  ASSERT_TRUE(TakePlainMoney());
  ASSERT_TRUE(RunUntilPlay());
  ASSERT_TRUE(RunUntil([this] { return Shows(MainLayer, PlayScreen); }, 5));
  Step(3);
  EXPECT_FALSE(HandShown()) << "the second round's play screen only puts the hand away";
}

TEST_F(ShippedSceneScripts, ASecondShowingPutsTheHandAwayWhileItsLoopsStillRun) {
  Play(/*wave=*/1);
  ASSERT_TRUE(HandShown());
  Engine::Transform* hand = Find(MainLayer, PlayScreen, "MoveHand");
  ASSERT_NE(hand, nullptr);
  hand->GetGameObject().GetComponent<Modules::QX::Tutorial::TutorialHand>()->Show();
  EXPECT_FALSE(HandShown());
  Step(5 * 60);
  EXPECT_FALSE(HandShown()) << "the first showing's timer only hides";
}

}  // namespace

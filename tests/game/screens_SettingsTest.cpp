// The shipped settings screen, driven through the pointer as a player drives it: opening it in
// play hides the HUD and pauses 0.7 s later, closing it resumes, the home button leaves the round
// for the lobby after its confirmation (putting away an upgrade choice that opens as it leaves), and the
// switches store their settings. From the lobby it neither hides nor pauses, and offers no way
// home.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "framework/vibro/VibroSettings.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/flow/Components.h"
#include "game/screens/ScreenRequests.h"
#include "tests/game/screens_settings_Fixture.h"

namespace ScreenTests {
namespace {

using Modules::PlayerLevel::ProgressionInfo;
using Modules::QX::Data::PlayerDataSerializer;
namespace Flow = Modules::QX::Flow;
namespace States = Modules::States;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

constexpr int PauseFrames = 42;  // 0.7 s at 60 frames a second
constexpr int PopupFrames = 20;  // its 0.3 s tween, and a frame of slack
// This is the layer's index for Shows. The request in the upgrade choice test spells out the
// namespace of the same name, which holds the screen ids.
constexpr int BonusLayer = 1;

// Level 5 is used because it is not a checkpoint: leaving it must bring the player back to level
// 4, so the tests can tell a return to the checkpoint from staying on the level.
class SettingsScreen : public SettingsScenario {
 protected:
  // Play of level 5 of world 1, reached by winning the checkpoint level 4.
  void PlayLevelFiveAfterTheCheckpoint() {
    StartInLobby(0, 0, 4);
    ASSERT_TRUE(Tap(PanelLayer, 0, "StartButton"));
    ASSERT_TRUE(RunUntilPlay(10));
    ASSERT_TRUE(RunUntilWon());
    ASSERT_TRUE(TakePlainMoney());
    ASSERT_TRUE(RunUntilPlay());
    ASSERT_EQ(ProgressionInfo::GetWave(), 5);
    Step(2);  // the HUD settles
  }
  // Either sign counts as a pause, so expecting false demands both normal time and no tag, while
  // expecting true is met by one of them. That is why the first test also checks the time scale on
  // its own.
  bool Paused() { return Engine::Time::TimeScale() == 0.0f || Count<Flow::PlayerPausedTag>() > 0; }
  bool SettingsShown() { return Shows(SettingsLayer, 0); }
};

TEST_F(SettingsScreen, InPlayItHidesTheHudPausesAfterItsShowAndClosingResumes) {
  PlayLevelFiveAfterTheCheckpoint();
  ASSERT_TRUE(Tap(MainLayer, GamePlayScreen, "SettingsButton", 0));
  ASSERT_TRUE(RunUntil([this] { return SettingsShown(); }, 3));
  EXPECT_FALSE(Shows(MainLayer, GamePlayScreen)) << "the HUD hides";
  EXPECT_TRUE(Active(SettingsLayer, 0, "HomeButton"));
  EXPECT_TRUE(Active(SettingsLayer, 0, "KnownUpgrades"));

  // Counted from the frame the screen was seen, play must still run after 36 frames and stand
  // paused after 42, so the pause has to land within those last six.
  Step(PauseFrames - 6);
  EXPECT_FALSE(Paused()) << "the show plays before the pause";
  Step(6);
  EXPECT_TRUE(Paused());
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

  ASSERT_TRUE(Tap(SettingsLayer, 0, "CloseButton", 0));
  ASSERT_TRUE(RunUntil([this] { return !SettingsShown(); }, 3));
  Step();
  EXPECT_TRUE(Shows(MainLayer, GamePlayScreen)) << "the HUD is back";
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(In<States::GamePlayState>());
}

TEST_F(SettingsScreen, ClosingBeforeThePauseFiresLeavesPlayRunning) {
  PlayLevelFiveAfterTheCheckpoint();
  ASSERT_TRUE(Tap(MainLayer, GamePlayScreen, "SettingsButton", 0));
  ASSERT_TRUE(RunUntil([this] { return SettingsShown(); }, 3));
  // 18 frames are well short of the 42 the pause needs, so it is still pending when the screen
  // closes. The 42 frames stepped after the close then carry the test past the moment it would
  // have fired.
  Step(18);  // 0.3 s
  ASSERT_TRUE(Tap(SettingsLayer, 0, "CloseButton", 0));
  Step(PauseFrames);
  EXPECT_FALSE(SettingsShown());
  EXPECT_FALSE(Paused()) << "the pending pause was dropped";
}

TEST_F(SettingsScreen, ARoundThatEndsBeforeThePauseIsNotPausedBehindTheRoulette) {
  PlayLevelFiveAfterTheCheckpoint();
  // The empty level ends 1.5 s after play starts: open the settings 0.3 s before.
  Step(60);
  // Guards the timing: the settings must open while the round is still in play, otherwise no pause
  // would be pending when the round ends.
  ASSERT_TRUE(In<States::GamePlayState>());
  ASSERT_TRUE(Tap(MainLayer, GamePlayScreen, "SettingsButton", 0));
  ASSERT_TRUE(RunUntil([this] { return SettingsShown(); }, 3));
  ASSERT_TRUE(RunUntilWon());
  // A full pause delay is stepped after the win, so a timer that outlived the round would have
  // fired by the check below.
  Step(PauseFrames);
  EXPECT_FALSE(Paused()) << "the round ended while the pause was pending";
  // The settings still lie over the roulette and have to go first. Taking the money then proves
  // that time runs, as a paused game would leave the roulette standing.
  ASSERT_TRUE(Tap(SettingsLayer, 0, "CloseButton", 0));
  EXPECT_TRUE(TakePlainMoney()) << "the roulette runs on";
}

TEST_F(SettingsScreen, HomeAndConfirmLeaveTheRoundForTheCheckpointsLobbyAtFullSpeed) {
  PlayLevelFiveAfterTheCheckpoint();
  ASSERT_TRUE(Tap(MainLayer, GamePlayScreen, "SettingsButton", 0));
  // The three extra frames allow for the screen's opening, the same allowance the other tests give
  // their wait for it.
  Step(PauseFrames + 3);
  ASSERT_TRUE(Paused());

  ASSERT_TRUE(Tap(SettingsLayer, 0, "HomeButton", 0));
  Step(PopupFrames);  // the popup grows in while play stands paused
  ASSERT_TRUE(Active(SettingsLayer, 0, "HomePopup"));
  // Declining is tried first, on the same pause, so the later confirmation also shows that the
  // popup can be opened a second time.
  ASSERT_TRUE(Tap(SettingsLayer, 0, "HomePopup/Decline"));
  Step(PopupFrames);
  EXPECT_FALSE(Active(SettingsLayer, 0, "HomePopup")) << "declining only closes the popup";
  EXPECT_FALSE(Active(SettingsLayer, 0, "HomeFade"));
  EXPECT_TRUE(In<States::GamePlayState>());

  ASSERT_TRUE(Tap(SettingsLayer, 0, "HomeButton", 0));
  Step(PopupFrames);
  // Tags from the lobby the session started in may still exist, so the count is taken before the
  // confirmation and the wait looks for a rise, not merely for a nonzero count.
  const int lobbies = Count<Flow::ShownTTSTag>();
  ASSERT_TRUE(Tap(SettingsLayer, 0, "HomePopup/Confirm", 0));
  ASSERT_TRUE(RunUntil([&] { return Count<Flow::ShownTTSTag>() > lobbies; }, RoundTests::FramesToFirstLevel)) << "the lobby opens";
  EXPECT_FALSE(SettingsShown());
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(Count<Flow::PlayerPausedTag>(), 0);
  EXPECT_EQ(ProgressionInfo::GetWave(), 4) << "back at the checkpoint";
  // The stored level index counts from zero while GetWave counts from one, so level 4 is stored as
  // 3.
  EXPECT_EQ(PlayerPrefs::GetInt("zd_current_level", -1), 3);
  EXPECT_TRUE(SdkCalls("analytics_progression_failed").empty()) << "leaving is no loss";
}

TEST_F(SettingsScreen, LeavingBeforeThePauseFiresOpensTheLobbyAtFullSpeed) {
  PlayLevelFiveAfterTheCheckpoint();
  ASSERT_TRUE(Tap(MainLayer, GamePlayScreen, "SettingsButton", 0));
  ASSERT_TRUE(RunUntil([this] { return SettingsShown(); }, 3));
  ASSERT_TRUE(Tap(SettingsLayer, 0, "HomeButton", 0));
  Step(PopupFrames);
  ASSERT_TRUE(Tap(SettingsLayer, 0, "HomePopup/Confirm", 0));
  // Makes sure the case is the intended one: the popup took 20 of the 42 frames, so the round is
  // left with the pause still pending. The steps after the lobby opens outlast that delay.
  ASSERT_FALSE(In<States::GamePlayState>()) << "left within the 0.7 s";
  ASSERT_TRUE(RunUntilLobby());
  Step(PauseFrames);
  EXPECT_FALSE(Paused()) << "the pending pause went with the round";
  EXPECT_EQ(ProgressionInfo::GetWave(), 4);
}

TEST_F(SettingsScreen, AnUpgradeChoiceThatOpensAsTheRoundIsLeftDoesNotFollowIntoTheLobby) {
  PlayLevelFiveAfterTheCheckpoint();
  ASSERT_TRUE(Tap(MainLayer, GamePlayScreen, "SettingsButton", 0));
  ASSERT_TRUE(RunUntil([this] { return SettingsShown(); }, 3));
  ASSERT_TRUE(Tap(SettingsLayer, 0, "HomeButton", 0));
  Step(PopupFrames);
  // The finger goes down on the confirmation; before it lifts, a kill levels the hero up, so the
  // choice is asked for in the very frame that leaves the round.
  Engine::Transform* confirm = Find(SettingsLayer, 0, "HomePopup/Confirm");
  ASSERT_NE(confirm, nullptr);
  // The pointer is driven directly instead of through the Tap helper, because the screen request
  // has to be slipped in between the step that presses and the step that releases.
  _finger.Tap(confirm->GetGameObject().GetComponent<Engine::UI::RectTransform>()->GetWorldRect().Center());
  Step();
  Modules::QX::Screens::RequestScreen(World(), Modules::QX::Screens::Layers::BonusLayer,
                                      Modules::QX::Screens::BonusLayer::PlayerBonuses);
  Step();
  ASSERT_FALSE(In<States::GamePlayState>()) << "the round was left";
  ASSERT_TRUE(RunUntilLobby());
  Step(2);
  EXPECT_FALSE(Shows(BonusLayer, 0)) << "the lobby shows no upgrade choice";
  // Opening another screen and looking again catches a choice that was only held back while the
  // lobby panel was up.
  ASSERT_TRUE(Tap(PanelLayer, 0, "TalentsButton"));
  EXPECT_TRUE(Shows(MainLayer, TalentsScreen));
  EXPECT_FALSE(Shows(BonusLayer, 0));
}

TEST_F(SettingsScreen, FromTheLobbyItNeitherHidesNorPausesAndOffersNoWayHome) {
  StartInLobby(0);
  ASSERT_TRUE(Tap(PanelLayer, 0, "SettingsButton", 0));
  ASSERT_TRUE(RunUntil([this] { return SettingsShown(); }, 3));
  // As long a wait as the one that ends in a pause during play, so the check below is not simply
  // made too early.
  Step(PauseFrames + 3);
  EXPECT_TRUE(Shows(MainLayer, TTSScreen)) << "the lobby stays under the screen";
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(Active(SettingsLayer, 0, "HomeButton"));
  EXPECT_FALSE(Active(SettingsLayer, 0, "KnownUpgrades"));
  ASSERT_TRUE(Tap(SettingsLayer, 0, "CloseButton", 0));
  ASSERT_TRUE(RunUntil([this] { return !SettingsShown(); }, 3));
  EXPECT_TRUE(Shows(MainLayer, TTSScreen));
}

TEST_F(SettingsScreen, TheSwitchesFlipAndStoreTheirSettingsAndAPressBackRestoresThem) {
  StartInLobby(0);
  ASSERT_TRUE(Tap(PanelLayer, 0, "SettingsButton", 0));
  ASSERT_TRUE(RunUntil([this] { return SettingsShown(); }, 3));
  Step(2);

  const struct {
    const char* Switch;
    const char* Key;
  } switches[] = {{"SoundSwitch", "zd_qx_sound_enabled"}, {"VibroSwitch", "vibro_enabled"}};
  for (const auto& s : switches) {
    const std::string path = s.Switch;
    // The starting value is read, not assumed, and the checks are written against it. With 1
    // stored, On shows and Off is hidden; the first press stores 0 and hides On, and the second
    // brings back 1 and On.
    const int before = PlayerPrefs::GetInt(s.Key, 1);  // both read a missing value as on
    ASSERT_TRUE(before == 0 || before == 1) << s.Key;
    EXPECT_EQ(Active(SettingsLayer, 0, path + "/On"), before == 1);
    EXPECT_NE(Active(SettingsLayer, 0, path + "/Off"), before == 1);

    ASSERT_TRUE(PressWidget(SettingsLayer, 0, path));
    // The fallback of -1 is neither setting, so a key that was never written fails here instead of
    // passing for a switch that is on.
    EXPECT_EQ(PlayerPrefs::GetInt(s.Key, -1), 1 - before) << s.Key;
    EXPECT_EQ(Active(SettingsLayer, 0, path + "/On"), before == 0);
    EXPECT_NE(OnDisk()->GetInt(s.Key, -1), before) << s.Key << " is saved";

    ASSERT_TRUE(PressWidget(SettingsLayer, 0, path));
    EXPECT_EQ(PlayerPrefs::GetInt(s.Key, -1), before) << s.Key;
    EXPECT_EQ(Active(SettingsLayer, 0, path + "/On"), before == 1);
  }
  // The vibration setting also lives in a static flag, which must agree with the stored value
  // after the presses.
  EXPECT_EQ(Modules::Vibro::VibroSettings::VibroEnabled, PlayerPrefs::GetInt("vibro_enabled", -1) == 1);
}

}  // namespace
}  // namespace ScreenTests

// The end of a round through the real game scene and the SDK stand-in: the roulette pays the
// level's money plain or, after a watched video, times the sector under the needle; the coins
// fill the round-reward wallet; a non-checkpoint level goes on at once, a checkpoint opens the
// results screen, which pays the round wallet, the diamonds and the rank experience out. A round
// pays once, whichever of its two buttons is taken first.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "framework/states/Components.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/hero/Components.h"
#include "game/rewarded/MoneyMultiplierUI.h"
#include "tests/game/flow_round_Support.h"

namespace {

using namespace RoundTests;
using namespace Modules::States;
using Modules::QX::Data::PlayerDataSerializer;
using Modules::QX::Rewarded::MoneyMultiplierUI;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

constexpr const char* kPlacement = "roulette_money";

int Wallet(int index) { return PlayerPrefs::GetInt("c_wallet_" + std::to_string(index), 0); }

class RewardScenario : public RoundScenario {
 protected:
  // Plays checkpoint level `wave` of world 1 from the lobby (a later start; a start falls back
  // to the last checkpoint, so only checkpoints can be started from).
  void PlayFrom(int wave) {
    PlayerPrefs::SetInt(Modules::QX::Flow::OnNextLevelEnter::SAVE_KEY, 1);
    PrepareProgress(1, wave);
    PlayerDataSerializer::Load();
    PlayerDataSerializer::Save();
    Start();
    ASSERT_TRUE(RunUntilLobby());
    ASSERT_TRUE(TapToStart());
    ASSERT_TRUE(RunUntilPlay());
    ASSERT_EQ(ProgressionInfo::GetWave(), wave) << "the level played";
  }
  // Wins the level being played and takes the roulette's plain money.
  void WinPlain() {
    ASSERT_TRUE(RunUntilWon());
    ASSERT_TRUE(TakePlainMoney());
  }
  MoneyMultiplierUI* Roulette() {
    Modules::UICore::ECSUIScreen* screen = Screen(TapLayer, RouletteScreen);
    return screen != nullptr ? screen->GetGameObject()->GetComponent<MoneyMultiplierUI>() : nullptr;
  }
  // The roulette shows with its round's money.
  bool RunUntilRouletteTurns() {
    return RunUntil([this] { return Roulette() != nullptr && Roulette()->MiniGameStarted(); }, 10);
  }
  // Turns the wheel so that the sector at `angle` (degrees) lies under the needle.
  void TurnWheelTo(float angle) {
    Engine::Transform* wheel = Screen(TapLayer, RouletteScreen)->GetGameObject()->GetTransform().Find("Wheel");
    ASSERT_NE(wheel, nullptr);
    wheel->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, angle));
  }
  std::string ResultText(int screen, const std::string& name) {
    Engine::Transform* row = Screen(TapLayer, screen)->GetGameObject()->GetTransform().Find(name);
    return row != nullptr ? row->GetGameObject().GetComponent<Engine::UI::Label>()->GetText() : "";
  }
};

// The stand-in answers a video at its next update, so a plain tap in the same frame comes first.
TEST_F(RewardScenario, APlainTapWhileAVideoIsAnsweredPaysTheRoundOnce) {
  PlayFrom(4);  // WinMoney 145; level 5 is no checkpoint
  ASSERT_TRUE(RunUntilWon());
  ASSERT_TRUE(RunUntil([this] { return ButtonShown(TapLayer, RouletteScreen, PlainMoneyButton); }, FramesToPlainMoney));
  const auto levelStarts = [this] {
    int count = 0;
    for (const auto& entry : Session().SdkLog().Entries()) count += entry.value("facade", "") == "interstitial";
    return count;
  };
  const int startsBefore = levelStarts();
  ASSERT_TRUE(Press(TapLayer, RouletteScreen, VideoButton));
  ASSERT_TRUE(Press(TapLayer, RouletteScreen, PlainMoneyButton));
  ASSERT_TRUE(RunUntilIn<NextLevelState>(3 * 60));
  Step(60);  // time for a second flight and a second next step, were there any

  EXPECT_EQ(Wallet(1), 145) << "the plain money, and the reward that came after it pays nothing";
  EXPECT_EQ(levelStarts() - startsBefore, 1) << "one next level";
}

class RouletteOutcome : public RewardScenario, public ::testing::WithParamInterface<std::string> {
 protected:
  RouletteOutcome() { _rewardedVideos = GetParam(); }
};

TEST_P(RouletteOutcome, AWonLevelPaysItsMoneyPlainOrTimesTheSectorAndGoesOnAtOnce) {
  const bool watched = GetParam() == "rewarded";
  PlayFrom(4);  // WinMoney 145; level 5 is no checkpoint
  ASSERT_TRUE(RunUntilWon());
  ASSERT_TRUE(RunUntilRouletteTurns());
  EXPECT_EQ(Roulette()->Money(), 145);
  EXPECT_FALSE(ButtonShown(TapLayer, RouletteScreen, PlainMoneyButton)) << "the plain button waits";

  TurnWheelTo(130.0f);  // (130 + 15) / 60: RightDown, x1.5
  Step();
  ASSERT_FLOAT_EQ(Roulette()->MoneyMultiplier(), 1.5f);
  ASSERT_TRUE(Press(TapLayer, RouletteScreen, VideoButton));
  EXPECT_EQ(Roulette()->DeltaTimeMultiplier(), 0.0f) << "the wheel holds while the video is asked for";
  Step(2);  // the stand-in answers at its next update

  int paid = 145;
  if (watched) {
    EXPECT_FALSE(Roulette()->MiniGameStarted()) << "paid: the wheel stops";
    paid = 218;  // 1.5 x 145 = 217.5, halves to even
  } else {
    EXPECT_EQ(Roulette()->DeltaTimeMultiplier(), 1.0f) << "no reward: the wheel turns on";
    EXPECT_TRUE(Roulette()->MiniGameStarted());
    ASSERT_TRUE(TakePlainMoney());
  }
  const int tapped = Session().Frames();
  ASSERT_TRUE(RunUntilIn<NextLevelState>(3 * 60));
  // One coin slot (0.1 s) and one second of real time after the tap.
  EXPECT_NEAR((Session().Frames() - tapped) / 60.0, 1.1, 3.0 / 60.0);
  EXPECT_EQ(Wallet(1), paid);
  EXPECT_EQ(Wallet(0), 0) << "the round's money waits for the results screen";
  ASSERT_TRUE(RunUntilPlay());
  EXPECT_EQ(ProgressionInfo::GetWave(), 5);
  EXPECT_FALSE(Shows(TapLayer, RoundCompletedScreen));

  // The click is reported before the video is asked for, whatever the video does.
  const auto& log = Session().SdkLog().Entries();
  int clicked = -1;
  int shown = -1;
  for (int i = 0; i < static_cast<int>(log.size()); ++i) {
    const auto& entry = log[static_cast<std::size_t>(i)];
    if (entry.value("api", "") == "analytics_custom" && entry.value("name", "") == std::string("reward_clicked_") + kPlacement)
      clicked = i;
    if (entry.value("api", "") == "rewarded_show" && entry.value("placement", "") == kPlacement) shown = i;
  }
  ASSERT_GE(clicked, 0);
  ASSERT_GE(shown, 0);
  EXPECT_LT(clicked, shown);
}

INSTANTIATE_TEST_SUITE_P(Sdk, RouletteOutcome, ::testing::Values("no_video", "rewarded", "failed"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

TEST_F(RewardScenario, ACheckpointOpensTheResultsWhichPayTheRoundsSinceTheLastPayout) {
  PlayerDataSerializer::SavePlayerRankExp(100);
  PlayFrom(4);
  WinPlain();  // level 4: 145 coins, 13 diamonds, 45 rank experience
  ASSERT_TRUE(RunUntilPlay());
  WinPlain();  // level 5: 160, 14, 50
  ASSERT_TRUE(RunUntilPlay());
  WinPlain();  // level 6: 175, 15, 55; level 7 is a checkpoint
  ASSERT_TRUE(RunUntil([this] { return Shows(TapLayer, RoundCompletedScreen); }, 2 * 60));
  Step();

  EXPECT_EQ(Wallet(0), 480);
  EXPECT_EQ(Wallet(1), 0);
  EXPECT_EQ(Wallet(3), 42);
  EXPECT_EQ(PlayerDataSerializer::GetPlayerRankExp(), 250);
  {
    const auto disk = OnDisk();  // the payout bypasses the run cache: all of it is committed
    EXPECT_EQ(disk->GetInt("c_wallet_0", 0), 480);
    EXPECT_EQ(disk->GetInt("c_wallet_3", 0), 42);
    EXPECT_EQ(disk->GetInt(PlayerDataSerializer::PLAYER_RANK_EXP_SAVE_KEY, 0), 250);
  }
  EXPECT_EQ(ResultText(RoundCompletedScreen, "Money"), "+480");
  EXPECT_EQ(ResultText(RoundCompletedScreen, "Diamonds"), "+42");
  EXPECT_EQ(ResultText(RoundCompletedScreen, "Exp"), "+150");

  ASSERT_TRUE(ContinueFromResults(RoundCompletedScreen));
  ASSERT_TRUE(RunUntilLobby()) << "level 7, a checkpoint, opens the lobby";
  EXPECT_EQ(Wallet(0), 480) << "paid once";
}

struct Loss {
  int Checkpoint;  // where play starts; it is won, then the next level is lost
  int LoseMoney;   // that of the level just below the checkpoint
  int Paid;        // the won level's money and the lose money
  int RankExp;     // the won level's and the lost level's
};

class LostRound : public RewardScenario, public ::testing::WithParamInterface<Loss> {};

TEST_P(LostRound, PaysTheLoseMoneyOfTheLevelBelowTheCheckpointThenTheResults) {
  const Loss loss = GetParam();
  PlayFrom(loss.Checkpoint);
  WinPlain();
  ASSERT_TRUE(RunUntilPlay());
  Post<Modules::QX::Hero::PlayerDeadTag>();
  ASSERT_TRUE(RunUntilRouletteTurns());
  EXPECT_EQ(ProgressionInfo::GetWave(), loss.Checkpoint);
  EXPECT_EQ(Roulette()->Money(), loss.LoseMoney);
  ASSERT_TRUE(TakePlainMoney());
  ASSERT_TRUE(ContinueFromResults(RoundFailedScreen)) << "the fall-back level is a checkpoint";
  EXPECT_EQ(Wallet(0), loss.Paid);
  EXPECT_EQ(PlayerDataSerializer::GetPlayerRankExp(), loss.RankExp);
  ASSERT_TRUE(RunUntilLobby());
}

// A loss at level 5 falls back to 4 and pays level 3's lose money; a loss at level 2 falls
// back to 1 and pays level 1's.
INSTANTIATE_TEST_SUITE_P(Levels, LostRound, ::testing::Values(Loss{4, 32, 145 + 32, 45 + 9}, Loss{1, 25, 100 + 25, 30 + 6}),
                         [](const ::testing::TestParamInfo<Loss>& param) {
                           return "AfterCheckpoint" + std::to_string(param.param.Checkpoint);
                         });

}  // namespace

// A lost round and a round left for the lobby, through the real game scene: both fall back to
// the last checkpoint and read the run cache back from its save, keeping the health held at the
// end; a loss ends the round (analytics, the roulette and the checkpoint's results, then the
// lobby), leaving it does not. Either way the next try's waves start over, as on a first try.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/hero/Components.h"
#include "tests/game/flow_round_Support.h"

namespace {

using namespace RoundTests;
using namespace Modules::States;
using Modules::QX::Data::PlayerDataSerializer;
namespace Flow = Modules::QX::Flow;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

constexpr int CheckpointKeys = 3;

// Play stands in level 5 of world 1, reached from the checkpoint at level 4, whose save holds
// three keys; during level 5 the run holds nine keys and 42 health in the cache only.
class RoundEnd : public RoundScenario {
 protected:
  void PlayLevelFiveAfterTheCheckpoint() {
    PlayerPrefs::SetInt(Flow::OnNextLevelEnter::SAVE_KEY, 1);
    PrepareProgress(1, 4);
    PlayerDataSerializer::Load();
    PlayerDataSerializer::SaveKeys(CheckpointKeys);
    PlayerDataSerializer::Save();

    Start();
    ASSERT_TRUE(RunUntilLobby());
    ASSERT_TRUE(TapToStart());
    ASSERT_TRUE(RunUntilPlay());
    ASSERT_TRUE(RunUntilWon());
    ASSERT_TRUE(TakePlainMoney());
    ASSERT_TRUE(RunUntilPlay());
    ASSERT_EQ(ProgressionInfo::GetWave(), 5);

    PlayerDataSerializer::SaveKeys(9);
    PlayerDataSerializer::SaveHP(42.0f);
  }

  void ExpectBackAtTheCheckpointWithItsRunCache() {
    EXPECT_EQ(ProgressionInfo::GetWave(), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("zd_current_level", -1), 3) << "the fall-back is saved";
    EXPECT_EQ(PlayerDataSerializer::GetKeys(), CheckpointKeys) << "the cache is read back from the save";
    EXPECT_FLOAT_EQ(PlayerDataSerializer::GetHP(), 42.0f) << "the health held at the end is kept";
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PlayerDataSerializer::PLAYER_HP_SAVE_KEY, 0.0f), 42.0f);
  }
};

TEST_F(RoundEnd, ALostRoundFallsBackToTheCheckpointAndTheLobbyOpens) {
  PlayLevelFiveAfterTheCheckpoint();
  Post<Modules::QX::Hero::PlayerDeadTag>();
  Step();

  EXPECT_TRUE(In<RoundFailedState>());
  EXPECT_FALSE(In<GamePlayState>());
  EXPECT_EQ(Count<Modules::QX::Hero::PlayerDeadTag>(), 0);
  ExpectBackAtTheCheckpointWithItsRunCache();
  const auto failed = SdkCalls("analytics_progression_failed");
  ASSERT_EQ(failed.size(), 1U);
  EXPECT_EQ(failed[0]["level"], 5) << "the loss goes to the level just played";

  ASSERT_TRUE(TakePlainMoney());
  ASSERT_TRUE(ContinueFromResults(RoundFailedScreen)) << "the checkpoint's results follow the roulette";
  ASSERT_TRUE(RunUntilLobby()) << "no skip after a loss";
  EXPECT_EQ(ProgressionInfo::GetWave(), 4);
}

TEST_F(RoundEnd, LeavingFallsBackLikeALossWithoutEndingTheRound) {
  PlayLevelFiveAfterTheCheckpoint();
  Post<Flow::SetPauseSignal>().SetPause = true;  // the settings screen pauses play
  Step();
  ASSERT_EQ(Engine::Time::TimeScale(), 0.0f);

  Post<Flow::ExitGameTag>();
  Post<Flow::ExitGameTag>();
  Step();

  EXPECT_EQ(Count<Flow::ExitGameTag>(), 0);
  EXPECT_EQ(Count<NextLevelState>(), 1) << "two requests leave once";
  EXPECT_FALSE(In<GamePlayState>());
  EXPECT_FALSE(In<RoundFailedState>());
  ExpectBackAtTheCheckpointWithItsRunCache();
  EXPECT_TRUE(SdkCalls("analytics_progression_failed").empty());
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "the next level's entry ends the pause";
  EXPECT_EQ(Count<Flow::PlayerPausedTag>(), 0);

  ASSERT_TRUE(RunUntilLobby(3)) << "the level restarts in place and opens the lobby";
}

}  // namespace

namespace {

using Modules::QX::Enemies::SpawnBox;

// The shipped waves, left as they are.
class RetryScenario : public RoundScenario {
 protected:
  RetryScenario() { _keepWaves = true; }
  // Seconds the level's spawn box still waits before its next wave; 0 when it waits for none.
  float BoxWait() {
    Engine::Ecs::World& world = World();
    auto& boxes = world.Filter<SpawnBox>().End();
    EXPECT_EQ(boxes.GetEntitiesCount(), 1);
    const Engine::Ecs::Entity box = *boxes.begin();
    auto& waits = world.GetPool<WaitTimer>();
    return waits.Has(box) ? waits.Get(box).RemainingTime : 0.0f;
  }
};

// Level 1 of the first world waits 6 s after its first wave; the round is lost right after it.
TEST_F(RetryScenario, ARetryAfterALossBeforeTheLastWaveSendsItsFirstWaveAsSoonAsAFirstTry) {
  Start();  // the first start: level 1 plays at once
  ASSERT_TRUE(RunUntilPlay());
  EXPECT_NEAR(BoxWait(), 1.5f, 2.0f / 60.0f);
  ASSERT_TRUE(RunUntil([this] { return BoxWait() > 1.5f; }, 2 * 60)) << "the first wave leaves";
  Post<Modules::QX::Hero::PlayerDeadTag>();
  Step();
  ASSERT_TRUE(In<RoundFailedState>());
  EXPECT_EQ(BoxWait(), 0.0f) << "the lost round's wave will never come";

  ASSERT_TRUE(TakePlainMoney());
  ASSERT_TRUE(ContinueFromResults(RoundFailedScreen));
  ASSERT_TRUE(RunUntilLobby());
  ASSERT_TRUE(TapToStart());
  ASSERT_TRUE(RunUntilPlay(3));
  EXPECT_NEAR(BoxWait(), 1.5f, 2.0f / 60.0f) << "the retry starts like a first try";
}

}  // namespace

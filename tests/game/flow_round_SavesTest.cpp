// What a restart of the game would find, through the real game scene and its preferences file:
// the file is opened a second time between frames, so it shows only what the store committed.
// The progress and the wallets reach it at once, the run cache only with a checkpoint's save,
// so values kept in the cache during a round stay out of the file until then.
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/hero/Components.h"
#include "tests/game/flow_round_Support.h"

namespace {

using namespace RoundTests;
using namespace Modules::States;
using Modules::QX::Data::PlayerDataSerializer;
namespace Hero = Modules::QX::Hero;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

constexpr float NoHealth = PlayerDataSerializer::NON_HP;

class RoundSaves : public RoundScenario {
 protected:
  Hero::Player& TheHero() {
    auto& heroes = World().Filter<Hero::Player>().End();
    EXPECT_EQ(heroes.GetEntitiesCount(), 1);
    return World().GetPool<Hero::Player>().Get(*heroes.begin());
  }
  float HealthOnDisk() { return OnDisk()->GetFloat(PlayerDataSerializer::PLAYER_HP_SAVE_KEY, NoHealth); }
  int KeysOnDisk() { return OnDisk()->GetInt(PlayerDataSerializer::KEYS_SAVE_KEY, 0); }
  // The round of the current level is won and its plain money taken.
  void WinLevel(int level) {
    ASSERT_TRUE(RunUntilPlay()) << "level " << level;
    ASSERT_EQ(ProgressionInfo::GetWave(), level);
    ASSERT_TRUE(RunUntilWon()) << "level " << level;
    ASSERT_TRUE(TakePlainMoney()) << "level " << level;
  }
};

// The first start plays levels 1 to 3 one after another; level 4 is the next checkpoint.
TEST_F(RoundSaves, TheRunCacheReachesTheFileOnlyWithTheNextCheckpointWhileTheProgressGoesAtOnce) {
  Start();
  WinLevel(1);
  EXPECT_EQ(OnDisk()->GetInt("zd_current_level", -1), 1) << "the level advance is committed with the win";

  ASSERT_TRUE(RunUntilPlay());
  PlayerDataSerializer::SaveKeys(2);  // as the chest game does: cache only
  ASSERT_TRUE(RunUntilWon());
  ASSERT_TRUE(TakePlainMoney());
  EXPECT_EQ(OnDisk()->GetInt("zd_current_level", -1), 2);
  EXPECT_EQ(KeysOnDisk(), 0) << "level 3 is no checkpoint: the keys wait in the cache";

  ASSERT_TRUE(RunUntilPlay());
  TheHero().SetHP(37.0f);  // hurt during the round
  ASSERT_TRUE(RunUntilWon());
  EXPECT_FLOAT_EQ(PlayerDataSerializer::GetHP(), 37.0f) << "the next level carries on with the health won with";
  EXPECT_NE(HealthOnDisk(), 37.0f);
  ASSERT_TRUE(TakePlainMoney());
  ASSERT_TRUE(ContinueFromResults(RoundCompletedScreen));
  ASSERT_TRUE(RunUntilLobby());

  ASSERT_EQ(ProgressionInfo::GetWave(), 4);
  EXPECT_FLOAT_EQ(HealthOnDisk(), 37.0f) << "the checkpoint's save holds the health of the last win";
  EXPECT_EQ(KeysOnDisk(), 2);
  EXPECT_EQ(OnDisk()->GetInt("zd_current_level", -1), 3);
}

TEST_F(RoundSaves, EveryWalletChangeIsCommittedAtOnce) {
  Start();
  ASSERT_TRUE(RunUntilPlay());
  ASSERT_TRUE(RunUntilWon());
  ASSERT_TRUE(TakePlainMoney());
  // The coins land one by one into the round-reward wallet, each step committed.
  ASSERT_TRUE(RunUntil([this] { return OnDisk()->GetInt("c_wallet_1", 0) > 0; }, 3 * 60));
  const auto wallets = Session().Summary()["wallets"];
  EXPECT_EQ(OnDisk()->GetInt("c_wallet_1", 0), wallets[1].get<int>());
}

TEST_F(RoundSaves, ALostRoundCommitsTheHealthItEndedWithAndKeepsTheCheckpointsCache) {
  PlayerPrefs::SetInt(Modules::QX::Flow::OnNextLevelEnter::SAVE_KEY, 1);
  PrepareProgress(1, 4);
  Start();
  ASSERT_TRUE(RunUntilLobby());
  ASSERT_TRUE(TapToStart());
  ASSERT_TRUE(RunUntilPlay());
  PlayerDataSerializer::SaveKeys(3);
  PlayerDataSerializer::SaveHP(21.0f);

  Post<Hero::PlayerDeadTag>();
  Step();
  ASSERT_TRUE(In<RoundFailedState>());
  EXPECT_FLOAT_EQ(HealthOnDisk(), 21.0f) << "the health is forced into the store and committed with the fall-back";
  EXPECT_EQ(KeysOnDisk(), 0) << "the keys of the lost round never reach the file";
  EXPECT_EQ(PlayerDataSerializer::GetKeys(), 0);
}

}  // namespace

// The bot through every video offer of the real game, under each answer of the SDK stand-in:
// with a video it takes the offer (one request of the offer's placement), without one it
// declines, and either way it plays on with no error logged. The offers that nothing in the game
// opens are opened here as a screen button or the scene would.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/AdsConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/InLevelBoostUI.h"
#include "game/screens/ScreenIds.h"
#include "game/screens/ScreenRequests.h"
#include "tests/game/flow_round_Support.h"

namespace {

using namespace RoundTests;
namespace Rewarded = Modules::QX::Rewarded;
namespace Screens = Modules::QX::Screens;

constexpr int BonusLayer = 1;
constexpr int FreeLevelUpScreen = 1;
constexpr int GetSkinScreen = 6;
constexpr int ChestScreen = 7;
constexpr int GamePlayScreen = 1;

class BotOffers : public RoundScenario, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    _rewardedVideos = GetParam();
    _bot = true;
    RoundScenario::SetUp();
  }
  bool VideoAvailable() const { return std::string(GetParam()) != "no_video"; }
  int Requests(const std::string& placement) {
    int count = 0;
    for (const auto& call : SdkCalls("rewarded_show")) count += call.value("placement", "") == placement ? 1 : 0;
    return count;
  }
  Modules::QX::Data::AdsConfig& Ads() { return *ScenarioConfigs::Find<Modules::QX::Data::AdsConfig>(); }
  // The offer was taken once with a video, not at all without; the bot went on past it.
  void ExpectTaken(const std::string& placement) {
    EXPECT_EQ(Requests(placement), VideoAvailable() ? 1 : 0) << placement;
  }
};

TEST_P(BotOffers, TakesTheFreeLevelUpWhenAVideoIsReady) {
  _keepWaves = true;
  Start();
  ASSERT_TRUE(RunUntilPlay());
  Ads().RewardedConfig.ChanceForFreeLevelUp = 1.0f;
  Ads().RewardedConfig.LevelUpShowFromLevel = 0;
  const bool offered = RunUntil([this] { return Shows(BonusLayer, FreeLevelUpScreen); }, 60 * 60);
  ASSERT_EQ(offered, VideoAvailable()) << "the offer needs a video";
  if (offered) {
    ASSERT_TRUE(RunUntil([this] { return !Shows(BonusLayer, FreeLevelUpScreen); }, 10 * 60));
  }
  Step(60);
  ExpectTaken("free_level_up");
}

TEST_P(BotOffers, PlaysTheChestGameWithItsKeysAndLeavesThroughTheResults) {
  Engine::Prefs::PlayerPrefs::SetInt(Modules::QX::Flow::OnNextLevelEnter::SAVE_KEY, 1);
  Start();
  ASSERT_TRUE(RunUntilLobby());
  Modules::QX::Data::PlayerDataSerializer::SaveKeys(3);
  Screens::RequestScreen(World(), Screens::Layers::MainLayer, Screens::MainScreens::ChestMiniGame);
  ASSERT_TRUE(RunUntil([this] { return Shows(TapLayer, ChestScreen); }, 3));
  ASSERT_TRUE(RunUntil([this] { return Shows(TapLayer, RoundCompletedScreen); }, 40 * 60)) << "the bot never left";
  ExpectTaken("chest_keys");
  EXPECT_EQ(Modules::QX::Data::PlayerDataSerializer::GetKeys(), 0);
  ASSERT_TRUE(RunUntil([this] { return !Shows(TapLayer, RoundCompletedScreen); }, 10 * 60));
}

TEST_P(BotOffers, AnswersTheGetSkinOfferAndGoesOnToTheNextLevel) {
  Start();
  ASSERT_TRUE(RunUntilPlay());
  ASSERT_TRUE(RunUntilWon());
  const Engine::Ecs::Entity request = World().NewEntity();
  World().GetPool<Rewarded::UnlockSkinTag>().Add(request);
  World().GetPool<Rewarded::SkinToUnlock>().Add(request).SkinType = Modules::QX::Data::PlayerSkinType::Magician;
  ASSERT_TRUE(RunUntil([this] { return Shows(TapLayer, GetSkinScreen); }, 20 * 60));
  ASSERT_TRUE(RunUntilPlay(20 * 60));
  ExpectTaken("get_skin");
}

TEST_P(BotOffers, BuysTheBoostOnThePanelDuringPlay) {
  _keepWaves = true;
  Start();
  ASSERT_TRUE(RunUntilPlay());
  Step(60);
  Modules::UICore::ECSUIScreen* play = Screen(TapLayer, GamePlayScreen);
  ASSERT_NE(play, nullptr);
  auto* panel = play->GetGameObject()->GetTransform().Find("BoostPanel")->GetGameObject().GetComponent<Rewarded::InLevelBoostUI>();
  panel->SetActive(true);
  Step(10 * 60);
  ExpectTaken("frost_boost");
  EXPECT_FALSE(panel->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Answers, BotOffers, ::testing::Values("rewarded", "failed", "no_video"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace

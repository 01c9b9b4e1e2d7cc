// The road of one round through the real game scene, frame by frame: the first start plays at
// once, a later start waits in the lobby for the tap, a won level goes on without the lobby
// unless the next level is a checkpoint or a world's first, and a world's last level opens the
// next world of the world order. The lobby stands in the fog, play does not.
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "framework/levelspawner/Components.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/flow/Components.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/screens/ScreenIds.h"
#include "tests/game/flow_round_Support.h"

namespace {

using namespace RoundTests;
using namespace Modules::States;
using Modules::QX::Data::PlayerDataSerializer;
using Modules::QX::Data::WorldType;
using Modules::QX::Flow::OnNextLevelEnter;
using Modules::QX::Flow::ShownTTSTag;
using Modules::QX::Flow::SkipTTSTag;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
using Engine::Render::RenderSettings;
namespace Screens = Modules::QX::Screens;

constexpr int MainLayer = static_cast<int>(Screens::Layers::MainLayer);
constexpr int PanelLayer = static_cast<int>(Screens::Layers::PanelLayer);
constexpr int TTS = static_cast<int>(Screens::MainScreens::TTS);
constexpr int GamePlay = static_cast<int>(Screens::MainScreens::GamePlay);
constexpr int Panel = static_cast<int>(Screens::PanelLayer::Panel);

TEST_F(RoundScenario, TheFirstStartPlaysAtOnceAndAWonLevelGoesOnWithoutTheLobby) {
  Start();
  ASSERT_TRUE(RunUntilPlay());
  EXPECT_FALSE(RenderSettings::GetFog());
  EXPECT_EQ(PlayerPrefs::GetInt(OnNextLevelEnter::SAVE_KEY, 0), 1) << "the first start is remembered";
  EXPECT_EQ(Count<ShownTTSTag>(), 0);

  const int playStarted = Session().Frames();
  ASSERT_TRUE(RunUntilWon());
  // The spawn box waits 1.5 s, then the spawner finds no wave and the win tracker follows.
  EXPECT_NEAR((Session().Frames() - playStarted) / 60.0, 1.5, 2.0 / 60.0);
  EXPECT_EQ(ProgressionInfo::GetWave(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("zd_current_level", -1), 1) << "the advance is saved at once";
  const auto completed = SdkCalls("analytics_progression_complete");
  ASSERT_EQ(completed.size(), 1U);
  EXPECT_EQ(completed[0]["level"], 1) << "the win goes to the level just played";

  ASSERT_TRUE(TakePlainMoney());
  ASSERT_TRUE(RunUntilPlay(FramesToFirstLevel));
  EXPECT_EQ(Count<ShownTTSTag>(), 0) << "level 2 is neither a checkpoint nor a world's first";
  EXPECT_EQ(Count<SkipTTSTag>(), 0);
  EXPECT_EQ(Count<Modules::LevelSpawner::AddressableLevelAsset>(), 1) << "loaded once, then restarted in place";
  const auto started = SdkCalls("analytics_progression_start");
  ASSERT_EQ(started.size(), 2U);
  EXPECT_EQ(started[1]["level"], 2);
}

TEST_F(RoundScenario, ALaterStartOpensTheLobbyAndATapStartsPlay) {
  PlayerPrefs::SetInt(OnNextLevelEnter::SAVE_KEY, 1);
  Start();
  ASSERT_TRUE(RunUntilLobby());
  Step();  // the screen core handles the requests in the next run
  EXPECT_TRUE(Shows(MainLayer, TTS));
  EXPECT_TRUE(Shows(PanelLayer, Panel));

  Step(3 * 60);
  EXPECT_FALSE(In<GamePlayState>()) << "the lobby waits for the tap";

  EXPECT_TRUE(RenderSettings::GetFog()) << "the lobby stands in the fog";

  ASSERT_TRUE(TapToStart());
  ASSERT_TRUE(RunUntilPlay(3));
  Step();
  EXPECT_TRUE(Shows(MainLayer, GamePlay));
  EXPECT_FALSE(Shows(PanelLayer, Panel));
  EXPECT_FALSE(RenderSettings::GetFog()) << "play is clear";
}

// Whether the loading overlay of the game scene is on screen.
bool LoadingBarShown() {
  for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root->GetName() != "LoadingCanvas") continue;
    const Engine::Transform* view = root->GetTransform().Find("LoadingView");
    return view != nullptr && view->GetGameObject().IsActiveInHierarchy();
  }
  ADD_FAILURE() << "the game scene has no loading overlay";
  return false;
}

TEST_F(RoundScenario, TheLoadingBarCoversOnlyTheSwapOfPreviewsAndScenery) {
  PlayerPrefs::SetInt(OnNextLevelEnter::SAVE_KEY, 1);
  Start();
  ASSERT_TRUE(RunUntilLobby());
  EXPECT_TRUE(LoadingBarShown()) << "the previews are moving in";
  Step(60);  // hidden half a second after the swap; its clip then takes a quarter of a second
  EXPECT_FALSE(LoadingBarShown()) << "the lobby is not covered";

  ASSERT_TRUE(TapToStart());
  ASSERT_TRUE(RunUntilPlay(3));
  Step();
  EXPECT_TRUE(LoadingBarShown()) << "the scenery is moving in";
  Step(60);
  EXPECT_FALSE(LoadingBarShown()) << "play is not covered";
}

TEST_F(RoundScenario, LevelsGoOnAtOnceUntilACheckpointOpensTheResultsThenTheLobby) {
  Start();  // the first start: level 1 plays at once; the checkpoints are 1, 4, 7, 10, 13
  for (int level = 1; level <= 3; ++level) {
    ASSERT_TRUE(RunUntilPlay()) << "level " << level;
    EXPECT_EQ(ProgressionInfo::GetWave(), level);
    ASSERT_TRUE(RunUntilWon()) << "level " << level;
    ASSERT_TRUE(TakePlainMoney()) << "level " << level;
  }
  ASSERT_TRUE(ContinueFromResults(RoundCompletedScreen)) << "level 4 is a checkpoint";
  EXPECT_FALSE(In<GamePlayState>());
  ASSERT_TRUE(RunUntilLobby());
  EXPECT_EQ(ProgressionInfo::GetWave(), 4);
  EXPECT_TRUE(RenderSettings::GetFog()) << "the fog comes back with the lobby";
  Step(2 * 60);
  EXPECT_FALSE(In<GamePlayState>());
}

struct WorldEnd {
  int World;
  int NextWorld;
};

class WorldsLastLevel : public RoundScenario, public ::testing::WithParamInterface<WorldEnd> {};

TEST_P(WorldsLastLevel, CountsTheWorldCompletedAndOpensTheNextWorldOfTheOrder) {
  const WorldEnd end = GetParam();
  PlayerPrefs::SetInt(OnNextLevelEnter::SAVE_KEY, 1);
  PrepareProgress(end.World, 13);
  Start();
  ASSERT_TRUE(RunUntilLobby());
  ASSERT_TRUE(TapToStart());
  for (int level = 13; level <= 15; ++level) {
    ASSERT_TRUE(RunUntilPlay()) << "level " << level;
    ASSERT_TRUE(RunUntilWon()) << "level " << level;
    if (level < 15) {
      ASSERT_TRUE(TakePlainMoney()) << "level " << level;
    }
  }

  EXPECT_EQ(ProgressionInfo::CurrentWorld, end.NextWorld);
  EXPECT_EQ(ProgressionInfo::GetWave(), 1);
  EXPECT_EQ(ProgressionInfo::WorldsWaves[static_cast<std::size_t>(end.World)], 1) << "the finished world starts over";
  EXPECT_EQ(PlayerDataSerializer::GetWorldCompletedCount(static_cast<WorldType>(end.World)), 1);
  EXPECT_EQ(OnDisk()->GetInt("qx_world_completed_" + std::to_string(end.World), 0), 1) << "committed at once";
  EXPECT_EQ(PlayerPrefs::GetInt("zd_current_world_numeric", -1), end.NextWorld);
  EXPECT_EQ(Count<Modules::QX::Flow::NewWorldOpenTag>(), 1);

  Post<SkipTTSTag>();  // as a next-level button that skips the lobby would
  ASSERT_TRUE(TakePlainMoney());
  ASSERT_TRUE(ContinueFromResults(RoundCompletedScreen)) << "level 1 is a checkpoint";
  ASSERT_TRUE(RunUntilLobby()) << "a world's first level always opens the lobby";
  EXPECT_EQ(Count<SkipTTSTag>(), 0) << "the request is dropped all the same";
}

// The order is Prairies, Snow, Desert, Moon, Bridge; after the last it starts again.
INSTANTIATE_TEST_SUITE_P(Worlds, WorldsLastLevel,
                         ::testing::Values(WorldEnd{1, 2}, WorldEnd{5, 1}),
                         [](const ::testing::TestParamInfo<WorldEnd>& param) {
                           return "World" + std::to_string(param.param.World);
                         });

}  // namespace

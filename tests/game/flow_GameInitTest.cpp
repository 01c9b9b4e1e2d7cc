// The game's start on a fresh and on a prepared store: the progress is created or read, the
// current world falls back to its last checkpoint and is saved, the cached hero is applied and
// the first NextLevelState is entered before the first frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/playerlevel/StoredArrays.h"
#include "framework/states/Components.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/GameInit.h"
#include "tests/game/flow_TestSupport.h"

namespace {

using namespace Modules::QX;
using Modules::PlayerLevel::ProgressionInfo;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
namespace StoredArrays = Modules::PlayerLevel::StoredArrays;

// Each test fills the preferences first and then calls Start, because GameInit reads them during
// Init; values stored afterwards would not take part.
class GameStart : public FlowTests::FlowServices {
 protected:
  GameStart() {
    config.NextWorldEachLevel = 12;  // not the progress's default 15, to see it copied
    config.SaveProgressWaves = {1, 5, 10};
  }

  // Initialises a group holding only GameInit, as the bootstrap initialises the game group.
  void Start() {
    group.Add<Flow::GameInit>();
    group.Inject(&config);
    group.Inject(&upgrades);
    group.Init();
  }

  // Requires all three components on one entity, so a NextLevelState that exists but has not been
  // entered is not counted.
  int EnteredNextLevelStates() {
    return world.Filter<Modules::States::NextLevelState, Modules::States::GameState, Modules::States::StateEnter>()
        .End()
        .GetEntitiesCount();
  }

  Data::GameConfig config;
  Data::PlayerUpgrades upgrades;
  Engine::Ecs::World world;
  // Declared after world because it is built with a reference to it, and members are initialised
  // in the order of their declaration.
  Engine::Ecs::Systems group{world, "LFGame"};
};

TEST_F(GameStart, AFreshStoreStartsAtTheFirstLevelOfTheFirstWorld) {
  Start();
  EXPECT_EQ(ProgressionInfo::NextWorldEachLevel, 12);
  EXPECT_EQ(PlayerPrefs::GetInt("zd_current_world_numeric", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("zd_current_level", -1), 0);
  EXPECT_EQ(StoredArrays::GetIntArray("zd_wall_player_worlds_data"), (std::vector<int>{0, 1, 0, 0, 0, 0}));
  // Checks the raw stored text besides the decoded array; if writing and reading changed together,
  // the array alone would still match while existing saves became unreadable.
  EXPECT_EQ(PlayerPrefs::GetString("zd_wall_player_worlds_data"), "AQAAAAABAAAAAAAAAAAAAAAAAAAAAAAAAA==");
  EXPECT_TRUE(PlayerPrefs::HasKey("zd_wall_player_heroes_levels")) << "the run cache was loaded";
  EXPECT_EQ(EnteredNextLevelStates(), 1);
  EXPECT_EQ(upgrades.CurrentSkin, Data::PlayerSkinType::Archer);
  EXPECT_TRUE(errors.empty());
}

struct PreparedCase {
  int StoredWave;  // the level reached in world 2
  int ExpectedWave;
};

class GameStartPrepared : public GameStart, public ::testing::WithParamInterface<PreparedCase> {};

TEST_P(GameStartPrepared, FallsBackToTheLastCheckpointOfTheCurrentWorld) {
  const PreparedCase& c = GetParam();
  PlayerPrefs::SetInt("zd_current_world_numeric", 2);
  // The level number runs on across worlds: 12 levels of world 1, plus the wave, minus 1 as it
  // counts from 0. Wave 7 of world 2 is level 18, and falling back to wave 5 makes it 16.
  PlayerPrefs::SetInt("zd_current_level", c.StoredWave + 12 - 1);
  // The array is indexed by world number. World 1 holds 4, which is no checkpoint either, so it
  // would change if the fallback touched more than the current world.
  StoredArrays::SetIntArray("zd_wall_player_worlds_data", {0, 4, c.StoredWave, 0, 0, 0});
  PlayerPrefs::SetInt("zd_wall_player_skin", static_cast<int>(Data::PlayerSkinType::Ninja));

  Start();
  EXPECT_EQ(ProgressionInfo::CurrentWorld, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("zd_current_world_numeric", -1), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("zd_current_level", -1), c.ExpectedWave + 12 - 1);
  EXPECT_EQ(StoredArrays::GetIntArray("zd_wall_player_worlds_data"),
            (std::vector<int>{0, 4, c.ExpectedWave, 0, 0, 0}))
      << "only the current world falls back";
  EXPECT_EQ(upgrades.CurrentSkin, Data::PlayerSkinType::Ninja);
  EXPECT_EQ(EnteredNextLevelStates(), 1);
}

// The expected wave is the largest of 1, 5 and 10 that is not above the stored one: 7 gives 5 and
// 4 gives 1, while a wave that is itself a checkpoint stays.
INSTANTIATE_TEST_SUITE_P(Checkpoints, GameStartPrepared,
                         ::testing::Values(PreparedCase{7, 5}, PreparedCase{5, 5}, PreparedCase{4, 1},
                                           PreparedCase{12, 10}, PreparedCase{1, 1}));

TEST_F(GameStart, AStoredWorldsArrayIsKeptNotReinitialised) {
  PlayerPrefs::SetInt("zd_current_world_numeric", 1);
  // World 1 falls from 3 to 1. The 9 of world 2 must survive; a freshly created array would hold 0
  // there.
  StoredArrays::SetIntArray("zd_wall_player_worlds_data", {0, 3, 9, 0, 0, 0});
  Start();
  EXPECT_EQ(StoredArrays::GetIntArray("zd_wall_player_worlds_data"), (std::vector<int>{0, 1, 9, 0, 0, 0}));
}

// Init must return normally with the config left out, log once and enter no state.
TEST_F(GameStart, WithoutAConfigurationNothingStartsAndTheErrorIsLogged) {
  group.Add<Flow::GameInit>();
  group.Inject(&upgrades);
  group.Init();
  EXPECT_EQ(EnteredNextLevelStates(), 0);
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace

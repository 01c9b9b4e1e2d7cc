// Progress: the level and world arithmetic with its clamps, the first start, and loading what
// an older or damaged save left behind (world out of range, short or broken worlds array).
#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/playerlevel/StoredArrays.h"
#include "playerlevel_Fixture.h"

namespace {

using Modules::PlayerLevel::ProgressionInfo;
namespace StoredArrays = Modules::PlayerLevel::StoredArrays;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
using Waves = std::vector<int>;

using ProgressionInfoTest = PlayerLevelTest::ProgressFixture;

// With nothing stored, Load gives level 0 and world 1 but leaves the worlds array empty. Filling
// that array is the separate job of InitWorldWaves, which therefore has to run after Load, when
// the current world is already known.
TEST_F(ProgressionInfoTest, FirstStartLoadsDefaultsAndInitialisesTheWorlds) {
  ProgressionInfo::Load();
  EXPECT_EQ(ProgressionInfo::CurrentLevel, 0);
  EXPECT_EQ(ProgressionInfo::CurrentWorld, 1);
  EXPECT_TRUE(ProgressionInfo::WorldsWaves.empty());

  ProgressionInfo::InitWorldWaves(6);
  // Entry 1 belongs to the current world and starts at wave 1. The other entries stay 0, and
  // GetWave reads the entry of the current world.
  EXPECT_EQ(ProgressionInfo::WorldsWaves, (Waves{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(ProgressionInfo::GetWave(), 1);
  // The fallback of -1 tells a missing key from a stored 0, so these checks prove that the world
  // and the level are in the store by now, not just in memory.
  EXPECT_EQ(PlayerPrefs::GetInt(ProgressionInfo::CURRENT_WORLD_NUMERIC, -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(ProgressionInfo::CURRENT_LEVEL_SAVE_KEY, -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString(ProgressionInfo::PLAYER_WORLDS_DATA_SAVE_KEY),
            "AQAAAAABAAAAAAAAAAAAAAAAAAAAAAAAAA==");
  EXPECT_TRUE(Errors.empty());
}

// An array with any entries is left as it is: it is neither padded to the six asked for nor
// written to the store. Padding a short array happens in Load instead.
TEST_F(ProgressionInfoTest, InitWorldWavesKeepsAnyExistingArray) {
  ProgressionInfo::WorldsWaves = {0, 4};
  ProgressionInfo::InitWorldWaves(6);
  EXPECT_EQ(ProgressionInfo::WorldsWaves, (Waves{0, 4}));
  EXPECT_FALSE(PlayerPrefs::HasKey(ProgressionInfo::PLAYER_WORLDS_DATA_SAVE_KEY));
}

// The three values agree with each other: world 3 at wave 4, with 15 waves a world, is level (3 -
// 1) * 15 + 4 - 1 = 33. The fields are reset between Save and Load so that a Load which did
// nothing would fail here.
TEST_F(ProgressionInfoTest, SaveAndLoadRoundTrip) {
  ProgressionInfo::CurrentWorld = 3;
  ProgressionInfo::CurrentLevel = 33;
  ProgressionInfo::WorldsWaves = {0, 15, 15, 4, 0, 0, 2};  // a longer array is kept whole
  ProgressionInfo::Save();
  ProgressionInfo::CurrentWorld = 0;
  ProgressionInfo::CurrentLevel = 0;
  ProgressionInfo::WorldsWaves.clear();
  ProgressionInfo::Load();
  EXPECT_EQ(ProgressionInfo::CurrentWorld, 3);
  EXPECT_EQ(ProgressionInfo::CurrentLevel, 33);
  EXPECT_EQ(ProgressionInfo::WorldsWaves, (Waves{0, 15, 15, 4, 0, 0, 2}));
  EXPECT_EQ(ProgressionInfo::GetWave(), 4);
}

// The accepted range is 1 to 5, and it holds even though no worlds array is stored here. A number
// that is too high falls back to world 1, unlike in ClampWorld, which takes 6 to the last world,
// 5.
TEST_F(ProgressionInfoTest, LoadReadsAStoredWorldOutsideTheWorldsAsTheFirst) {
  const struct {
    int Stored;
    int Loaded;
  } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {5, 5}, {6, 1}, {99, 1}};
  for (const auto& c : cases) {
    PlayerPrefs::SetInt(ProgressionInfo::CURRENT_WORLD_NUMERIC, c.Stored);
    ProgressionInfo::Load();
    EXPECT_EQ(ProgressionInfo::CurrentWorld, c.Loaded) << "stored " << c.Stored;
  }
}

TEST_F(ProgressionInfoTest, LoadPadsAShortWorldsArrayAndKeepsABrokenOneEmpty) {
  // Three entries are stored and six come back: the stored waves keep their places and the missing
  // worlds are filled with 0, without an error.
  StoredArrays::SetIntArray(ProgressionInfo::PLAYER_WORLDS_DATA_SAVE_KEY, {0, 7, 3});
  ProgressionInfo::Load();
  EXPECT_EQ(ProgressionInfo::WorldsWaves, (Waves{0, 7, 3, 0, 0, 0}));
  EXPECT_TRUE(Errors.empty());

  // Broken: read as empty (error logged), so that the start-up's InitWorldWaves starts afresh.
  PlayerPrefs::SetInt(ProgressionInfo::CURRENT_WORLD_NUMERIC, 2);
  PlayerPrefs::SetString(ProgressionInfo::PLAYER_WORLDS_DATA_SAVE_KEY, "AAAAAAA=");
  ProgressionInfo::Load();
  EXPECT_TRUE(ProgressionInfo::WorldsWaves.empty());
  EXPECT_EQ(Errors, (std::vector<std::string>{"zd_wall_player_worlds_data is not a Int32 array"}));
  // The damaged array costs only the waves. World 2 was loaded from its own key, so the fresh
  // array marks entry 2 with wave 1.
  ProgressionInfo::InitWorldWaves(6);
  EXPECT_EQ(ProgressionInfo::WorldsWaves, (Waves{0, 0, 1, 0, 0, 0}));
}

// Entry 0 stands for no world, so with six entries the valid worlds are 1 to 5. Anything lower
// becomes 1, anything higher 5.
TEST_F(ProgressionInfoTest, ClampWorldKeepsWorldsInsideTheArray) {
  ProgressionInfo::WorldsWaves = Waves(6, 0);
  const struct {
    int World;
    int Clamped;
  } cases[] = {{-2, 1}, {0, 1}, {1, 1}, {3, 3}, {5, 5}, {6, 5}, {7, 5}, {40, 5}};
  for (const auto& c : cases) EXPECT_EQ(ProgressionInfo::ClampWorld(c.World), c.Clamped) << c.World;
}

TEST_F(ProgressionInfoTest, ClampWaveKeepsWavesInsideAWorld) {
  // A value other than the fixture's 15 shows that the upper limit follows this field: 11 becomes
  // 10. SetUp puts 15 back before the next test.
  ProgressionInfo::NextWorldEachLevel = 10;
  const struct {
    int Wave;
    int Clamped;
  } cases[] = {{-1, 1}, {0, 1}, {1, 1}, {10, 10}, {11, 10}};
  for (const auto& c : cases) EXPECT_EQ(ProgressionInfo::ClampWave(c.Wave), c.Clamped) << c.Wave;
}

// Both inputs are clamped first, then the level is (world - 1) * 15 + wave - 1. World 2, wave 3
// gives 15 + 2 = 17; world 9, wave 40 becomes world 5, wave 15 and gives 60 + 14 = 74.
TEST_F(ProgressionInfoTest, UpdateWorldDataPlacesTheGlobalLevel) {
  const struct {
    int World;
    int Wave;
    int ExpectedWorld;
    int ExpectedWave;
    int ExpectedLevel;
  } cases[] = {
      {2, 3, 2, 3, 17},   {1, 1, 1, 1, 0},
      {9, 40, 5, 15, 74}, {6, 15, 5, 15, 74},  // 6 is one past the last world of a 6-entry array
      {0, 0, 1, 1, 0},
  };
  for (const auto& c : cases) {
    // A fresh array for each case keeps the wave written by the previous one from satisfying the
    // check below.
    ProgressionInfo::WorldsWaves = Waves(6, 0);
    ProgressionInfo::UpdateWorldData(c.World, c.Wave);
    EXPECT_EQ(ProgressionInfo::CurrentWorld, c.ExpectedWorld) << c.World << "/" << c.Wave;
    EXPECT_EQ(ProgressionInfo::CurrentLevel, c.ExpectedLevel) << c.World << "/" << c.Wave;
    EXPECT_EQ(ProgressionInfo::WorldsWaves[static_cast<std::size_t>(c.ExpectedWorld)], c.ExpectedWave);
    EXPECT_EQ(ProgressionInfo::WorldsWaves.size(), 6U);
  }
  EXPECT_FALSE(PlayerPrefs::HasKey(ProgressionInfo::CURRENT_LEVEL_SAVE_KEY));  // memory only
}

TEST_F(ProgressionInfoTest, UpdateWaveAndUpdateWorldStayInRange) {
  ProgressionInfo::WorldsWaves = {0, 5, 2, 0, 0, 0};
  ProgressionInfo::CurrentWorld = 2;
  // Wave 0 is raised to 1 and written to the entry of world 2 alone; the level follows as (2 - 1)
  // * 15 + 1 - 1 = 15.
  ProgressionInfo::UpdateWave(0);
  EXPECT_EQ(ProgressionInfo::WorldsWaves, (Waves{0, 5, 1, 0, 0, 0}));
  EXPECT_EQ(ProgressionInfo::CurrentLevel, 15);

  // Level 20 matches neither world selected below, so a recomputation inside UpdateWorld would
  // show up as a changed level.
  ProgressionInfo::CurrentLevel = 20;
  ProgressionInfo::UpdateWorld(0);
  EXPECT_EQ(ProgressionInfo::CurrentWorld, 1);
  ProgressionInfo::UpdateWorld(7);
  EXPECT_EQ(ProgressionInfo::CurrentWorld, 5);
  EXPECT_EQ(ProgressionInfo::CurrentLevel, 20);  // only the world moves
  EXPECT_EQ(ProgressionInfo::WorldsWaves, (Waves{0, 5, 1, 0, 0, 0}));
}

// This is the reverse of UpdateWorldData: world = level / 15 + 1 and wave = level % 15 + 1, so
// level 15 is world 2, wave 1. The highest level of five worlds is 5 * 15 - 1 = 74, and larger
// inputs are stored as 74 rather than wrapping or growing the array.
TEST_F(ProgressionInfoTest, UpdateCurrentLevelDerivesWorldAndWaveWithinTheArray) {
  const struct {
    int Level;
    int World;
    int Wave;
    int Stored;
  } cases[] = {
      {-4, 1, 1, 0}, {0, 1, 1, 0}, {14, 1, 15, 14}, {15, 2, 1, 15}, {74, 5, 15, 74}, {75, 5, 15, 74}, {500, 5, 15, 74},
  };
  for (const auto& c : cases) {
    ProgressionInfo::WorldsWaves = Waves(6, 0);
    ProgressionInfo::UpdateCurrentLevel(c.Level);
    EXPECT_EQ(ProgressionInfo::CurrentLevel, c.Stored) << c.Level;
    EXPECT_EQ(ProgressionInfo::CurrentWorld, c.World) << c.Level;
    EXPECT_EQ(ProgressionInfo::GetWave(), c.Wave) << c.Level;
    EXPECT_EQ(ProgressionInfo::WorldsWaves.size(), 6U);
  }
}

TEST_F(ProgressionInfoTest, EmptyWorldsArrayIsStartedBeforeAnyWrite) {
  // Before any load: the array is empty and the world 0.
  EXPECT_EQ(ProgressionInfo::GetWave(), 0);
  // Writing a wave needs an entry to write to, so the array is created with six entries and world
  // 0 becomes 1 first. Wave 4 of world 1 is then level 3.
  ProgressionInfo::UpdateWave(4);
  EXPECT_EQ(ProgressionInfo::CurrentWorld, 1);
  EXPECT_EQ(ProgressionInfo::CurrentLevel, 3);
  EXPECT_EQ(ProgressionInfo::WorldsWaves.size(), 6U);
  EXPECT_EQ(ProgressionInfo::GetWave(), 4);

  ProgressionInfo::WorldsWaves.clear();
  ProgressionInfo::CurrentWorld = 3;
  // The array is started while the world is still 3, and only then does the world move to 4. That
  // is why entry 3 carries the mark and entry 4 stays 0.
  ProgressionInfo::UpdateWorld(4);
  EXPECT_EQ(ProgressionInfo::CurrentWorld, 4);
  EXPECT_EQ(ProgressionInfo::WorldsWaves, (Waves{0, 0, 0, 1, 0, 0}));
}

TEST_F(ProgressionInfoTest, DefaultWorldsArrayMarksOnlyTheCurrentWorld) {
  ProgressionInfo::CurrentWorld = 4;
  EXPECT_EQ(ProgressionInfo::InitializeDefaultWorldsArray(6), (Waves{0, 0, 0, 0, 1, 0}));
  // World 4 lies beyond a three-entry array, so the mark is left out instead of being written past
  // the end.
  EXPECT_EQ(ProgressionInfo::InitializeDefaultWorldsArray(3), (Waves{0, 0, 0}));  // no index to mark
  EXPECT_TRUE(ProgressionInfo::InitializeDefaultWorldsArray(0).empty());
}

}  // namespace

// Worlds not yet reached, through the real game scene: one may be looked at in the lobby, but
// neither the start button nor the full-screen tap plays it, and a game left while one was
// selected (or a store naming no world at all) resumes in a world that was reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/screens/ScreenIds.h"
#include "tests/game/flow_round_Support.h"

namespace {

using namespace RoundTests;
using namespace Modules::States;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
namespace Screens = Modules::QX::Screens;

constexpr int PanelLayer = static_cast<int>(Screens::Layers::PanelLayer);
constexpr int Panel = static_cast<int>(Screens::PanelLayer::Panel);

class LockedWorlds : public RoundScenario {
 protected:
  // Worlds reached (world, level), the first one current, all saved as an earlier run would.
  static void PrepareReached(const std::vector<std::pair<int, int>>& worlds) {
    PlayerPrefs::SetInt(Modules::QX::Flow::OnNextLevelEnter::SAVE_KEY, 1);
    PrepareProgress(worlds.front().first, worlds.front().second);
    for (const auto& [world, level] : worlds) ProgressionInfo::WorldsWaves[static_cast<std::size_t>(world)] = level;
    ProgressionInfo::Save();
  }
  // An arrow of the lobby's world choice, pressed once the lobby shows; the preview then slides.
  void PressArrow(const std::string& arrow) {
    ASSERT_TRUE(Press(PanelLayer, Panel, arrow));
    Step(90);
  }
  // Both ways to start play, tried; whether play started.
  bool StartsPlay() {
    Press(PanelLayer, Panel, "StartButton");
    Press(TapLayer, TapScreen, TapButton);
    return RunUntilPlay(30);
  }
};

TEST_F(LockedWorlds, NeitherTheStartButtonNorTheFullScreenTapPlaysAWorldNotReached) {
  PrepareReached({{1, 4}});
  Start();
  ASSERT_TRUE(RunUntilLobby());
  Step();
  PressArrow("RightArrow");
  ASSERT_EQ(ProgressionInfo::CurrentWorld, 2);
  EXPECT_FALSE(StartsPlay());
  EXPECT_EQ(ProgressionInfo::WorldsWaves[2], 0) << "still not reached";

  PressArrow("LeftArrow");
  ASSERT_EQ(ProgressionInfo::CurrentWorld, 1);
  EXPECT_TRUE(StartsPlay());
}

struct StoredStart {
  const char* Name;
  std::vector<std::pair<int, int>> Reached;
  int StoredWorld;  // as the store names it when the game starts
  int ResumedWorld;
};
void PrintTo(const StoredStart& start, std::ostream* out) { *out << start.Name; }

class ResumedWorld : public LockedWorlds, public ::testing::WithParamInterface<StoredStart> {};

TEST_P(ResumedWorld, IsAWorldReached) {
  const StoredStart& c = GetParam();
  PrepareReached(c.Reached);
  PlayerPrefs::SetInt(ProgressionInfo::CURRENT_WORLD_NUMERIC, c.StoredWorld);
  PlayerPrefs::Save();
  Start();
  ASSERT_TRUE(RunUntilLobby());
  EXPECT_EQ(ProgressionInfo::CurrentWorld, c.ResumedWorld);
  for (int world = 1; world <= 5; ++world) {
    const bool wasReached = std::any_of(c.Reached.begin(), c.Reached.end(), [world](const auto& r) { return r.first == world; });
    if (wasReached) continue;
    EXPECT_EQ(ProgressionInfo::WorldsWaves[static_cast<std::size_t>(world)], 0) << "world " << world << " stays locked";
  }
  EXPECT_EQ(PlayerPrefs::GetInt(ProgressionInfo::CURRENT_WORLD_NUMERIC, 0), c.ResumedWorld) << "and saved";
}

// The order is Prairies 1, Snow 2, Desert 3, Moon 4, Bridge 5.
INSTANTIATE_TEST_SUITE_P(
    Stores, ResumedWorld,
    ::testing::Values(StoredStart{"LeftOnANewWorld", {{1, 4}}, 2, 1},
                      StoredStart{"LeftOnAWorldPastTheLastReached", {{1, 15}, {3, 5}}, 4, 3},
                      StoredStart{"AReachedWorldStays", {{1, 15}, {2, 7}}, 2, 2},
                      StoredStart{"ADamagedWorldNumberIsTheFirstWorld", {{1, 4}}, 9, 1}),
    [](const ::testing::TestParamInfo<StoredStart>& param) { return std::string(param.param.Name); });

}  // namespace

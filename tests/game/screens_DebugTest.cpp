// The hidden debug screen on the shipped lobby, through the pointer: the tap spot's windows and
// the access code, each action of the screen, and a reset that leaves a store a new start reads
// as a first start.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/container/AppContainer.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/flow/SDKWrapper.h"
#include "game/screens/debug/DebugScreen.h"
#include "game/screens/debug/DebugShowLogic.h"
#include "tests/game/screens_settings_Fixture.h"

namespace ScreenTests {
namespace {

using Modules::PlayerLevel::ProgressionInfo;
using Modules::QX::Data::PlayerDataSerializer;
using Modules::QX::Debug::DebugShowLogic;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// Seconds to frames at 60 a second, rounded to the nearest for positive times: 1.2 s gives 72.
// Without the added half, a product landing just below a whole number would lose a frame.
int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

const std::string Spot = "DebugSpot";
const std::string Code = "PasswordPanel/Field";

class DebugScreenTest : public SettingsScenario {
 protected:
  // The switch is static and would carry over into later tests, so it is cleared here even when a
  // test stops between its two presses of the button.
  void TearDown() override {
    Modules::QX::Flow::SDKWrapper::DisableRewards = false;
    SettingsScenario::TearDown();
  }
  // Dereferenced without a check, so it may be called only once the panel screen is up, as it is
  // after StartInLobby.
  DebugShowLogic& Logic() {
    return *Find(PanelLayer, 0, Spot)->GetGameObject().GetComponent<DebugShowLogic>();
  }
  bool CodePanelShown() { return Active(PanelLayer, 0, "PasswordPanel"); }
  bool DebugShown() { return Shows(DebugLayer, 0); }
  void TapSpot(int times) {
    // A failed ASSERT leaves this helper only. The calling test runs on, with the failure
    // recorded.
    for (int i = 0; i < times; ++i) ASSERT_TRUE(PressWidget(PanelLayer, 0, Spot, 0));
  }
  // Steps until a new window of taps has just begun.
  void UntilAWindowBegins() {
    // The limit of 0.01 s is shorter than a frame of about 0.0167 s, so the wait ends on the very
    // frame where a window starts. One window's length plus ten frames is enough to meet such a
    // start.
    ASSERT_TRUE(RunUntil([this] { return Engine::Time::Time() - Logic().WindowStart() < 0.01f; },
                         Frames(DebugShowLogic::WindowSeconds) + 10));
  }
  void OpenWithTheCode() {
    // Call UntilAWindowBegins first: these taps must all fall into one window, or the code panel
    // is not asked for.
    TapSpot(DebugShowLogic::TapsToAsk);
    ASSERT_TRUE(CodePanelShown());
    ASSERT_TRUE(TypeInto(PanelLayer, 0, Code, "8056"));
    ASSERT_TRUE(RunUntil([this] { return DebugShown(); }, 3));
    Step(2);
  }
  bool Do(const std::string& button) { return Tap(DebugLayer, 0, button, 1); }
  bool Do(const std::string& field, const std::string& typed, const std::string& button) {
    Engine::UI::InputField* input = Field(DebugLayer, 0, field);
    if (input == nullptr) return false;
    // Emptied first, as typing adds to what the field holds: "2" typed after an earlier "9" would
    // otherwise read as "92". With an empty `typed` the button is pressed on an empty field.
    input->SetText("");
    return TypeInto(DebugLayer, 0, field, typed) && Do(button);
  }
  // The default of -1 tells a missing key from a stored zero, so a check for 0 coins passes only
  // when the zero was really written.
  static int Coins() { return PlayerPrefs::GetInt("c_wallet_0", -1); }
};

TEST_F(DebugScreenTest, TheTenthTapOfAWindowAsksForTheCodeAndTheCodeUnlocksTheSpot) {
  StartInLobby(0);
  UntilAWindowBegins();
  TapSpot(5);
  // Longer than a window, so a boundary is sure to lie between the two groups of five and the ten
  // taps are never counted together.
  Step(Frames(DebugShowLogic::WindowSeconds + 0.2f));
  TapSpot(5);
  EXPECT_FALSE(CodePanelShown()) << "taps spread over two windows never reach ten";

  // The five taps just made may still count in the current window, so the exact count of nine
  // starts from a new one.
  UntilAWindowBegins();
  TapSpot(DebugShowLogic::TapsToAsk - 1);
  EXPECT_FALSE(CodePanelShown()) << "nine taps do nothing";
  TapSpot(1);
  ASSERT_TRUE(CodePanelShown());

  ASSERT_TRUE(TypeInto(PanelLayer, 0, Code, "1234"));
  Step(3);
  EXPECT_TRUE(CodePanelShown()) << "a wrong code leaves the panel open";
  EXPECT_FALSE(DebugShown());
  // The wrong code is still in the field and would stand in front of the right one.
  Field(PanelLayer, 0, Code)->SetText("");
  ASSERT_TRUE(TypeInto(PanelLayer, 0, Code, "8056"));
  ASSERT_TRUE(RunUntil([this] { return DebugShown(); }, 3));
  EXPECT_FALSE(CodePanelShown());
  // Success closes the panel and empties the field, while the unlocked flag stays set for the
  // single tap tried below.
  EXPECT_EQ(Field(PanelLayer, 0, Code)->GetText(), "");
  EXPECT_TRUE(Logic().IsUnlocked());

  ASSERT_TRUE(Tap(DebugLayer, 0, "CloseButton"));
  // An ASSERT, because a screen that had stayed open would satisfy the last check without the tap
  // doing anything.
  ASSERT_FALSE(DebugShown());
  TapSpot(1);
  EXPECT_TRUE(RunUntil([this] { return DebugShown(); }, 3)) << "unlocked, one tap opens the screen";
}

TEST_F(DebugScreenTest, TheCodePanelClosesWithoutOpeningAnything) {
  StartInLobby(0);
  UntilAWindowBegins();
  TapSpot(DebugShowLogic::TapsToAsk);
  ASSERT_TRUE(CodePanelShown());
  ASSERT_TRUE(Tap(PanelLayer, 0, "PasswordPanel/Close"));
  EXPECT_FALSE(CodePanelShown());
  EXPECT_FALSE(DebugShown());
  EXPECT_FALSE(Logic().IsUnlocked());
}

TEST_F(DebugScreenTest, LevelAndWorldJumpsReadWholeNumbersAndStayInsideTheWorlds) {
  StartInLobby(0);
  UntilAWindowBegins();
  OpenWithTheCode();
  // Zero, a negative number, a number beyond the range of an int and an empty field: each must
  // leave the level alone and start no restart.
  for (const char* ignored : {"0", "-4", "99999999999", ""}) {
    ASSERT_TRUE(Do("LevelField", ignored, "ChangeLevel")) << ignored;
    EXPECT_EQ(ProgressionInfo::CurrentLevel, 0) << "\"" << ignored << "\" does nothing";
    EXPECT_FALSE(In<Modules::States::RestartRoundState>());
  }
  // A world past the end is clamped, unlike the level inputs above, which are ignored. The jump
  // lands on the world's first wave.
  ASSERT_TRUE(Do("WorldField", "9", "ChangeWorld"));
  EXPECT_EQ(ProgressionInfo::CurrentWorld, ProgressionInfo::LastWorld) << "past the last world: the last";
  EXPECT_EQ(ProgressionInfo::GetWave(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("zd_current_world_numeric", -1), ProgressionInfo::LastWorld) << "saved";

  ASSERT_TRUE(Do("WorldField", "2", "ChangeWorld"));
  ASSERT_TRUE(Do("LevelField", "3", "ChangeLevel"));
  // CurrentLevel counts from zero across all worlds: (2 - 1) * 15 + (3 - 1) = 17.
  EXPECT_EQ(ProgressionInfo::CurrentLevel, 17) << "level 3 of world 2, 15 levels a world";
  EXPECT_EQ(PlayerPrefs::GetInt("zd_current_level", -1), 17);
  // Level 40 is cut to the world's fifteenth. Counted on through the worlds, it would have landed
  // in the third.
  ASSERT_TRUE(Do("LevelField", "40", "ChangeLevel"));
  EXPECT_EQ(ProgressionInfo::CurrentWorld, 2) << "a level past the world's last stays in the world";
  EXPECT_EQ(ProgressionInfo::GetWave(), 15);
  Step(Frames(3.0f));  // the restarts run their course, logging nothing
}

TEST_F(DebugScreenTest, CoinsRankTalentsHeroAndTheSdkSwitchesAct) {
  StartInLobby(500);
  UntilAWindowBegins();
  OpenWithTheCode();
  // Expected values are taken from the loaded configuration, so they follow the content when its
  // numbers change.
  const auto& heroes = *ScenarioConfigs::Find<Modules::QX::Data::PlayerHeroesConfig>();

  ASSERT_TRUE(Do("MoneyField", "1234", "GiveMoney"));
  // The lobby started with 500 coins, so adding would have given 1734.
  EXPECT_EQ(Coins(), 1234) << "set, not added";
  ASSERT_TRUE(Do("MoneyField", "0", "GiveMoney"));
  EXPECT_EQ(Coins(), 0);

  ASSERT_TRUE(Do("RankField", "1", "ChangeRank"));
  EXPECT_EQ(PlayerDataSerializer::GetPlayerRankExp(), 0) << "rank 1 does nothing";
  ASSERT_TRUE(Do("RankField", "2", "ChangeRank"));
  // Rank r is reached through RankExps[r - 2], and the button stores 50 above that threshold:
  // entry 0 for rank 2, entry 1 for rank 3 below.
  EXPECT_EQ(PlayerDataSerializer::GetPlayerRankExp(), heroes.RankExps[0] + 50);
  ASSERT_TRUE(Do("RankField", "999", "ChangeRank"));
  EXPECT_EQ(PlayerDataSerializer::GetPlayerRankExp(), heroes.RankExps[0] + 50) << "past the ranks: nothing";

  ASSERT_TRUE(Do("TalentsRankField", "3", "UnlockTalentsToRank"));
  // Unlocking talents raises the rank as well, to the one typed.
  EXPECT_EQ(PlayerDataSerializer::GetPlayerRankExp(), heroes.RankExps[1] + 50);
  EXPECT_EQ(PlayerDataSerializer::GetPlayerLastBoughtTalentIndex(), 3) << "the talents up to rank 3";
  EXPECT_EQ(PlayerDataSerializer::GetPlayerLastBoughtRankTalentIndex(), 1);
  ASSERT_TRUE(Do("UnlockAllTalents"));
  // The stored value is the index of the last talent bought, counted from zero, so owning the
  // whole list reads as its size less one.
  EXPECT_EQ(PlayerDataSerializer::GetPlayerLastBoughtTalentIndex(), static_cast<int>(heroes.Talents.Upgrades.size()) - 1);
  EXPECT_EQ(PlayerDataSerializer::GetPlayerLastBoughtRankTalentIndex(),
            static_cast<int>(heroes.RankTalents.Upgrades.size()) - 1);
  EXPECT_EQ(PlayerDataSerializer::GetPlayerRankExp(), heroes.RankExps[1] + 50) << "rank 50 lies past the ranks";
  EXPECT_GT(Count<Modules::QX::Debug::CheatUIRankUpdateTag>(), 0);

  ASSERT_TRUE(Do("SkinNinja"));
  // The skin is checked twice: as stored, and below in the upgrades the running scene uses.
  EXPECT_EQ(PlayerDataSerializer::GetSkin(), Modules::QX::Data::PlayerSkinType::Ninja);
  EXPECT_EQ(Upgrades().CurrentSkin, Modules::QX::Data::PlayerSkinType::Ninja) << "the hero changes";

  // The label names what the next press will do, not the present state, so it changes to "Enable
  // Rewards" once rewards are off.
  EXPECT_EQ(Text(DebugLayer, 0, "DisableRewards/Label"), "Disable Rewards");
  ASSERT_TRUE(Do("DisableRewards"));
  EXPECT_TRUE(Modules::QX::Flow::SDKWrapper::DisableRewards);
  EXPECT_EQ(Text(DebugLayer, 0, "DisableRewards/Label"), "Enable Rewards");
  ASSERT_TRUE(Do("DisableRewards"));
  EXPECT_FALSE(Modules::QX::Flow::SDKWrapper::DisableRewards);

  ASSERT_TRUE(Do("TestSuite"));
  EXPECT_EQ(SdkCalls("mediation_test_suite").size(), 1u);
}

TEST_F(DebugScreenTest, ResetAllLeavesAStoreThatANewStartReadsAsAFirstStart) {
  // Coins, rank experience, wave, talent and keys all start away from their first-start values, so
  // that each check below can tell a reset from a value never set.
  StartInLobby(5000, 800, 7);
  PlayerDataSerializer::SavePlayerLastBoughtTalentIndex(4);
  PlayerDataSerializer::SaveKeys(6);
  PlayerDataSerializer::Save();
  UntilAWindowBegins();
  OpenWithTheCode();

  ASSERT_TRUE(Do("ResetAll"));
  {
    // Reads the store as written to disk, not the one in memory. The defaults matter: -1 proves
    // that world and level were written afresh, while 0 for coins and keys accepts a missing key
    // too.
    const auto disk = OnDisk();
    EXPECT_EQ(disk->GetInt("c_wallet_0", 0), 0);
    EXPECT_EQ(disk->GetInt("zd_current_world_numeric", -1), 1) << "the old progress is not written back";
    EXPECT_EQ(disk->GetInt("zd_current_level", -1), 0);
    EXPECT_FALSE(disk->HasKey(PlayerDataSerializer::PLAYER_RANK_EXP_SAVE_KEY));
    EXPECT_EQ(disk->GetInt(PlayerDataSerializer::KEYS_SAVE_KEY, 0), 0);
  }
  EXPECT_EQ(ProgressionInfo::CurrentWorld, 1);
  EXPECT_EQ(ProgressionInfo::CurrentLevel, 0) << "the progress in memory is reset too";
  // The wallet in the app container holds its own amount, which clearing the store alone would
  // leave at the old value.
  Modules::Currency::WalletsFacade* wallets = nullptr;
  ASSERT_TRUE(Modules::Container::AppContainer::Instance()->SafeGetComponent(wallets));
  EXPECT_EQ(wallets->Player().Amount(), 0) << "and the coins";
  // Counted before the run to play, so that an unchanged number afterwards shows no lobby came up
  // on the way.
  const int lobbies = Count<Modules::QX::Flow::ShownTTSTag>();
  ASSERT_TRUE(RunUntilPlay()) << "the restart plays the first level at once, as a first start does";
  EXPECT_EQ(Count<Modules::QX::Flow::ShownTTSTag>(), lobbies) << "without the lobby";
  EXPECT_EQ(ProgressionInfo::GetWave(), 1);

  // Starting again makes the game read the store, which shows that the state reset in memory was
  // not hiding old values there.
  RestartGame();
  EXPECT_EQ(ProgressionInfo::CurrentWorld, 1);
  EXPECT_EQ(ProgressionInfo::GetWave(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("c_wallet_0", 0), 0);
  EXPECT_EQ(PlayerDataSerializer::GetPlayerRankExp(), 0);
  // -1 stands for no talent bought, as 0 is the index of the first one.
  EXPECT_EQ(PlayerDataSerializer::GetPlayerLastBoughtTalentIndex(), -1);
  EXPECT_EQ(PlayerDataSerializer::GetKeys(), 0);
}

}  // namespace
}  // namespace ScreenTests

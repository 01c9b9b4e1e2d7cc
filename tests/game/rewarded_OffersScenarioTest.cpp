// The video offers that wrap a round, through the real game scene under each answer of the SDK
// stand-in: the free level-up after an upgrade pick, the chest game with its keys and payout,
// the get-skin offer in place of the next level, and the boost panel with the frost and the air
// strike played by their effect objects. A watched video ("rewarded") buys the offer; a video
// not watched to the end ("failed") or none at all ("no_video") leaves the game as it was.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "framework/container/SceneContainer.h"
#include "framework/levelspawner/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/AdsConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/Components.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/progression/Components.h"
#include "game/rewarded/ChestButton.h"
#include "game/rewarded/ChestMiniGameUI.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/FreeLevelUpUI.h"
#include "game/rewarded/InLevelBoostUI.h"
#include "game/screens/ScreenIds.h"
#include "game/screens/ScreenRequests.h"
#include "tests/game/flow_round_Support.h"

namespace {

using namespace RoundTests;
using Engine::Ecs::Entity;
using Modules::QX::Data::PlayerDataSerializer;
using Modules::QX::Data::PlayerSkinType;
using Modules::QX::Data::PlayerUpgradeType;
namespace Rewarded = Modules::QX::Rewarded;
namespace Screens = Modules::QX::Screens;
namespace States = Modules::States;

// Screen ids count within one layer, so FreeLevelUpScreen and GamePlayScreen can both be 1: the
// first is looked up on BonusLayer, the second on TapLayer, as are GetSkinScreen and ChestScreen.
constexpr int BonusLayer = 1;
constexpr int ChoiceScreen = 0;
constexpr int FreeLevelUpScreen = 1;
constexpr int GetSkinScreen = 6;
constexpr int ChestScreen = 7;
constexpr int GamePlayScreen = 1;
// The shipped thresholds and first offer (IncreaseDamage first).
constexpr float FirstLevelUp = 3.0f;
// The shipped chest range and random addition.
constexpr int ChestLow = 50;
constexpr int ChestHigh = 150;
constexpr int ChestAdder = 20;

// Runs each test once per SDK answer, taken from the test parameter. Tests branch on Rewarded()
// and VideoAvailable(), so "failed" shares the opening steps with "rewarded" and the outcome with
// "no_video".
class Offers : public RoundScenario, public ::testing::WithParamInterface<const char*> {
 protected:
  // The answer is stored before the base set-up runs, so that anything started there already finds
  // it.
  void SetUp() override {
    _rewardedVideos = GetParam();
    RoundScenario::SetUp();
  }
  // The parameter is a C string; wrapping it in std::string compares the text and not the
  // pointers.
  bool Rewarded() const { return std::string(GetParam()) == "rewarded"; }
  bool VideoAvailable() const { return std::string(GetParam()) != "no_video"; }

  // A failed ASSERT leaves only this helper and not the calling test, which goes on with its next
  // line.
  void StartPlaying() {
    Start();
    ASSERT_TRUE(RunUntilPlay());
  }
  // Hands out the config object itself and not a copy, so a test can retune an offer by writing to
  // it. EXPECT stands here because ASSERT needs a function returning void.
  Modules::QX::Data::AdsConfig& Ads() {
    auto* ads = ScenarioConfigs::Find<Modules::QX::Data::AdsConfig>();
    EXPECT_NE(ads, nullptr);
    return *ads;
  }
  Modules::QX::Data::PlayerUpgrades& Upgrades() {
    return *Modules::Container::SceneContainer::Instance()->Component<Modules::QX::Data::PlayerUpgrades>();
  }
  // Finds a component by its object's path below a screen; an empty path means the screen's own
  // object. Returns null when the screen or the object is not there, which lets Text() report a
  // gap without a crash.
  template <class C>
  C* On(int layer, int id, const std::string& path) {
    Modules::UICore::ECSUIScreen* screen = Screen(layer, id);
    if (screen == nullptr) return nullptr;
    Engine::Transform* found = path.empty() ? &screen->GetGameObject()->GetTransform()
                                            : screen->GetGameObject()->GetTransform().Find(path);
    return found != nullptr ? found->GetGameObject().GetComponent<C>() : nullptr;
  }
  std::string Text(int layer, int id, const std::string& path) {
    auto* label = On<Engine::UI::Label>(layer, id, path);
    return label != nullptr ? label->GetText() : "<none>";
  }
  // Reads the saved amount, 0 if none was saved. Index 0 is the player's lasting money; index 1
  // gathers the round's winnings until the results screen moves them over.
  int Wallet(int index) { return Engine::Prefs::PlayerPrefs::GetInt("c_wallet_" + std::to_string(index), 0); }
  void Request(Screens::MainScreens id) { Screens::RequestScreen(World(), Screens::Layers::MainLayer, id); }
};

// --- Free level-up ---

TEST_P(Offers, TheFreeLevelUpRaisesTheLastPickOnceForAWatchedVideo) {
  StartPlaying();
  // Offered after every pick on every level here, so that the test does not hang on a draw.
  Ads().RewardedConfig.ChanceForFreeLevelUp = 1.0f;
  Ads().RewardedConfig.LevelUpShowFromLevel = 0;
  // A kill made by hand: the entity gives 3 experience, exactly the first threshold, so the
  // upgrade choice opens without waiting for a fight.
  const Entity kill = World().NewEntity();
  World().GetPool<Modules::QX::Enemies::ExpGiver>().Add(kill).ExpGain = FirstLevelUp;
  World().GetPool<Modules::QX::Flow::DestroySignal>().Add(kill);
  ASSERT_TRUE(RunUntil([this] { return Shows(BonusLayer, ChoiceScreen); }, 3));
  Step();
  // The first card is IncreaseDamage, which the level checks below count on.
  ASSERT_TRUE(Press(BonusLayer, ChoiceScreen, "Card1"));
  // With a video the choice waits on its continue button (a second pick is offered); without,
  // the pick closes it.
  ASSERT_TRUE(RunUntil(
      [this] { return ButtonShown(BonusLayer, ChoiceScreen, "ContinueButton") || !Shows(BonusLayer, ChoiceScreen); },
      4 * 60));
  if (Shows(BonusLayer, ChoiceScreen)) {
    ASSERT_TRUE(Press(BonusLayer, ChoiceScreen, "ContinueButton"));
  }
  Step(2);
  // Both ways out of the choice must leave the pick at level 1; the offer's effect is measured
  // from here.
  EXPECT_EQ(Upgrades().BonusLevel(PlayerUpgradeType::IncreaseDamage), 1);

  // This check comes after the pick was counted, so the run without a video still proves that the
  // ordinary upgrade works.
  if (!VideoAvailable()) {
    EXPECT_FALSE(Shows(BonusLayer, FreeLevelUpScreen)) << "no video, no offer";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    return;
  }
  ASSERT_TRUE(Shows(BonusLayer, FreeLevelUpScreen));
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "play stays paused for the offer";
  EXPECT_EQ(Text(BonusLayer, FreeLevelUpScreen, "Panel/Levels/Current"), "LVL 1");
  EXPECT_EQ(Text(BonusLayer, FreeLevelUpScreen, "Panel/Levels/Next"), "LVL 2");
  // Damage grows by 10% a level over a base of 100%: level 1 reads 110% and level 2 reads 120%.
  EXPECT_EQ(Text(BonusLayer, FreeLevelUpScreen, "Panel/Bonuses/Current"), "110%");
  EXPECT_EQ(Text(BonusLayer, FreeLevelUpScreen, "Panel/Bonuses/Next"), "120%");
  EXPECT_FALSE(ButtonShown(BonusLayer, FreeLevelUpScreen, "NoThanks")) << "the decline waits";
  // The button has to appear while the time scale is 0, so its wait cannot run on scaled time; one
  // that did would never end here.
  ASSERT_TRUE(RunUntil([this] { return ButtonShown(BonusLayer, FreeLevelUpScreen, "NoThanks"); }, 3 * 60));

  ASSERT_TRUE(Press(BonusLayer, FreeLevelUpScreen, "VideoButton"));
  ASSERT_TRUE(RunUntil([this] { return !Shows(BonusLayer, FreeLevelUpScreen); }, 10));
  Step(2);
  // Level 1 from the card plus one for a watched video gives 2; a video broken off closes the
  // offer too but leaves 1.
  EXPECT_EQ(Upgrades().BonusLevel(PlayerUpgradeType::IncreaseDamage), Rewarded() ? 2 : 1);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "play resumes";
  EXPECT_FALSE(Shows(BonusLayer, FreeLevelUpScreen)) << "offered once, not again after itself";
  EXPECT_TRUE(In<States::GamePlayState>());
}

// One row of the text table: an upgrade, the level it has now, and the texts expected for that
// level and for the one after it.
struct BonusText {
  PlayerUpgradeType Type;
  int Level;
  const char* Current;
  const char* Next;
};

TEST_P(Offers, TheFreeLevelUpShowsEachUpgradesBonusAtBothLevels) {
  // One answer is enough, as the test calls the offer directly and never presses its video button.
  if (!Rewarded()) GTEST_SKIP() << "the texts do not depend on the answer";
  StartPlaying();
  // The screen is opened without a pick, because ShowFreeUpgrade writes into the labels of a live
  // screen.
  Screens::RequestScreen(World(), Screens::Layers::BonusLayer, Screens::BonusLayer::FreeLevelUp);
  Step(2);
  auto* offer = On<Rewarded::FreeLevelUpUI>(BonusLayer, FreeLevelUpScreen, "Panel");
  ASSERT_NE(offer, nullptr);
  // Most rows follow base plus level times step: speed at level 2 is 100% + 2 * 30% = 160%, frost
  // at level 1 is 100% - 20% = 80%. Crit and headshot have no base, so crit at level 2 is 2 * 2% =
  // 4%. The order matters for the last row: Spikes writes no text, so it must come right after
  // StrongWall to read 125% and 150%.
  const std::vector<BonusText> cases = {
      {PlayerUpgradeType::IncreaseSpeed, 2, "160%", "190%"},
      {PlayerUpgradeType::Frost, 1, "80%", "60%"},  // slows: the step is negative
      {PlayerUpgradeType::DecreasesActiveItemActivation, 1, "-0.50s", "-1.00s"},
      {PlayerUpgradeType::CritShoot, 2, "4%", "6%"},
      {PlayerUpgradeType::Headshot, 1, "1%", "2%"},
      {PlayerUpgradeType::StrongWall, 1, "125%", "150%"},
      // Spikes and every later type keep the texts of the offer before.
      {PlayerUpgradeType::Spikes, 1, "125%", "150%"},
  };
  for (const BonusText& c : cases) {
    offer->ShowFreeUpgrade(c.Type, c.Level);
    // The upgrade's number goes into the message, since all rows fail on the same line.
    EXPECT_EQ(Text(BonusLayer, FreeLevelUpScreen, "Panel/Bonuses/Current"), c.Current) << static_cast<int>(c.Type);
    EXPECT_EQ(Text(BonusLayer, FreeLevelUpScreen, "Panel/Bonuses/Next"), c.Next) << static_cast<int>(c.Type);
  }
  // The shipped triple-shot table ends at level 3: the next level reads its last entry again.
  offer->ShowFreeUpgrade(PlayerUpgradeType::TripleShoot, 3);
  // The two texts are compared with each other, so the check holds whatever the table's last value
  // is.
  EXPECT_EQ(Text(BonusLayer, FreeLevelUpScreen, "Panel/Bonuses/Current"),
            Text(BonusLayer, FreeLevelUpScreen, "Panel/Bonuses/Next"));
  // Only the offered upgrade's picture shows.
  Engine::Transform* pictures = Screen(BonusLayer, FreeLevelUpScreen)->GetGameObject()->GetTransform().Find("Panel/Picture");
  ASSERT_NE(pictures, nullptr);
  // Counts over all the pictures, because the loop above has already shown other upgrades, and one
  // left switched on would raise the count above 1.
  int shown = 0;
  for (Engine::Transform* child : pictures->GetChildren()) shown += child->GetGameObject().IsActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(pictures->Find("TripleShoot")->GetGameObject().IsActiveSelf());
  Screens::HideLayer(World(), Screens::Layers::BonusLayer);
  Step();
}

// --- Chest game ---

class ChestGame : public Offers {
 protected:
  // Chests are numbered from 1 to 9, as in their object names.
  Rewarded::ChestButton* Chest(int number) {
    return On<Rewarded::ChestButton>(TapLayer, ChestScreen, "Chests/Chest" + std::to_string(number));
  }
  // A finger on the chest, as the event system hands it over.
  void Tap(int number) { Chest(number)->OnPointerDown({}); }
  // The game waits in the lobby: nothing ends a round while the chests are opened.
  void WaitInTheLobby() {
    // Must be saved before Start(): a fresh game plays its first level at once and would never
    // stop in the lobby.
    Engine::Prefs::PlayerPrefs::SetInt(Modules::QX::Flow::OnNextLevelEnter::SAVE_KEY, 1);
    Start();
    ASSERT_TRUE(RunUntilLobby());
    Step(2);
  }
  // The keys are saved before the screen is asked for, so it opens with them in hand.
  void OpenGame(int keys) {
    PlayerDataSerializer::SaveKeys(keys);
    Request(Screens::MainScreens::ChestMiniGame);
    ASSERT_TRUE(RunUntil([this] { return Shows(TapLayer, ChestScreen); }, 3));
  }
  int RoundReward() { return Wallet(1); }
};

TEST_P(ChestGame, EachKeyOpensOneChestThatPaysWithinItsRangeAndLeavingPaysOut) {
  WaitInTheLobby();
  OpenGame(3);
  // Payouts are checked as differences from this amount, so money already in the round wallet does
  // not disturb them.
  const int before = RoundReward();
  const int player = Wallet(0);
  EXPECT_EQ(Text(TapLayer, ChestScreen, "Wallet/Amount"), std::to_string(player));

  // A double tap before the next frame opens one chest with one key.
  Tap(1);
  // No frame runs between the two taps, so the first must close the chest and take its key within
  // the call itself: 3 keys become 2, not 1.
  Tap(1);
  EXPECT_EQ(PlayerDataSerializer::GetKeys(), 2);
  EXPECT_EQ(Text(TapLayer, ChestScreen, "GetKeys/Label"), "GET +1");
  Step();
  const int first = RoundReward() - before;
  // The bounds are 150 and 150 + 20 = 170.
  EXPECT_GE(first, ChestHigh) << "the first chest after a level spawn pays the top of the range";
  EXPECT_LE(first, ChestHigh + ChestAdder);

  Tap(2);
  Step();
  const int second = RoundReward() - before - first;
  EXPECT_GE(second, ChestLow) << "the second pays the bottom";
  // The bounds are 50 and 50 + 20 = 70.
  EXPECT_LE(second, ChestLow + ChestAdder);
  // One key is still left, so the video for more is not offered yet.
  EXPECT_FALSE(ButtonShown(TapLayer, ChestScreen, "GetKeys"));

  Tap(3);
  Step();
  const int third = RoundReward() - before - first - second;
  // From the third chest on, the prize may fall anywhere in the range: at least 50 and below 150 +
  // 20 = 170.
  EXPECT_GE(third, ChestLow);
  EXPECT_LT(third, ChestHigh + ChestAdder);
  EXPECT_EQ(PlayerDataSerializer::GetKeys(), 0);
  EXPECT_TRUE(ButtonShown(TapLayer, ChestScreen, "GetKeys")) << "the last key offers three more";

  // Out of keys: a tap opens nothing and pays nothing.
  Tap(4);
  Step();
  EXPECT_EQ(RoundReward(), before + first + second + third);
  // The refused chest stays closed and usable; the rewarded run opens this same chest further
  // down.
  EXPECT_TRUE(Chest(4)->IsActive());

  Step(110);  // the opened chests show their money; the wallet text counts it in
  // The text already includes the chests' money, although the lasting wallet receives it only on
  // the results screen.
  EXPECT_EQ(Text(TapLayer, ChestScreen, "Wallet/Amount"), std::to_string(player + first + second + third));

  ASSERT_TRUE(Press(TapLayer, ChestScreen, "GetKeys"));
  Step(2);
  // The keys stood at 0, so a watched video makes them 3; the other answers add none.
  EXPECT_EQ(PlayerDataSerializer::GetKeys(), Rewarded() ? 3 : 0);
  if (Rewarded()) {
    EXPECT_FALSE(ButtonShown(TapLayer, ChestScreen, "GetKeys"));
    Tap(4);
    Step();
    EXPECT_EQ(PlayerDataSerializer::GetKeys(), 2);
    EXPECT_GT(RoundReward(), before + first + second + third);
    // Two different chests tapped within one frame each take a key, so 2 keys become 0 and all
    // three runs reach the decline without keys.
    Tap(5);
    Tap(6);
    Step();
  }
  // Out of keys again: the decline shows after its wait of game time; leaving drops the keys
  // and pays out.
  EXPECT_FALSE(ButtonShown(TapLayer, ChestScreen, "NoThanks"));
  ASSERT_TRUE(RunUntil([this] { return ButtonShown(TapLayer, ChestScreen, "NoThanks"); }, 3 * 60));
  // Read before leaving, because the results screen empties this wallet into the lasting one.
  const int won = RoundReward();
  ASSERT_TRUE(Press(TapLayer, ChestScreen, "NoThanks"));
  ASSERT_TRUE(RunUntil([this] { return Shows(TapLayer, RoundCompletedScreen); }, 3));
  Step(2);
  EXPECT_EQ(PlayerDataSerializer::GetKeys(), 0);
  EXPECT_EQ(Wallet(1), 0) << "the results screen paid the chests";
  EXPECT_EQ(Wallet(0), player + won);
}

TEST_P(ChestGame, TheNinthChestLeavesOnlyTheWayOutAndAnEmptyRangeGivesItsLowerBound) {
  // Three keys to begin with and three for each of two videos make the nine that are needed.
  if (!Rewarded()) GTEST_SKIP() << "nine chests need two videos";
  WaitInTheLobby();
  // With both ends at 70 and nothing added at random, top, bottom and drawn prizes are all 70, so
  // the total can be checked exactly.
  Ads().RewardedConfig.ChestMoneyRange = {70, 70};
  Ads().RewardedConfig.MoneyRandomAdder = 0.0f;
  OpenGame(3);
  const int before = RoundReward();
  for (int chest = 1; chest <= 9; ++chest) {
    // True before chest 4 and again before chest 7, when the three keys in hand are spent.
    if (PlayerDataSerializer::GetKeys() == 0) {
      ASSERT_TRUE(Press(TapLayer, ChestScreen, "GetKeys"));
      Step();
    }
    Tap(chest);
    Step();
  }
  EXPECT_EQ(RoundReward() - before, 9 * 70);
  EXPECT_TRUE(ButtonShown(TapLayer, ChestScreen, "Continue"));
  // The keys are at 0 here too, but with no chest left to open more of them are not offered.
  EXPECT_FALSE(ButtonShown(TapLayer, ChestScreen, "GetKeys"));
  EXPECT_EQ(PlayerDataSerializer::GetKeys(), 0);
  ASSERT_TRUE(Press(TapLayer, ChestScreen, "Continue"));
  ASSERT_TRUE(RunUntil([this] { return Shows(TapLayer, RoundCompletedScreen); }, 3));
  Step();
}

// --- Get-skin offer ---

TEST_P(Offers, TheGetSkinOfferSavesTheSkinOnlyForAWatchedVideoThenTheNextLevelFollows) {
  StartPlaying();
  // Stops the test if the starting skin differs, since the last checks take Archer to mean that
  // nothing changed.
  ASSERT_EQ(Upgrades().CurrentSkin, PlayerSkinType::Archer);
  ASSERT_TRUE(RunUntilWon());
  // What a full skin-unlocker progress would make the roulette ask for.
  const Entity request = World().NewEntity();
  // The tag and the skin go on one entity, and before the money is taken, because taking it leads
  // on to the next screen.
  World().GetPool<Rewarded::UnlockSkinTag>().Add(request);
  World().GetPool<Rewarded::SkinToUnlock>().Add(request).SkinType = PlayerSkinType::Ninja;
  ASSERT_TRUE(TakePlainMoney());
  ASSERT_TRUE(RunUntil([this] { return Shows(TapLayer, GetSkinScreen); }, 3 * 60)) << "in place of the next level";
  Step();
  auto* ninja = Screen(TapLayer, GetSkinScreen)->GetGameObject()->GetTransform().Find("Skin/Ninja");
  auto* archer = Screen(TapLayer, GetSkinScreen)->GetGameObject()->GetTransform().Find("Skin/Archer");
  EXPECT_TRUE(ninja->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(archer->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(ButtonShown(TapLayer, GetSkinScreen, "NoThanks"));
  ASSERT_TRUE(RunUntil([this] { return ButtonShown(TapLayer, GetSkinScreen, "NoThanks"); }, 3 * 60));

  ASSERT_TRUE(Press(TapLayer, GetSkinScreen, "VideoButton"));
  ASSERT_TRUE(RunUntilLobby(3 * 60)) << "the next level follows either way";
  // The skin in use and the saved skin are checked apart, as either could change without the
  // other.
  EXPECT_EQ(Upgrades().CurrentSkin, Rewarded() ? PlayerSkinType::Ninja : PlayerSkinType::Archer);
  EXPECT_EQ(PlayerDataSerializer::GetSkin(), Rewarded() ? PlayerSkinType::Ninja : PlayerSkinType::Archer);
}

// --- Boosts ---

class Boosts : public Offers {
 protected:
  // Set before the base set-up. The level's own waves are kept because the boosts need enemies on
  // the field; without them the round would soon be won.
  void SetUp() override {
    _keepWaves = true;
    Offers::SetUp();
  }
  Rewarded::InLevelBoostUI* Panel() { return On<Rewarded::InLevelBoostUI>(TapLayer, GamePlayScreen, "BoostPanel"); }
  // Plays until enemies walk the field.
  void PlayUntilEnemies() {
    StartPlaying();
    // Waits up to 20 seconds for two enemies, so that an effect on the whole field differs from an
    // effect on one.
    ASSERT_TRUE(RunUntil([this] { return Count<Modules::QX::Enemies::Enemy>() >= 2; }, 20 * 60));
    Step(30);
  }
  // Lists positions in filter order without their entities. Moved() pairs two such lists by index,
  // so the order must hold between the two calls.
  std::vector<glm::vec3> EnemyPositions() {
    std::vector<glm::vec3> positions;
    auto& views = World().GetPool<Modules::ViewHub::OrvaneView>();
    for (const Entity e : World().Filter<Modules::QX::Enemies::Enemy, Modules::ViewHub::OrvaneView>().End())
      positions.push_back(views.Get(e).Transform->GetPosition());
    return positions;
  }
  // Gives the longest way any one enemy went, over the length of the shorter list, and 0 for an
  // empty one. A small result therefore speaks for all paired enemies, a large one for at least
  // one of them.
  float Moved(const std::vector<glm::vec3>& before) {
    const std::vector<glm::vec3> after = EnemyPositions();
    float most = 0.0f;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
      most = std::max(most, glm::length(after[i] - before[i]));
    return most;
  }
};

TEST_P(Boosts, TheFrostBoughtOnThePanelFreezesEveryEnemyForItsTime) {
  PlayUntilEnemies();
  // The panel offers the frost on even levels and the air strike on odd ones.
  ASSERT_EQ(ProgressionInfo::CurrentLevel % 2, 0) << "the first level offers the frost";
  Rewarded::InLevelBoostUI* panel = Panel();
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  Step(40);
  if (!VideoAvailable()) {
    EXPECT_FALSE(panel->IsActive()) << "without a video the panel hides instead";
    EXPECT_FALSE(panel->GetGameObject()->IsActiveSelf());
    return;
  }
  EXPECT_TRUE(ButtonShown(TapLayer, GamePlayScreen, "Frost"));
  EXPECT_FALSE(ButtonShown(TapLayer, GamePlayScreen, "AirStrike"));
  ASSERT_TRUE(Press(TapLayer, GamePlayScreen, "Frost"));
  Step(2);
  if (!Rewarded()) {
    EXPECT_EQ(panel->DeltaTimeMultiplier(), 1.0f) << "the bars run again";
    // As long as the bought frost is given to begin, so a freeze started by mistake would show up
    // here.
    Step(120);
    EXPECT_EQ(Count<Rewarded::EnemiesFrozenTag>(), 0);
    return;
  }
  EXPECT_FALSE(panel->IsActive());
  // The freeze starts from the effect's animation and not from the press, hence the wait of up to
  // two seconds.
  ASSERT_TRUE(RunUntil([this] { return Count<Rewarded::EnemiesFrozenTag>() > 0; }, 2 * 60))
      << "the effect's animation event never froze the enemies";
  const float frostTime = Ads().RewardedConfig.FrostTime;
  const std::vector<glm::vec3> frozen = EnemyPositions();
  // Stops half a second before the end: a FrostTime of 4 would give 4 * 60 - 30 = 210 frames. The
  // 60 frames after the checks then pass the end by about as much.
  Step(static_cast<int>(frostTime * 60.0f) - 30);
  EXPECT_LT(Moved(frozen), 0.01f) << "frozen enemies stand still";
  // One marker stands for the whole field, however many enemies there are.
  EXPECT_EQ(Count<Rewarded::EnemiesFrozenTag>(), 1);
  Step(60);
  EXPECT_EQ(Count<Rewarded::EnemiesFrozenTag>(), 0) << "the frost lasts FrostTime";
  const std::vector<glm::vec3> thawed = EnemyPositions();
  Step(60);
  EXPECT_GT(Moved(thawed), 0.01f) << "thawed enemies walk on";
}

TEST_P(Boosts, AResumeDuringAFrostLetsTheEnemiesWalkWhileTheFreezeRunsOut) {
  if (!Rewarded()) GTEST_SKIP() << "the frost itself does not depend on the answer";
  PlayUntilEnemies();
  // Posts the signal directly, leaving out the panel, the video and the effect's animation.
  Post<Rewarded::DoEnemyFrostSignal>();
  Step(2);
  ASSERT_EQ(Count<Rewarded::EnemiesFrozenTag>(), 1);
  // A resume lifts every pause marker, the freeze's own among them.
  Post<Modules::QX::Flow::SetPauseSignal>().SetPause = false;
  Step(2);
  // Two markers are at work: EnemiesFrozenTag lasts as long as the freeze, while EnemiesPausedTag
  // is what holds the enemies. The resume removes only the second.
  EXPECT_EQ(Count<Rewarded::EnemiesFrozenTag>(), 1);
  EXPECT_EQ(Count<Modules::QX::Flow::EnemiesPausedTag>(), 0);
  const std::vector<glm::vec3> before = EnemyPositions();
  Step(60);
  EXPECT_GT(Moved(before), 0.01f) << "nothing holds them any more";
  // A whole FrostTime on top of the frames already run is sure to pass the end of the freeze.
  Step(static_cast<int>(Ads().RewardedConfig.FrostTime * 60.0f));
  EXPECT_EQ(Count<Rewarded::EnemiesFrozenTag>(), 0) << "the freeze still ends on time";
}

TEST_P(Boosts, TheAirStrikeHitsEveryEnemyThroughItsHitSignal) {
  PlayUntilEnemies();
  // The air strike is offered on odd levels.
  ProgressionInfo::CurrentLevel = 1;
  Rewarded::InLevelBoostUI* panel = Panel();
  panel->SetActive(true);
  // The panel picks its boost while being activated, so the level is odd for that call only and is
  // put back before the next frame runs.
  ProgressionInfo::CurrentLevel = 0;
  Step(40);
  if (!VideoAvailable()) {
    EXPECT_FALSE(panel->IsActive());
    return;
  }
  EXPECT_TRUE(ButtonShown(TapLayer, GamePlayScreen, "AirStrike"));
  EXPECT_FALSE(ButtonShown(TapLayer, GamePlayScreen, "Frost"));
  auto& enemies = World().GetPool<Modules::QX::Enemies::Enemy>();
  const float damage = Ads().RewardedConfig.AirStrikeDamage;
  ASSERT_TRUE(Press(TapLayer, GamePlayScreen, "AirStrike"));
  // Watch every enemy's health from the moment the strike lands.
  int hits = 0;
  // Takes every enemy's health before each frame and compares it after, for up to three seconds,
  // stopping at the first frame with a hit. Comparing frame by frame keeps small losses from
  // adding up to a strike.
  for (int frame = 0; frame < 3 * 60 && hits == 0; ++frame) {
    std::vector<std::pair<Entity, float>> before;
    for (const Entity e : World().Filter<Modules::QX::Enemies::Enemy>().End()) before.emplace_back(e, enemies.Get(e).CurrentHP);
    Step();
    for (const auto& [e, was] : before) {
      // A dead entity is ruled out first, so health is read only from an enemy that still exists.
      if (!World().IsEntityAlive(e) || !enemies.Has(e)) {
        ++hits;  // killed by it
      } else if (was - enemies.Get(e).CurrentHP >= damage - 0.01f) {
        // The 0.01 leaves room for rounding in the subtraction.
        ++hits;
      }
    }
  }
  EXPECT_EQ(hits > 0, Rewarded()) << "the strike hits only when bought";
}

// Each fixture is a suite of its own and needs its own instantiation, also when it derives from
// Offers. The answer becomes the end of the test's name, where only letters, digits and
// underscores are allowed, hence "no_video".
const auto kAnswers = ::testing::Values("rewarded", "failed", "no_video");
const auto kAnswerName = [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); };
INSTANTIATE_TEST_SUITE_P(Answers, Offers, kAnswers, kAnswerName);
INSTANTIATE_TEST_SUITE_P(Answers, ChestGame, kAnswers, kAnswerName);
INSTANTIATE_TEST_SUITE_P(Answers, Boosts, kAnswers, kAnswerName);

}  // namespace

// The world run's progression through the real game scene: kills give experience, a threshold
// pauses play and opens the upgrade choice on the bonus layer, a pick raises the upgrade's level
// in the mirror and the run cache and reaches the store at the next checkpoint, and the picks
// are replayed at every level spawn. A world's first level clears the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/container/SceneContainer.h"
#include "framework/playerlevel/StoredArrays.h"
#include "framework/states/Components.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/progression/Components.h"
#include "game/screens/ChooseBonusUI.h"
#include "tests/game/flow_round_Support.h"

namespace {

using namespace RoundTests;
using Engine::Ecs::Entity;
using Modules::QX::Data::PlayerDataSerializer;
using Modules::QX::Data::PlayerUpgradeType;
namespace Progression = Modules::QX::Progression;
namespace States = Modules::States;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
namespace StoredArrays = Modules::PlayerLevel::StoredArrays;

constexpr int BonusLayer = 1;
constexpr int ChoiceScreen = 0;
constexpr int FreeLevelUpScreen = 1;
constexpr int GamePlayScreen = 1;  // MainLayer
// The shipped thresholds of the first two level-ups.
constexpr float FirstLevelUp = 3.0f;
constexpr float SecondLevelUp = 7.0f;
// The shipped world-1 offer at the first level-up: three fixed cards.
constexpr PlayerUpgradeType FirstOffer[3] = {PlayerUpgradeType::IncreaseDamage, PlayerUpgradeType::DecreaseReload,
                                             PlayerUpgradeType::MoreHP};

class ProgressionScenario : public RoundScenario {
 protected:
  Progression::PlayerExperience& Experience() {
    for (const Entity e : World().Filter<Progression::PlayerExperience>().End())
      return World().GetPool<Progression::PlayerExperience>().Get(e);
    ADD_FAILURE() << "no experience entity";
    static Progression::PlayerExperience none;
    return none;
  }
  // An enemy destroyed this frame that gives `exp`, as the enemies' hit handling leaves it.
  void Kill(float exp) {
    const Entity e = World().NewEntity();
    World().GetPool<Modules::QX::Enemies::ExpGiver>().Add(e).ExpGain = exp;
    World().GetPool<Modules::QX::Flow::DestroySignal>().Add(e);
  }
  int Mirror(PlayerUpgradeType type) {
    auto* upgrades = Modules::Container::SceneContainer::Instance()->Component<Modules::QX::Data::PlayerUpgrades>();
    return upgrades->BonusLevel(type);
  }
  static int Stored(PlayerUpgradeType type) {
    return PlayerDataSerializer::GetBonuses()[static_cast<std::size_t>(type)];
  }
  bool ChoiceShows() { return Shows(BonusLayer, ChoiceScreen); }
  Engine::GameObject* OnChoice(const std::string& path) {
    Engine::Transform* found = Screen(BonusLayer, ChoiceScreen)->GetGameObject()->GetTransform().Find(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
  }
  template <class C>
  C* OnHud(const std::string& path) {
    Engine::Transform* found = Screen(TapLayer, GamePlayScreen)->GetGameObject()->GetTransform().Find(path);
    return found != nullptr ? found->GetGameObject().GetComponent<C>() : nullptr;
  }
  std::vector<PlayerUpgradeType> Cards() {
    std::vector<PlayerUpgradeType> cards;
    auto* screen = Screen(BonusLayer, ChoiceScreen);
    if (screen == nullptr) return cards;
    for (const auto& card : screen->GetGameObject()->GetComponent<Modules::QX::Screens::ChooseBonusUI>()->Buttons())
      cards.push_back(card->CurrentUpgrade());
    return cards;
  }
  bool OpenChoice(float exp) {
    Kill(exp);
    return RunUntil([this] { return ChoiceShows(); }, 3);
  }
  // The free card, then continue once it shows (a video is available: the screen waits).
  bool PickAndContinue(int card) {
    if (!Press(BonusLayer, ChoiceScreen, "Card" + std::to_string(card))) return false;
    if (!RunUntil([this] { return ButtonShown(BonusLayer, ChoiceScreen, "ContinueButton"); }, 4 * 60) ||
        !Press(BonusLayer, ChoiceScreen, "ContinueButton")) {
      return false;
    }
    // From the third level on the free level-up may be offered after the choice: declined.
    Step();
    if (Shows(BonusLayer, FreeLevelUpScreen)) Press(BonusLayer, FreeLevelUpScreen, "NoThanks");
    return true;
  }
  void PlayFirstLevel() {
    Start();
    ASSERT_TRUE(RunUntilPlay());
  }
};

TEST_F(ProgressionScenario, AThresholdPausesPlayAndTheFreePickRaisesTheUpgrade) {
  PlayFirstLevel();
  EXPECT_EQ(Experience().ExperiencePoints, 0.0f);
  EXPECT_EQ(Experience().CurrentLevel, -1);

  Kill(FirstLevelUp - 1.0f);
  Step();
  EXPECT_EQ(Experience().ExperiencePoints, FirstLevelUp - 1.0f);
  EXPECT_EQ(PlayerDataSerializer::GetPlayerExp(), FirstLevelUp - 1.0f) << "the run cache follows every kill";
  Step(3);
  EXPECT_FALSE(ChoiceShows());

  ASSERT_TRUE(OpenChoice(1.0f));
  EXPECT_EQ(Experience().CurrentLevel, 0);
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "play pauses for the choice";
  EXPECT_EQ(Count<Modules::QX::Flow::PlayerPausedTag>(), 1);
  Step();
  EXPECT_EQ(Cards(), std::vector<PlayerUpgradeType>(std::begin(FirstOffer), std::end(FirstOffer)));
  // Each card shows the picture and name of its upgrade only, as a first level.
  for (int card = 1; card <= 3; ++card) {
    const std::string path = "Cards/Card" + std::to_string(card) + "/Picture/";
    Engine::Transform* root = Screen(BonusLayer, ChoiceScreen)->GetGameObject()->GetTransform().Find("Cards");
    ASSERT_NE(root, nullptr);
    for (int type = 0; type < 35; ++type) {
      const std::string name{Modules::QX::Data::PlayerUpgrades::UpgradeTypeToString(static_cast<PlayerUpgradeType>(type))};
      Engine::Transform* picture = Screen(BonusLayer, ChoiceScreen)->GetGameObject()->GetTransform().Find(path + name);
      ASSERT_NE(picture, nullptr) << path << name;
      EXPECT_EQ(picture->GetGameObject().IsActiveSelf(), static_cast<PlayerUpgradeType>(type) == FirstOffer[card - 1])
          << path << name;
    }
    EXPECT_TRUE(OnChoice("Cards/Card" + std::to_string(card) + "/FirstLevel")->IsActiveInHierarchy());
  }
  // The HUD's level counts from 1 before the first level-up.
  EXPECT_EQ(OnHud<Engine::UI::Label>("LevelAndExp/Level")->GetText(), "Lvl 2");
  EXPECT_EQ(OnHud<Engine::UI::Label>("LevelAndExp/Bar/Exp")->GetText(), "3 / 7");

  ASSERT_TRUE(PickAndContinue(1));
  Step(2);
  EXPECT_EQ(Mirror(PlayerUpgradeType::IncreaseDamage), 1);
  EXPECT_EQ(Stored(PlayerUpgradeType::IncreaseDamage), 1);
  EXPECT_EQ(Stored(PlayerUpgradeType::StrongWall), 1) << "a run always has the plain wall";
  EXPECT_FALSE(ChoiceShows());
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(In<States::GamePlayState>());
}

TEST_F(ProgressionScenario, ADoubleThresholdOpensTheChoiceTwiceWithoutResumingBetween) {
  PlayFirstLevel();
  ASSERT_TRUE(OpenChoice(SecondLevelUp));
  EXPECT_EQ(Experience().CurrentLevel, 0) << "one level-up per check";
  Step();
  ASSERT_TRUE(PickAndContinue(2));
  // The second choice follows a quarter second later; play stays paused all along.
  bool resumed = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        resumed = resumed || Engine::Time::TimeScale() > 0.0f;
        return ChoiceShows() && Experience().CurrentLevel == 1;
      },
      60));
  EXPECT_FALSE(resumed);
  EXPECT_EQ(Stored(PlayerUpgradeType::DecreaseReload), 1);
}

TEST_F(ProgressionScenario, KillsWhilePausedCountButWaitForTheNextCheck) {
  PlayFirstLevel();
  ASSERT_TRUE(OpenChoice(FirstLevelUp));
  const int signalsBefore = Count<Progression::NewExpSignal>();
  Kill(SecondLevelUp);  // paused: counted, no level-up
  Step();
  EXPECT_EQ(Count<Progression::NewExpSignal>(), signalsBefore);
  EXPECT_EQ(Experience().ExperiencePoints, FirstLevelUp + SecondLevelUp);
  EXPECT_EQ(Experience().CurrentLevel, 0);
}

TEST_F(ProgressionScenario, TheCheckpointStoresThePicksAndTheNextLevelReplaysThem) {
  PlayFirstLevel();
  ASSERT_TRUE(OpenChoice(FirstLevelUp));
  Step();
  ASSERT_TRUE(PickAndContinue(3));
  Step(2);
  ASSERT_EQ(Mirror(PlayerUpgradeType::MoreHP), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("zd_wall_player_exp1")) << "nothing reaches the store before a checkpoint";

  // Levels 2 and 3 replay the pick; level 4 is the next checkpoint, whose spawn saves the run.
  ASSERT_TRUE(RunUntil(
      [this] {
        if (ButtonShown(TapLayer, RouletteScreen, PlainMoneyButton)) Press(TapLayer, RouletteScreen, PlainMoneyButton);
        if (ButtonShown(TapLayer, RoundCompletedScreen, ContinueButton)) Press(TapLayer, RoundCompletedScreen, ContinueButton);
        if (ButtonShown(TapLayer, TapScreen, TapButton)) Press(TapLayer, TapScreen, TapButton);
        if (In<States::GamePlayState>() && ProgressionInfo::GetWave() == 2) {
          EXPECT_EQ(Mirror(PlayerUpgradeType::MoreHP), 1);
        }
        return In<States::GamePlayState>() && ProgressionInfo::GetWave() == 4;
      },
      3 * (FramesToWinAnEmptyLevel + FramesToPlainMoney + FramesToFirstLevel)))
      << "wave " << ProgressionInfo::GetWave();
  const std::vector<int> stored = StoredArrays::GetIntArray("zd_wall_player_bonuses_1");
  ASSERT_EQ(stored.size(), 35U);
  EXPECT_EQ(stored[static_cast<std::size_t>(PlayerUpgradeType::MoreHP)], 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("zd_wall_player_exp1", -1.0f), FirstLevelUp);
  EXPECT_EQ(Mirror(PlayerUpgradeType::MoreHP), 1) << "replayed at the spawn";
  EXPECT_EQ(Experience().CurrentLevel, 0) << "worked out again from the experience";
}

TEST_F(ProgressionScenario, AWorldsFirstLevelClearsTheRun) {
  PrepareProgress(1, 5);
  StoredArrays::SetIntArray("zd_wall_player_bonuses_1", std::vector<int>(35, 2));
  PlayerPrefs::SetFloat("zd_wall_player_exp1", 40.0f);
  PrepareProgress(1, 1);
  Start();
  ASSERT_TRUE(RunUntilPlay());
  EXPECT_EQ(Experience().ExperiencePoints, 0.0f);
  EXPECT_EQ(Experience().CurrentLevel, -1);
  EXPECT_EQ(Stored(PlayerUpgradeType::TripleShoot), 0);
  EXPECT_EQ(Stored(PlayerUpgradeType::StrongWall), 1);
  EXPECT_EQ(Mirror(PlayerUpgradeType::TripleShoot), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("zd_wall_player_bonuses_1"));
}

}  // namespace

namespace {

class NoVideoChoice : public ProgressionScenario {
 protected:
  void SetUp() override {
    _rewardedVideos = "no_video";
    ProgressionScenario::SetUp();
  }
};

TEST_F(NoVideoChoice, OneTapClosesTheChoiceAfterThreeQuartersOfASecondWithThePick) {
  PlayFirstLevel();
  ASSERT_TRUE(OpenChoice(FirstLevelUp));
  Step();
  ASSERT_TRUE(Press(BonusLayer, ChoiceScreen, "Card2"));
  // Real time while paused: the pick waits for the cards to fold away.
  Step(40);
  EXPECT_EQ(Stored(PlayerUpgradeType::DecreaseReload), 0);
  EXPECT_TRUE(ChoiceShows());
  ASSERT_TRUE(RunUntil([this] { return Stored(PlayerUpgradeType::DecreaseReload) == 1; }, 20));
  EXPECT_FALSE(ButtonShown(BonusLayer, ChoiceScreen, "ContinueButton")) << "no continue without a video";
  Step(2);
  EXPECT_FALSE(ChoiceShows());
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

}  // namespace

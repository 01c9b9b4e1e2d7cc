// The revive offer through the real game scene and the SDK stand-in: a hero's death with a
// video ready pauses play and opens the revive screen, whose countdown runs in real time; a
// watched video revives the hero once per level, while a video not watched to the end or the
// countdown running out loses the round. Without a video no offer opens.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "game/rewarded/PlayerReviveUI.h"
#include "tests/game/flow_round_Support.h"

namespace {

using namespace RoundTests;
using Engine::Ecs::Entity;
using Modules::QX::Rewarded::PlayerReviveUI;
namespace Hero = Modules::QX::Hero;
namespace States = Modules::States;

constexpr int ReviveScreen = 5;   // MainLayer
constexpr int GamePlayScreen = 1;  // MainLayer
// The content's countdown, in frames of real time.
constexpr int CountdownFrames = 5 * 60;

class ReviveScenario : public RoundScenario {
 protected:
  // The level's own waves keep the round going through a whole countdown.
  void SetUp() override {
    _keepWaves = true;
    RoundScenario::SetUp();
  }
  // The first level of a fresh game plays at once.
  void StartPlaying() {
    Start();
    ASSERT_TRUE(RunUntilPlay());
  }
  Entity TheHero() {
    for (const Entity e : World().Filter<Hero::Player, Modules::ViewHub::OrvaneView>().End()) return e;
    ADD_FAILURE() << "no hero";
    return Engine::Ecs::NullEntity;
  }
  Hero::Player& HeroOf() { return World().GetPool<Hero::Player>().Get(TheHero()); }
  float MaxHP() { return HeroOf().HPBar->GetMaxValue(); }
  // An enemy's blow far beyond the hero's health, seen by the next run of the systems.
  void Kill() { World().GetPool<Modules::QX::Enemies::EnemyHittedSignal>().GetOrAdd(TheHero()).Damage = 1e6f; }
  bool Waiting() { return World().GetPool<Hero::ReviveInProgressTag>().Has(TheHero()); }

  PlayerReviveUI* Offer() {
    Modules::UICore::ECSUIScreen* screen = Screen(TapLayer, ReviveScreen);
    return screen != nullptr ? screen->GetGameObject()->GetComponent<PlayerReviveUI>() : nullptr;
  }
  template <class T>
  T* OnOffer(const std::string& path) {
    Engine::Transform* found = Screen(TapLayer, ReviveScreen)->GetGameObject()->GetTransform().Find(path);
    return found != nullptr ? found->GetGameObject().GetComponent<T>() : nullptr;
  }
  void WinAndTakeMoney() {
    ASSERT_TRUE(RunUntilWon());
    ASSERT_TRUE(TakePlainMoney());
  }
  std::string Seconds() { return OnOffer<Engine::UI::Label>("Timer/Seconds")->GetText(); }

  // Kills the hero and runs until the offer shows and the hero waits on it.
  void DieAndSeeTheOffer() {
    Kill();
    ASSERT_TRUE(RunUntil([this] { return Shows(TapLayer, ReviveScreen); }, 3)) << "no revive offer";
    ASSERT_TRUE(Waiting());
  }
};

TEST_F(ReviveScenario, AWatchedVideoRevivesTheHeroOnceAndTheNextDeathOnTheLevelIsFinal) {
  StartPlaying();
  DieAndSeeTheOffer();
  EXPECT_EQ(Seconds(), "5");

  // Seconds of real time count down, one whole second shown at a time.
  Step(60);
  EXPECT_EQ(Seconds(), "4");
  EXPECT_NEAR(OnOffer<Engine::UI::Image>("Timer")->GetFillAmount(), 0.8f, 0.01f);

  ASSERT_TRUE(Press(TapLayer, ReviveScreen, VideoButton));
  EXPECT_EQ(Offer()->DeltaTimeMultiplier(), 0.0f) << "the countdown holds while the video is asked for";
  ASSERT_TRUE(RunUntil([this] { return !Waiting(); }, 5)) << "the watched video never revived the hero";
  Step();

  EXPECT_FLOAT_EQ(HeroOf().CurrentHP, MaxHP());
  EXPECT_EQ(Count<Hero::RevivedTag>(), 1);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(Shows(TapLayer, GamePlayScreen));
  EXPECT_FALSE(Shows(TapLayer, ReviveScreen));
  EXPECT_TRUE(In<States::GamePlayState>());
  EXPECT_EQ(Offer()->Timer(), PlayerReviveUI::IdleTimer) << "no countdown left behind";
  EXPECT_EQ(Offer()->LastUsedLevel(), ProgressionInfo::CurrentLevel);

  // The same level again: no offer, the round is lost.
  Kill();
  ASSERT_TRUE(RunUntilIn<States::RoundFailedState>(5));
  EXPECT_FALSE(Shows(TapLayer, ReviveScreen));
  EXPECT_EQ(Count<Hero::RevivedTag>(), 1);
}

struct Decline {
  const char* Name;
  const char* Sdk;  // the stand-in's answer to the video
  bool Tap;         // the video is asked for after a second
};

class DeclinedRevive : public ReviveScenario, public ::testing::WithParamInterface<Decline> {
 protected:
  DeclinedRevive() { _rewardedVideos = GetParam().Sdk; }
};

TEST_P(DeclinedRevive, TheCountdownRunningOutLosesTheRound) {
  const Decline decline = GetParam();
  StartPlaying();
  DieAndSeeTheOffer();
  const int shown = Session().Frames();
  if (decline.Tap) {
    Step(60);
    ASSERT_TRUE(Press(TapLayer, ReviveScreen, VideoButton));
    EXPECT_EQ(Offer()->DeltaTimeMultiplier(), 0.0f);
    ASSERT_TRUE(RunUntil([this] { return Offer()->DeltaTimeMultiplier() == 1.0f; }, 5)) << "the countdown never resumed";
  }

  ASSERT_TRUE(RunUntilIn<States::RoundFailedState>(CountdownFrames + 10));
  EXPECT_NEAR(Session().Frames() - shown, CountdownFrames, 3);
  EXPECT_EQ(Count<Hero::RevivedTag>(), 0);
  EXPECT_EQ(Offer()->Timer(), PlayerReviveUI::IdleTimer);
  Step();
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "the offer lifted its pause";
  EXPECT_FALSE(Shows(TapLayer, ReviveScreen)) << "the roulette took the main layer";

  // The next try on the level starts free of the offer, and a death there is offered a revive again.
  ASSERT_TRUE(TakePlainMoney());
  ASSERT_TRUE(ContinueFromResults(RoundFailedScreen));
  ASSERT_TRUE(RunUntilLobby());
  ASSERT_TRUE(TapToStart());
  ASSERT_TRUE(RunUntilPlay());
  EXPECT_FALSE(Waiting()) << "the hero moves, shoots and takes damage again";
  DieAndSeeTheOffer();
}

TEST_F(ReviveScenario, AReviveCarriesOverNoLevelAndAnOfferOnAScreenMadeEarlierHoldsPlayPaused) {
  _keepWaves = false;  // each level is won as soon as it finds nothing to send
  StartPlaying();
  DieAndSeeTheOffer();
  ASSERT_TRUE(Press(TapLayer, ReviveScreen, VideoButton));
  ASSERT_TRUE(RunUntil([this] { return !Waiting(); }, 5));
  WinAndTakeMoney();
  ASSERT_TRUE(RunUntilPlay());
  ASSERT_EQ(ProgressionInfo::GetWave(), 2);

  // A new level: the screen made by the first death offers again, and its own request to
  // resume comes before the death's pause.
  DieAndSeeTheOffer();
  Step();
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "play waits for the offer";
  EXPECT_EQ(Seconds(), "5");
  Step(CountdownFrames - 10);
  EXPECT_EQ(Seconds(), "1");
  EXPECT_TRUE(Waiting());
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  ASSERT_TRUE(RunUntilIn<States::RoundFailedState>(12));
}

INSTANTIATE_TEST_SUITE_P(Offer, DeclinedRevive,
                         ::testing::Values(Decline{"Untouched", "rewarded", false}, Decline{"VideoNotFinished", "failed", true}),
                         [](const ::testing::TestParamInfo<Decline>& param) { return param.param.Name; });

class NoVideo : public ReviveScenario {
 protected:
  NoVideo() { _rewardedVideos = "no_video"; }
};

TEST_F(NoVideo, TheHeroDiesAtOnceAndNoOfferOpens) {
  StartPlaying();
  Kill();
  ASSERT_TRUE(RunUntilIn<States::RoundFailedState>(3));
  EXPECT_EQ(Screen(TapLayer, ReviveScreen), nullptr) << "the revive screen was never made";
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

}  // namespace

// The ads and analytics facade and the round's analytics: the click is reported before the
// video is asked for, the level object follows the current level, the debug switch answers at
// once without any SDK call, and the dispatcher reports each state's entry once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "framework/states/StateFactory.h"
#include "game/flow/Components.h"
#include "game/flow/PandorelAnalyticsEventDispatcher.h"
#include "game/flow/SDKWrapper.h"
#include "tests/game/flow_TestSupport.h"

namespace {

using namespace Modules::QX;
using Engine::Services::RewardedOutcome;
using Flow::SDKWrapper;
using Modules::PlayerLevel::ProgressionInfo;
using nlohmann::json;

// The facade's switch and the current level are static, so a value left by one test would leak
// into the next. The level is zeroed at both ends. The switch is put back only in the destructor,
// which also runs after a failed assertion, so a later test cannot skip the SDK by accident.
class Facade : public FlowTests::FlowServices {
 protected:
  Facade() { ProgressionInfo::CurrentLevel = 0; }
  ~Facade() override {
    SDKWrapper::DisableRewards = false;
    ProgressionInfo::CurrentLevel = 0;
  }
};

TEST_F(Facade, ARewardedVideoIsReportedAsClickedBeforeItIsAskedFor) {
  // CurrentLevel counts from zero and the analytics level is one higher, so the 6 set here appears
  // as 7 in the log.
  ProgressionInfo::CurrentLevel = 6;
  std::vector<bool> results;
  // The callback keeps a reference to results and runs later, from ads.Update(), so the vector
  // must outlive that call.
  SDKWrapper::ShowRewardedVideo("roulette", [&](bool rewarded) { results.push_back(rewarded); });
  EXPECT_TRUE(results.empty()) << "the stand-in answers from its next Update";
  ads.Update();
  EXPECT_EQ(results, std::vector<bool>{true});

  // The whole log is compared, so an extra, missing or reordered call fails the test. The level
  // object is fetched first, then the click event, named by appending the placement to
  // "reward_clicked_", and last comes the request for the video.
  const std::vector<json> expected = {
      {{"api", "analytics_level"}, {"level", 7}},
      {{"api", "analytics_custom"}, {"level", 7}, {"name", "reward_clicked_roulette"}},
      {{"api", "rewarded_show"}, {"placement", "roulette"}},
  };
  EXPECT_EQ(SdkCalls(), expected);
}

TEST_F(Facade, AFailedOrMissingVideoAnswersFalseOnce) {
  Engine::Services::AdsSdkSettings settings;
  // The outcome is set per placement, so one test covers both ways of getting no reward: a video
  // that fails and a video that does not exist.
  settings.RewardedByPlacement = {{"revive", RewardedOutcome::Failed}, {"chest", RewardedOutcome::NoVideo}};
  ads.SetSettings(settings);
  std::vector<bool> results;
  SDKWrapper::ShowRewardedVideo("revive", [&](bool rewarded) { results.push_back(rewarded); });
  SDKWrapper::ShowRewardedVideo("chest", [&](bool rewarded) { results.push_back(rewarded); });
  ads.Update();
  // A second update must not repeat the answers; a request still pending here would add a third
  // element to results.
  ads.Update();
  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // comma inside the braces.
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

TEST_F(Facade, WithRewardsDisabledTheCallbackRunsAtOnceAndTheSdkIsNotCalled) {
  // With NoVideo as the outcome the SDK would answer false, so the true received below can come
  // only from the switch.
  ads.SetSettings({.Rewarded = RewardedOutcome::NoVideo});
  SDKWrapper::DisableRewards = true;
  std::vector<bool> results;
  SDKWrapper::ShowRewardedVideo("additional_bonus", [&](bool rewarded) { results.push_back(rewarded); });
  EXPECT_EQ(results, std::vector<bool>{true}) << "synchronously";
  SDKWrapper::ShowRewardedVideo("additional_bonus", {});  // no callback: nothing to call
  EXPECT_TRUE(SDKWrapper::IsRewardAvailable());
  EXPECT_TRUE(SdkCalls().empty()) << "no analytics event, no video";
  // Three entries: two calls of ShowRewardedVideo and one of IsRewardAvailable. The raw log is
  // counted because SdkCalls() keeps only entries with an "api" key.
  EXPECT_EQ(callLog.Entries().size(), 3u) << "the facade still notes each call";

  SDKWrapper::DisableRewards = false;
  // The NoVideo setting from the start of the test is still in force, so the answer changes from
  // true to false with the switch alone.
  EXPECT_FALSE(SDKWrapper::IsRewardAvailable()) << "the SDK's availability once rewards are back";
}

TEST_F(Facade, TheLevelObjectIsFetchedOncePerLevelNumber) {
  Engine::Services::AnalyticsLevel& first = SDKWrapper::GetPandorelAnalytics();
  EXPECT_EQ(first.Level(), 1) << "the first event fetches even level 1";
  // Addresses are compared to show that both accessors hand out the same object, not an equal
  // copy.
  EXPECT_EQ(&SDKWrapper::Pandorel(), &first);
  ProgressionInfo::CurrentLevel = 14;
  EXPECT_EQ(SDKWrapper::GetPandorelAnalytics().Level(), 15);
  // A repeat at an unchanged level must not fetch again: four accesses in this test leave just two
  // entries, for levels 1 and 15.
  SDKWrapper::GetPandorelAnalytics();

  const std::vector<json> expected = {
      {{"api", "analytics_level"}, {"level", 1}},
      {{"api", "analytics_level"}, {"level", 15}},
  };
  EXPECT_EQ(SdkCalls(), expected);
}

TEST_F(Facade, NoticesGoToTheSdkAndInterstitialsAreOnlyNoted) {
  SDKWrapper::NotifyRewardedOpportunity("revive");
  SDKWrapper::ShowInterstitial("onLevelLoading");
  SDKWrapper::ShowBanner();
  SDKWrapper::HideBanner();
  const std::vector<json> expected = {
      {{"api", "rewarded_opportunity"}, {"placement", "revive"}},
      {{"api", "banner_show"}},
      {{"api", "banner_hide"}},
  };
  EXPECT_EQ(SdkCalls(), expected);
  // Index 1 relies on the opportunity notice before it leaving a single entry. The interstitial's
  // own entry has a "facade" key and no "api" key, which is why it is absent from the SDK calls
  // above.
  EXPECT_EQ(callLog.Entries()[1], (json{{"facade", "interstitial"}, {"placement", "onLevelLoading"}}));
}

class RoundAnalytics : public Facade {
 protected:
  RoundAnalytics() {
    // Order matters: the dispatcher has to read the entry marks and upgrade signals before the two
    // removals clear them. With the removals first it would find nothing, and without them the
    // next Run would report the same entries again.
    group.Add<Flow::PandorelAnalyticsEventDispatcher>();
    group.DelHere<Modules::States::StateEnter>();
    group.DelHere<Flow::NewUpgradeSignal>();
    group.Init();
  }

  // The analytics events of the log, as "name@level", fetches left out.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const json& call : SdkCalls()) {
      const std::string api = call["api"];
      if (api == "analytics_level") continue;
      // Custom events share one api value, so their name field tells them apart; the others are
      // named by the api itself. A custom event named player_newBonus_Money at level 1 becomes
      // "player_newBonus_Money@1". Each call that gets this far must have a "level" key, because
      // reading a missing key from a const json is undefined.
      const std::string name = api == "analytics_custom" ? call["name"].get<std::string>() : api;
      events.push_back(name + "@" + std::to_string(call["level"].get<int>()));
    }
    return events;
  }

  void Upgrade(Data::PlayerUpgradeType type, bool isLoad) {
    // Each signal gets an entity of its own, so several upgrades can wait for the same Run without
    // overwriting one another.
    world.GetPool<Flow::NewUpgradeSignal>().Add(world.NewEntity()) = {type, isLoad};
  }

  // Declared before the group, which is built on a reference to it, so the world is also destroyed
  // after the group.
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "LFGame"};
};

TEST_F(RoundAnalytics, EachStateIsReportedOnItsEntryOnly) {
  ProgressionInfo::CurrentLevel = 2;
  Modules::States::StateFactory::CreateState<Modules::States::GamePlayState>(world);
  group.Run();
  group.Run();  // still playing, no longer entered
  Modules::States::StateFactory::CreateState<Modules::States::RoundCompletedState>(world);
  group.Run();
  // The level moves on between the two results to show that an event carries the level current
  // when it is reported: 3 gives "@4", while the earlier events keep "@3".
  ProgressionInfo::CurrentLevel = 3;
  Modules::States::StateFactory::CreateState<Modules::States::RoundFailedState>(world);
  group.Run();
  EXPECT_EQ(Events(), (std::vector<std::string>{"analytics_progression_start@3", "analytics_progression_complete@3",
                                                "analytics_progression_failed@4"}));
}

TEST_F(RoundAnalytics, StatesEnteredTogetherAreReportedStartThenCompleteThenFailed) {
  // The states are created in the reverse of the expected order, so the order of the events must
  // come from the dispatcher and not from creation.
  Modules::States::StateFactory::CreateState<Modules::States::RoundFailedState>(world);
  Modules::States::StateFactory::CreateState<Modules::States::RoundCompletedState>(world);
  Modules::States::StateFactory::CreateState<Modules::States::GamePlayState>(world);
  group.Run();
  EXPECT_EQ(Events(), (std::vector<std::string>{"analytics_progression_start@1", "analytics_progression_complete@1",
                                                "analytics_progression_failed@1"}));
}

TEST_F(RoundAnalytics, OnlyNewlyTakenUpgradesAreReported) {
  for (std::size_t i = 0; i < Data::PlayerUpgradeTypeCount; ++i)
    Upgrade(static_cast<Data::PlayerUpgradeType>(i), true);  // the replay at a level start
  group.Run();
  EXPECT_TRUE(Events().empty());

  Upgrade(Data::PlayerUpgradeType::Money, false);
  // A replayed upgrade sits between two new ones in the same Run, so the flag has to be checked
  // per signal; the two that remain keep their order.
  Upgrade(Data::PlayerUpgradeType::Saw, true);
  Upgrade(Data::PlayerUpgradeType::BladeCircle, false);
  group.Run();
  EXPECT_EQ(Events(), (std::vector<std::string>{"player_newBonus_Money@1", "player_newBonus_BladeCircle@1"}));
}

}  // namespace

// The SDK stand-in's rewarded videos and analytics: each placement answers as the settings say,
// exactly once and at the chosen time, and every call is a line of the log.
#include "engine/services/AdsSdk.h"

#include "tests/engine/services/ServicesTestSupport.h"

using Engine::Services::AdsSdk;
using Engine::Services::AdsSdkSettings;
using Engine::Services::CallLog;
using Engine::Services::RewardedOutcome;
using nlohmann::json;

namespace {

// One row of the table below. Available and Rewarded are kept apart because a Failed video is on
// offer yet earns nothing.
struct RewardedCase {
  RewardedOutcome Outcome;
  int DelayFrames;
  bool Available;
  bool Rewarded;
  int UpdatesBeforeAnswer;  // Updates run before the callback has been called; 0: inside the call
};

class RewardedVideo : public ::testing::TestWithParam<RewardedCase> {};

// Runs once per row. With a delay of 3 the list must be empty before Updates 1, 2 and 3 and filled
// after the third; with 0 the loop is skipped, so the answer has to come inside ShowRewardedVideo.
TEST_P(RewardedVideo, AnswersOnceAtTheChosenFrame) {
  const RewardedCase& c = GetParam();
  CallLog log("");
  AdsSdk sdk(log, AdsSdkSettings{.Rewarded = c.Outcome, .RewardedResultDelayFrames = c.DelayFrames});

  EXPECT_EQ(sdk.IsRewardedVideoAvailable("revive"), c.Available);
  std::vector<bool> results;
  sdk.ShowRewardedVideo("revive", [&](bool rewarded) { results.push_back(rewarded); });
  for (int update = 0; update < c.UpdatesBeforeAnswer; ++update) {
    EXPECT_TRUE(results.empty()) << "answered too early, before Update " << update + 1;
    sdk.Update();
  }
  // The braces build a one-element vector, so this checks the number of answers as well as the
  // value.
  EXPECT_EQ(results, std::vector<bool>{c.Rewarded}) << "answered at its frame";
  sdk.Update();
  sdk.Update();
  EXPECT_EQ(results, std::vector<bool>{c.Rewarded}) << "and only once";

  // Asking and showing are logged, the answer is not, so the lines are the same for each outcome
  // apart from the available flag.
  const std::vector<json> expected = {
      {{"api", "rewarded_available"}, {"placement", "revive"}, {"available", c.Available}},
      {{"api", "rewarded_show"}, {"placement", "revive"}},
  };
  EXPECT_EQ(log.Entries(), expected);
}

// NoVideo still calls back, with false and after its delay, so a caller waiting for the answer is
// not left hanging.
INSTANTIATE_TEST_SUITE_P(
    OutcomesAndDelays, RewardedVideo,
    ::testing::Values(RewardedCase{RewardedOutcome::Rewarded, 0, true, true, 0},
                      RewardedCase{RewardedOutcome::Rewarded, 1, true, true, 1},
                      RewardedCase{RewardedOutcome::Rewarded, 3, true, true, 3},
                      RewardedCase{RewardedOutcome::Failed, 2, true, false, 2},
                      RewardedCase{RewardedOutcome::NoVideo, 0, false, false, 0},
                      RewardedCase{RewardedOutcome::NoVideo, 1, false, false, 1}));

// A placement found in RewardedByPlacement takes its own outcome; revive is not listed and falls
// back to Rewarded. The delay of 0 lets the results be read without an Update.
TEST(AdsSdk, PlacementsListedInTheSettingsOverrideTheDefault) {
  CallLog log("");
  AdsSdkSettings settings{.Rewarded = RewardedOutcome::Rewarded, .RewardedResultDelayFrames = 0};
  settings.RewardedByPlacement = {{"roulette", RewardedOutcome::Failed},
                                  {"additional_bonus", RewardedOutcome::NoVideo}};
  AdsSdk sdk(log, settings);

  EXPECT_TRUE(sdk.IsRewardedVideoAvailable()) << "no placement asks about the default";
  EXPECT_TRUE(sdk.IsRewardedVideoAvailable("roulette"));
  EXPECT_FALSE(sdk.IsRewardedVideoAvailable("additional_bonus"));

  std::vector<std::pair<std::string, bool>> results;
  for (const char* placement : {"roulette", "additional_bonus", "revive"})
    sdk.ShowRewardedVideo(placement, [&, placement](bool ok) { results.emplace_back(placement, ok); });
  sdk.ShowRewardedVideo("revive", {});  // no callback: logged, nothing to answer
  EXPECT_EQ(results, (std::vector<std::pair<std::string, bool>>{
                         {"roulette", false}, {"additional_bonus", false}, {"revive", true}}));
  // Three availability questions and four shows, the one without a callback included.
  EXPECT_EQ(log.Entries().size(), 7u);
}

// Both delays are 2 and both requests come before the first Update, so they fall due together at
// the second; request order then decides, whichever kind of answer it is.
TEST(AdsSdk, RewardedResultsAndTheBannerShareOneQueueInRequestOrder) {
  CallLog log("");
  AdsSdk sdk(log, AdsSdkSettings{.BannerShownDelayFrames = 2, .RewardedResultDelayFrames = 2});
  std::vector<std::string> answers;
  sdk.ShowRewardedVideo("chest", [&](bool) { answers.push_back("chest"); });
  sdk.ShowBanner([&] { answers.push_back("banner"); });
  sdk.Update();
  EXPECT_TRUE(answers.empty());
  sdk.Update();
  EXPECT_EQ(answers, (std::vector<std::string>{"chest", "banner"}));
}

using AnalyticsLog = ServicesTest::ScratchDir;

TEST_F(AnalyticsLog, AnalyticsLevelsNoticesAndTheTestSuiteAreLinesOfTheLog) {
  const auto path = _dir / AdsSdk::kLogFileName;
  CallLog log(path.string());
  AdsSdk sdk(log);

  Engine::Services::AnalyticsLevel& first = sdk.GetLevelAnalytics(1);
  first.ProgressionStart();
  first.CustomEvent("player_newBonus_Money");
  first.ProgressionFailed();
  Engine::Services::AnalyticsLevel& second = sdk.GetLevelAnalytics(2);
  second.ProgressionComplete();
  // This lookup is itself logged, which is why another level 1 line follows those of level 2 in
  // the expected list.
  EXPECT_EQ(&sdk.GetLevelAnalytics(1), &first) << "one object per level number";
  EXPECT_NE(&second, &first);
  EXPECT_EQ(second.Level(), 2);
  sdk.NotifyRewardedOpportunity("revive");
  sdk.ShowMediationTestSuite();

  const std::vector<json> expected = {
      {{"api", "analytics_level"}, {"level", 1}},
      {{"api", "analytics_progression_start"}, {"level", 1}},
      {{"api", "analytics_custom"}, {"level", 1}, {"name", "player_newBonus_Money"}},
      {{"api", "analytics_progression_failed"}, {"level", 1}},
      {{"api", "analytics_level"}, {"level", 2}},
      {{"api", "analytics_progression_complete"}, {"level", 2}},
      {{"api", "analytics_level"}, {"level", 1}},
      {{"api", "rewarded_opportunity"}, {"placement", "revive"}},
      {{"api", "mediation_test_suite"}},
  };
  // The log is still open here, so its entries must have reached the file without waiting for it
  // to close.
  EXPECT_EQ(ServicesTest::ReadLines(path), expected);
}

TEST(AdsSdk, OutcomeNamesRoundTripForTheAppsSettings) {
  // The outcomes are listed by hand, so a new one has to be added here to be covered.
  for (const RewardedOutcome outcome : {RewardedOutcome::NoVideo, RewardedOutcome::Rewarded, RewardedOutcome::Failed})
    EXPECT_EQ(Engine::Services::RewardedOutcomeFromName(Engine::Services::RewardedOutcomeName(outcome)), outcome);
  // Names are matched by case: the capitalised form is not accepted, and an unknown name gives
  // nullopt rather than a default outcome.
  EXPECT_EQ(Engine::Services::RewardedOutcomeFromName("Rewarded"), std::nullopt);
  EXPECT_EQ(Engine::Services::RewardedOutcomeFromName(""), std::nullopt);
}

TEST(AdsSdk, EverySdkInstanceHasItsOwnSerial) {
  CallLog log("");
  // Held by pointer so that it can be destroyed before the second is made: a serial must not come
  // back into use once its owner is gone.
  auto first = std::make_unique<AdsSdk>(log);
  const auto serial = first->Serial();
  first.reset();
  AdsSdk second(log);
  EXPECT_NE(second.Serial(), serial);
}

}  // namespace

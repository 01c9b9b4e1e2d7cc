// The rate prompt on the shipped results screen of a checkpoint: offered until it is answered,
// never again once declined or accepted, and an accepted review runs on after the prompt closes.
// The stored refusal is a packed 64-bit moment; text that is no such value reads without harm.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/screens/rate/RateUs.h"
#include "tests/game/screens_settings_Fixture.h"

namespace ScreenTests {
namespace {

using Modules::QX::Screens::RateUs;
using RoundTests::ContinueButton;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

constexpr int RoundCompleted = 2;  // MainLayer
const std::string Prompt = "RatePrompt";

TEST(RateUsDate, PacksTheUtcTicksUnderTheLocalKindAndReadsBackOnlyWholeValues) {
  // The Unix epoch is 621355968000000000 ticks after 1 January of the year 1.
  const std::int64_t epoch = RateUs::PackLocalTime(std::chrono::system_clock::time_point{});
  // The minimum of a signed 64-bit integer is the top bit alone, so adding the ticks leaves them
  // intact beneath it. They stay below 2^62, about 4.6e18, which keeps the next bit clear. The
  // packed value is therefore negative, and a later moment still compares greater, as the two
  // checks on `now` need.
  EXPECT_EQ(epoch, std::numeric_limits<std::int64_t>::min() + 621355968000000000) << "top bit set, the next clear";
  const std::int64_t now = RateUs::PackLocalTime(std::chrono::system_clock::now());
  EXPECT_LT(now, 0);
  EXPECT_GT(now, epoch);

  EXPECT_EQ(RateUs::ReadDeclineDate(std::to_string(now)), now);
  // Reading must take the whole text: "12x" starts with digits but is refused, twenty nines exceed
  // the signed 64-bit maximum of about 9.2e18, and "-" is a sign with no digits.
  for (const char* unreadable : {"", "abc", "12x", "99999999999999999999", "-"}) {
    EXPECT_FALSE(RateUs::ReadDeclineDate(unreadable).has_value()) << '"' << unreadable << '"';
  }
}

class RatePrompt : public SettingsScenario {
 protected:
  // Plays from the checkpoint level 4 to the results of the next checkpoint, 7.
  void ReachTheResults() {
    StartInLobby(0, 0, 4);
    ASSERT_TRUE(Tap(PanelLayer, 0, "StartButton"));
    // Rounds 0, 1 and 2 are levels 4, 5 and 6, so the third win is the one that reaches checkpoint
    // 7.
    for (int round = 0; round < 3; ++round) {
      ASSERT_TRUE(RunUntilPlay()) << round;
      ASSERT_TRUE(RunUntilWon()) << round;
      ASSERT_TRUE(TakePlainMoney()) << round;
    }
    ASSERT_TRUE(RunUntil([this] { return ButtonShown(MainLayer, RoundCompleted, ContinueButton); }, 3 * 60));
    Step(2);
  }
  bool PromptShown() { return Active(MainLayer, RoundCompleted, Prompt); }
  // Both the lookup and the component are dereferenced unchecked, so the prompt object must exist.
  // It need not be active: the review tests call this after the prompt has closed.
  RateUs& Rate() { return *Find(MainLayer, RoundCompleted, Prompt)->GetGameObject().GetComponent<RateUs>(); }
};

TEST_F(RatePrompt, IsOfferedOnAFreshInstallAndNeverAgainAfterADecline) {
  EXPECT_TRUE(RateUs::CanShow()) << "a fresh install";
  ReachTheResults();
  ASSERT_TRUE(PromptShown());
  ASSERT_TRUE(Tap(MainLayer, RoundCompleted, Prompt + "/Panel/NoThanks"));
  EXPECT_FALSE(PromptShown());
  // The value is read back through OnDisk rather than PlayerPrefs, so an answer held only in
  // memory would not pass.
  const auto date = RateUs::ReadDeclineDate(OnDisk()->GetString(RateUs::DECLINE_DATE));
  ASSERT_TRUE(date.has_value()) << "the refusal is saved";
  EXPECT_LT(*date, 0);
  EXPECT_FALSE(RateUs::CanShow());

  ASSERT_TRUE(Tap(MainLayer, RoundCompleted, ContinueButton));
  ASSERT_TRUE(RunUntil([this] { return Shows(PanelLayer, 0); }, RoundTests::FramesToFirstLevel));
  Step(2);
  ASSERT_TRUE(Tap(PanelLayer, 0, "StartButton"));
  // A second lap of three wins from checkpoint 7 ends at the next checkpoint's results. The waits
  // match those of ReachTheResults, so the prompt gets the same chance to appear as it had the
  // first time.
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(RunUntilPlay()) << round;
    ASSERT_TRUE(RunUntilWon()) << round;
    ASSERT_TRUE(TakePlainMoney()) << round;
  }
  ASSERT_TRUE(RunUntil([this] { return ButtonShown(MainLayer, RoundCompleted, ContinueButton); }, 3 * 60));
  Step(2);
  EXPECT_FALSE(PromptShown()) << "the next checkpoint's results come without it";
}

TEST_F(RatePrompt, AcceptingStoresItsAnswerBeforeTheReviewAndTheReviewRunsOnAfterTheClose) {
  ReachTheResults();
  ASSERT_TRUE(Tap(MainLayer, RoundCompleted, Prompt + "/Panel/RateButton", 0));
  EXPECT_FALSE(PromptShown());
  // The answer is checked before any further frames are run for the review, so storing it cannot
  // depend on how the review ends.
  EXPECT_EQ(PlayerPrefs::GetInt(RateUs::SHOWN_KEY, 0), 1);
  EXPECT_FALSE(RateUs::CanShow());
  ASSERT_EQ(SdkCalls("review_request").size(), 1u);
  EXPECT_TRUE(RunUntil([this] { return !Rate().IsReviewRunning(); }, 5));
  EXPECT_EQ(SdkCalls("review_launch").size(), 1u) << "launched by a prompt already closed";
}

TEST_F(RatePrompt, AFailedReviewRequestStillKeepsThePromptAway) {
  // The failure is set up before the tap, because the tap is what sends the request.
  Engine::Services::ReviewService().SetRequestsFail(true);
  ReachTheResults();
  ASSERT_TRUE(Tap(MainLayer, RoundCompleted, Prompt + "/Panel/RateButton", 0));
  // A failed request must also end the running review, or this wait would run out.
  EXPECT_TRUE(RunUntil([this] { return !Rate().IsReviewRunning(); }, 5));
  EXPECT_TRUE(SdkCalls("review_launch").empty());
  EXPECT_EQ(OnDisk()->GetInt(RateUs::SHOWN_KEY, 0), 1);
  EXPECT_FALSE(RateUs::CanShow());
}

TEST_F(RatePrompt, AnUnreadableStoredRefusalStillAnswersFalse) {
  PlayerPrefs::SetString(RateUs::DECLINE_DATE, "not a date");
  EXPECT_FALSE(RateUs::CanShow());
  // The first check covers the bare preference; the second shows that starting the game neither
  // clears the text nor reads it differently.
  Start();
  EXPECT_FALSE(RateUs::CanShow());
}

}  // namespace
}  // namespace ScreenTests

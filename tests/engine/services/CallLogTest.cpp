// The call log over a long session: the file gets every line, memory keeps a fixed ring of the
// latest, and the calls that come every frame neither allocate nor flood the log.
#include "engine/services/AdsSdk.h"
#include "engine/services/Haptics.h"

#include "tests/engine/services/ServicesTestSupport.h"
#include "tests/support/AllocationCounter.h"

using Engine::Services::AdsSdk;
using Engine::Services::AdsSdkSettings;
using Engine::Services::CallLog;
using Engine::Services::Haptics;
using Engine::Services::RewardedOutcome;
using nlohmann::json;

namespace {

using CallLogRing = ServicesTest::ScratchDir;

TEST_F(CallLogRing, MemoryKeepsTheLatestEntriesAndTheFileKeepsThemAll) {
  const auto path = _dir / "calls.jsonl";
  CallLog log(path.string());
  int frame = 0;
  log.SetClock([&frame] { return json(frame); });
  Haptics haptics(log);
  const int total = static_cast<int>(CallLog::kKeptEntries) + 300;
  for (; frame < total; ++frame) {
    if (frame % 2 == 0) {
      haptics.PlayPreset("LightImpact");
    } else {
      log.Write({{"api", "analytics_level"}, {"level", frame}});
    }
  }

  const std::vector<json> kept = log.Entries();
  ASSERT_EQ(kept.size(), CallLog::kKeptEntries);
  EXPECT_EQ(log.WrittenCount(), static_cast<std::size_t>(total));
  EXPECT_EQ(kept.front(), (json{{"api", "haptic"}, {"preset", "LightImpact"}, {"t", 300}}));
  EXPECT_EQ(kept.back(), (json{{"api", "analytics_level"}, {"level", total - 1}, {"t", total - 1}}));
  const std::vector<json> lines = ServicesTest::ReadLines(path);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(total));
  EXPECT_EQ(lines[0], (json{{"api", "haptic"}, {"preset", "LightImpact"}, {"t", 0}}));
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), lines.end() - static_cast<long>(kept.size())));
}

// Text that cannot go into a line as it stands takes the slow way, and still reads back.
TEST(CallLog, TextFieldsThatNeedEscapingStayIntact) {
  CallLog log("");
  log.SetClock([] { return json(2.5); });
  Haptics haptics(log);
  haptics.PlayPreset("say \"hi\"\\\n");
  haptics.Vibrate();
  EXPECT_EQ(log.Entries(), (std::vector<json>{{{"api", "haptic"}, {"preset", "say \"hi\"\\\n"}, {"t", 2.5}},
                                              {{"api", "vibrate"}, {"t", 2.5}}}));
}

TEST(CallLog, HapticPulsesAllocateNothingOnceTheRingHasGoneRound) {
  CallLog log("");
  int frame = 0;
  log.SetClock([&frame] { return json(frame); });
  Haptics haptics(log);
  for (std::size_t i = 0; i < CallLog::kKeptEntries; ++i) haptics.PlayPreset("Success");
  const long before = Lanternfold::Testing::AllocationCount();
  for (frame = 0; frame < 5000; ++frame) {
    haptics.PlayPreset(frame % 3 == 0 ? "LightImpact" : "Success");
    if (frame % 7 == 0) haptics.Vibrate();
  }
  EXPECT_EQ(Lanternfold::Testing::AllocationCount() - before, 0);
  EXPECT_EQ(log.KeptCount(), CallLog::kKeptEntries);
}

// The roulette asks once a frame: a long session logs the answers that changed, and its memory
// stays at the ring's size.
TEST(CallLog, AnAskEveryFrameLogsOnlyChangedAnswers) {
  CallLog log("");
  int frame = 0;
  log.SetClock([&frame] { return json(frame); });
  AdsSdk sdk(log);
  for (; frame < 20000; ++frame) {
    if (frame == 10000) sdk.SetSettings(AdsSdkSettings{.Rewarded = RewardedOutcome::NoVideo});
    EXPECT_EQ(sdk.IsRewardedVideoAvailable("roulette"), frame < 10000);
    if (frame % 5000 == 0) sdk.IsRewardedVideoAvailable("revive");
  }
  EXPECT_EQ(log.Entries(),
            (std::vector<json>{
                {{"api", "rewarded_available"}, {"placement", "roulette"}, {"available", true}, {"t", 0}},
                {{"api", "rewarded_available"}, {"placement", "revive"}, {"available", true}, {"t", 0}},
                {{"api", "rewarded_available"}, {"placement", "roulette"}, {"available", false}, {"t", 10000}},
                {{"api", "rewarded_available"}, {"placement", "revive"}, {"available", false}, {"t", 10000}},
            }));
  for (; frame < 20000 + 3 * static_cast<int>(CallLog::kKeptEntries); ++frame) sdk.ShowBanner();
  EXPECT_EQ(log.KeptCount(), CallLog::kKeptEntries);
}

}  // namespace

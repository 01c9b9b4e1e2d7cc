// The advertising SDK stand-in: answers arrive from Update, never inside the call, and every
// call is a line of the log file.
#include "engine/services/AdsSdk.h"

#include "tests/engine/services/ServicesTestSupport.h"

using Engine::Services::AdsSdk;
using Engine::Services::AdsSdkSettings;
using Engine::Services::CallLog;
using nlohmann::json;

namespace {

using AdsSdkLog = ServicesTest::ScratchDir;

TEST_F(AdsSdkLog, BannerShownArrivesOnceOnTheNextUpdateAndEveryCallIsALine) {
  const auto path = _dir / AdsSdk::kLogFileName;
  CallLog log(path.string());
  int frame = 0;
  // The clock reads frame by reference, so each entry's t is the frame at the moment of the call.
  log.SetClock([&frame] { return json(frame); });
  AdsSdk sdk(log);

  int shown = 0;
  int shownAgain = 0;
  // The callback calls into the SDK while Update is handing out answers, so the queue must take a
  // new entry in the middle of its own pass.
  sdk.ShowBanner([&] {
    ++shown;
    sdk.HideBanner();
    sdk.ShowBanner([&] { ++shownAgain; });  // asked during Update: answered at a later one
  });
  EXPECT_EQ(shown, 0) << "a real SDK never answers inside the call";

  frame = 1;
  sdk.Update();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(shownAgain, 0);
  frame = 2;
  sdk.Update();
  // The extra Update shows that neither answer comes twice.
  sdk.Update();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(shownAgain, 1);

  const std::vector<json> expected = {
      {{"api", "banner_show"}, {"t", 0}},
      {{"api", "banner_hide"}, {"t", 1}},
      {{"api", "banner_show"}, {"t", 1}},
  };
  EXPECT_EQ(ServicesTest::ReadLines(path), expected);
  EXPECT_EQ(log.Entries(), expected);
}

// With a delay of 3, the first banner, asked before any Update, is answered by the third. The
// second, asked one Update later, is still waiting then and has its answer by the fifth.
TEST(AdsSdk, AnswersWaitTheFramesTheSettingsAskAndKeepTheirOrder) {
  CallLog log("");
  AdsSdk sdk(log, AdsSdkSettings{.BannerShownDelayFrames = 3});
  std::vector<int> answered;
  sdk.ShowBanner([&] { answered.push_back(1); });
  sdk.Update();
  sdk.ShowBanner([&] { answered.push_back(2); });
  sdk.ShowBanner();  // no callback: logged, nothing to answer
  sdk.Update();
  EXPECT_TRUE(answered.empty());
  sdk.Update();
  EXPECT_EQ(answered, std::vector<int>{1});
  sdk.Update();
  sdk.Update();
  EXPECT_EQ(answered, (std::vector<int>{1, 2}));
  EXPECT_EQ(log.Entries().size(), 3u);
}

TEST_F(AdsSdkLog, TheFileDescribesOneRunAndSurvivesAnyText) {
  const auto path = _dir / "calls.jsonl";
  { CallLog(path.string()).Write({{"api", "from_an_earlier_run"}}); }
  // Opening the same path again drops the line the first log wrote, so a single line is left
  // below.
  CallLog log(path.string());
  log.SetClock([] { return json(5); });
  // The byte ff is not valid UTF-8, which nlohmann's dump refuses by throwing unless told
  // otherwise; the entry must still become a line that parses.
  log.Write({{"api", "custom"}, {"t", 1.5}, {"name", "bad \xff byte"}});

  const auto lines = ServicesTest::ReadLines(path);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["api"], "custom");
  EXPECT_EQ(lines[0]["t"], 1.5) << "a time the caller gave is kept";
}

}  // namespace

// The haptics stand-in's lines, and the process-wide accessors the game reaches services by.
#include "engine/services/Services.h"

#include "engine/core/Log.h"
#include "tests/engine/services/ServicesTestSupport.h"

using Engine::Services::CallLog;
using Engine::Services::Haptics;
using nlohmann::json;

namespace {

using HapticsLog = ServicesTest::ScratchDir;

TEST_F(HapticsLog, PresetsAndVibrationsAreLoggedInOrder) {
  const auto path = _dir / Haptics::kLogFileName;
  CallLog log(path.string());
  Haptics haptics(log);
  haptics.PlayPreset("LightImpact");
  haptics.Vibrate();
  haptics.PlayPreset("Success");

  // No clock is set on this log, so the lines carry no "t" field, and the comparison covers each
  // whole object rather than picked fields.
  const std::vector<json> expected = {
      {{"api", "haptic"}, {"preset", "LightImpact"}},
      {{"api", "vibrate"}},
      {{"api", "haptic"}, {"preset", "Success"}},
  };
  EXPECT_EQ(ServicesTest::ReadLines(path), expected);
}

TEST(Services, AccessorsReachTheInstancesSetAndAFallbackOtherwise) {
  CallLog log("");
  Haptics haptics(log);
  Engine::Services::AdsSdk ads(log);
  Engine::Services::SetHapticsService(&haptics);
  Engine::Services::SetAds(&ads);
  Engine::Services::HapticsService().Vibrate();
  Engine::Services::Ads().HideBanner();
  EXPECT_EQ(log.Entries(), (std::vector<json>{{{"api", "vibrate"}}, {{"api", "banner_hide"}}}));

  // The setters were given addresses of locals of this test, so both are cleared before it ends;
  // otherwise later callers would reach destroyed objects.
  Engine::Services::SetHapticsService(nullptr);
  Engine::Services::SetAds(nullptr);
  Engine::Log::SetConsoleEnabled(false);
  // The accessors return references, so even after a null they yield an object. Comparing
  // addresses shows it is a different one from the instance set before.
  EXPECT_NE(&Engine::Services::HapticsService(), &haptics);
  EXPECT_NE(&Engine::Services::Ads(), &ads);
  Engine::Services::HapticsService().Vibrate();  // harmless, and not in the cleared one's log
  Engine::Log::SetConsoleEnabled(true);
  // Still the vibrate and the banner_hide from above; a third entry would mean the last pulse had
  // reached the old instance.
  EXPECT_EQ(log.Entries().size(), 2u);
}

}  // namespace

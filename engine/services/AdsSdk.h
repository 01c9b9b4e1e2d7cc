// The stand-in for the publisher's advertising and analytics SDK. It shows nothing; it logs every
// call to its CallLog ("sdk.jsonl" in the data directory) and answers the way its settings say.
// Answers that a real SDK gives later (the banner shown, a rewarded video's result) come from
// Update, which the app runs once per engine frame, so the game sees them arrive between frames.
// Only a rewarded result set to arrive "at once" is given inside the call, as an SDK does when it
// reports a failure without trying.
#pragma once

#include "engine/services/AnalyticsLevel.h"
#include "engine/services/CallLog.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Services {

// What a rewarded video of a placement does when asked for.
enum class RewardedOutcome {
  NoVideo,   // none is available: the result is "not rewarded"
  Rewarded,  // the player watches it to the end
  Failed,    // it starts but is not finished (closed, or it fails to play)
};

// "no_video", "rewarded", "failed": the names the app's settings use.
std::string_view RewardedOutcomeName(RewardedOutcome outcome);
std::optional<RewardedOutcome> RewardedOutcomeFromName(std::string_view name);

// How the simulated SDK behaves. The app builds one from its command line; tests set their own.
struct AdsSdkSettings {
  // Frames until the banner reports itself shown; 1 means "at the next Update", the soonest.
  int BannerShownDelayFrames = 1;
  // The outcome of every placement not listed in RewardedByPlacement.
  RewardedOutcome Rewarded = RewardedOutcome::Rewarded;
  std::map<std::string, RewardedOutcome, std::less<>> RewardedByPlacement{};
  // 0: the result is given inside ShowRewardedVideo; N: from the Nth Update after it.
  int RewardedResultDelayFrames = 1;

  RewardedOutcome OutcomeFor(std::string_view placement) const;
};

class AdsSdk {
 public:
  static constexpr std::string_view kLogFileName = "sdk.jsonl";

  explicit AdsSdk(CallLog& log, AdsSdkSettings settings = {});
  AdsSdk(const AdsSdk&) = delete;
  AdsSdk& operator=(const AdsSdk&) = delete;

  const AdsSdkSettings& Settings() const { return _settings; }
  void SetSettings(AdsSdkSettings settings) { _settings = std::move(settings); }
  // Tells SDK instances apart even when one is made where a destroyed one lived, so that
  // callers caching a level object know when it belongs to an SDK that is gone.
  std::uint64_t Serial() const { return _serial; }
  // The log the calls go to, for callers that answer a request themselves and want it seen.
  CallLog& Calls() { return _log; }

  // Logs {"api":"banner_show"}; onShown (if any) runs from Update once the banner is "shown".
  void ShowBanner(std::function<void()> onShown = {});
  // Logs {"api":"banner_hide"}.
  void HideBanner();

  // A video is available unless the placement's outcome is NoVideo; an empty placement asks
  // about the default. Logs {"api":"rewarded_available","placement":...,"available":...} on a
  // placement's first ask and whenever its answer differs from the one logged before.
  bool IsRewardedVideoAvailable(std::string_view placement = {});
  // Logs {"api":"rewarded_show","placement":...}. onFinished (if any) receives true when the
  // reward was earned and false otherwise, exactly once, at the time the settings choose.
  void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> onFinished);
  // Logs {"api":"rewarded_opportunity","placement":...}: an offer was shown to the player.
  void NotifyRewardedOpportunity(std::string_view placement);
  // Logs {"api":"mediation_test_suite"}: the ad networks' test screen, for testers.
  void ShowMediationTestSuite();

  // The analytics object of a level number, made on the first request for that number and
  // kept as long as the SDK; logs {"api":"analytics_level","level":...} on every request.
  AnalyticsLevel& GetLevelAnalytics(int level);

  // Delivers the answers that are due, in the order they were asked for. Answers asked for by a
  // callback during Update wait for a later Update.
  void Update();

 private:
  struct Pending {
    int FramesLeft = 1;
    std::function<void()> Callback;
  };

  void Answer(int afterFrames, std::function<void()> callback);

  CallLog& _log;
  AdsSdkSettings _settings;
  std::uint64_t _serial;
  std::map<int, std::unique_ptr<AnalyticsLevel>> _levels;
  std::vector<Pending> _pending;
  std::vector<Pending> _delivering;  // kept between frames so that Update does not allocate
  std::map<std::string, bool, std::less<>> _lastAvailable;  // the answer last logged, by placement
};

}  // namespace Engine::Services

// The game's one way to the advertising and analytics SDK: rewarded videos for the offers, the
// rewarded-opportunity notices, and the analytics object of the level being played, fetched
// lazily and kept until the level number changes. A debug switch makes every rewarded video
// count as watched without showing anything.
//
// Calls that the facade answers itself (an interstitial, or a video while rewards are disabled)
// never reach the SDK, so they are noted in its call log under "facade" for testers to see.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine::Services {
class AnalyticsLevel;
}

namespace Modules::QX::Flow {

class SDKWrapper {
 public:
  SDKWrapper() = delete;

  // Switched by the debug screen: videos count as watched at once and are always available.
  static inline bool DisableRewards = false;

  // The analytics object of level ProgressionInfo::CurrentLevel + 1 (the global level counted
  // from 1), fetched from the SDK the first time that number is asked for after another.
  static Engine::Services::AnalyticsLevel& GetPandorelAnalytics();
  static Engine::Services::AnalyticsLevel& Pandorel() { return GetPandorelAnalytics(); }

  // rewardedFinished (when given) is called exactly once: true when the reward was earned.
  // Unless rewards are disabled, the click is first reported as "reward_clicked_" + placement.
  static void ShowRewardedVideo(std::string_view placementName, std::function<void(bool)> rewardedFinished);
  static bool IsRewardAvailable();
  static void NotifyRewardedOpportunity(std::string_view placementName);
  // The game asks on every level load; no interstitials are shown.
  static void ShowInterstitial(std::string_view placementName);
  static void ShowBanner();
  static void HideBanner();

 private:
  static inline int _currentLevel = -100;
  static inline Engine::Services::AnalyticsLevel* _currentPandorelAnalytics = nullptr;
  // Which SDK the cached object came from: a new SDK (a new run, a test) owns new objects.
  static inline std::uint64_t _sdkSerial = 0;
};

}  // namespace Modules::QX::Flow

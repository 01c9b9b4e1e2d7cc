// The ads and analytics facade over the SDK stand-in.
#include "game/flow/SDKWrapper.h"

#include <string>
#include <utility>

#include "engine/services/AdsSdk.h"
#include "engine/services/Services.h"
#include "framework/playerlevel/ProgressionInfo.h"

namespace Modules::QX::Flow {

namespace {

// Static calls pass through here to the SDK, with DisableRewards checked first for rewarded
// videos. The one thing kept between calls is the current level's analytics object, which the
// click report before a video also uses.
constexpr std::string_view kRewardClickedEvent = "reward_clicked_";

}  // namespace

Engine::Services::AnalyticsLevel& SDKWrapper::GetPandorelAnalytics() {
  Engine::Services::AdsSdk& sdk = Engine::Services::Ads();
  const int level = PlayerLevel::ProgressionInfo::CurrentLevel + 1;
  // With CurrentLevel at 4 the object for level 5 is fetched once and then reused until
  // CurrentLevel changes. The serial is compared too, because after a change of SDK the old
  // pointer belongs to the previous one.
  if (level != _currentLevel || sdk.Serial() != _sdkSerial || _currentPandorelAnalytics == nullptr) {
    _currentLevel = level;
    _sdkSerial = sdk.Serial();
    _currentPandorelAnalytics = &sdk.GetLevelAnalytics(level);
  }
  return *_currentPandorelAnalytics;
}

void SDKWrapper::ShowRewardedVideo(std::string_view placementName, std::function<void(bool)> rewardedFinished) {
  if (DisableRewards) {
    Engine::Services::Ads().Calls().Write(
        {{"facade", "rewarded_show"}, {"placement", placementName}, {"rewards_disabled", true}});
    // The callback runs before this method returns, so a caller must have its own state ready
    // beforehand. An empty std::function would throw if called, hence the test.
    if (rewardedFinished) rewardedFinished(true);
    return;
  }
  // Reported before the video is requested, so the click counts however the video ends; placement
  // "revive" gives "reward_clicked_revive".
  GetPandorelAnalytics().CustomEvent(std::string(kRewardClickedEvent) + std::string(placementName));
  Engine::Services::Ads().ShowRewardedVideo(placementName, std::move(rewardedFinished));
}

bool SDKWrapper::IsRewardAvailable() {
  if (DisableRewards) {
    Engine::Services::Ads().Calls().Write({{"facade", "rewarded_available"}, {"rewards_disabled", true}});
    return true;
  }
  return Engine::Services::Ads().IsRewardedVideoAvailable();
}

void SDKWrapper::NotifyRewardedOpportunity(std::string_view placementName) {
  Engine::Services::Ads().NotifyRewardedOpportunity(placementName);
}

void SDKWrapper::ShowInterstitial(std::string_view placementName) {
  Engine::Services::Ads().Calls().Write({{"facade", "interstitial"}, {"placement", placementName}});
}

void SDKWrapper::ShowBanner() { Engine::Services::Ads().ShowBanner(); }

void SDKWrapper::HideBanner() { Engine::Services::Ads().HideBanner(); }

}  // namespace Modules::QX::Flow

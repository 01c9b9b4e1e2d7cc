// The current service instances, and the in-memory fallbacks used before any is set.
#include "engine/services/Services.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine::Services {
namespace {

AdsSdk* gAds = nullptr;
Haptics* gHaptics = nullptr;
Review* gReview = nullptr;

// Each Service type instantiates its own holder and warned flag, so a warning about one service
// does not silence another's.
template <typename Service>
Service& Fallback(std::string_view name) {
  // Calls must stay above Instance: members are built in order and destroyed in reverse, and
  // Instance is constructed from the log.
  struct Holder {
    CallLog Calls{""};
    Service Instance{Calls};
  };
  static Holder holder;
  static bool warned = false;
  if (!warned) {
    warned = true;
    Log::Warning(fmt::format("{} used before it was set; calls are logged in memory only", name));
  }
  return holder.Instance;
}

}  // namespace

void SetAds(AdsSdk* ads) { gAds = ads; }
// The pointer is tested on every call, so SetAds takes effect at the next one.
AdsSdk& Ads() { return gAds ? *gAds : Fallback<AdsSdk>("The advertising SDK"); }

void SetHapticsService(Haptics* haptics) { gHaptics = haptics; }
Haptics& HapticsService() { return gHaptics ? *gHaptics : Fallback<Haptics>("Haptics"); }

void SetReviewService(Review* review) { gReview = review; }
Review& ReviewService() { return gReview ? *gReview : Fallback<Review>("The review flow"); }

}  // namespace Engine::Services

// The process-wide service instances that game code reaches: the app sets them at start (tests
// set their own) and keeps ownership; clear them (nullptr) before destroying them. With none set,
// a fallback that only logs in memory is used, and a warning says so once.
#pragma once

#include "engine/services/AdsSdk.h"
#include "engine/services/Haptics.h"
#include "engine/services/Review.h"

namespace Engine::Services {

void SetAds(AdsSdk* ads);
AdsSdk& Ads();

void SetHapticsService(Haptics* haptics);
Haptics& HapticsService();

void SetReviewService(Review* review);
Review& ReviewService();

}  // namespace Engine::Services

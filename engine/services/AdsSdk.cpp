// The simulated advertising SDK: logged calls, and answers delivered from Update.
#include "engine/services/AdsSdk.h"

#include <algorithm>

namespace Engine::Services {

AdsSdk::AdsSdk(CallLog& log, AdsSdkSettings settings) : _log(log), _settings(settings) {}

void AdsSdk::ShowBanner(std::function<void()> onShown) {
  _log.Write({{"api", "banner_show"}});
  if (onShown) Answer(_settings.BannerShownDelayFrames, std::move(onShown));
}

void AdsSdk::HideBanner() { _log.Write({{"api", "banner_hide"}}); }

void AdsSdk::Answer(int afterFrames, std::function<void()> callback) {
  _pending.push_back({std::max(afterFrames, 1), std::move(callback)});
}

void AdsSdk::Update() {
  if (_pending.empty()) return;
  // Callbacks may ask for more; those land in the emptied _pending and wait for a later frame.
  _delivering.swap(_pending);
  for (Pending& request : _delivering)
    if (--request.FramesLeft > 0) _pending.push_back(std::move(request));
  for (Pending& request : _delivering)
    if (request.FramesLeft <= 0) request.Callback();
  _delivering.clear();
}

}  // namespace Engine::Services

// The stand-in for the publisher's advertising and analytics SDK. It shows nothing; it logs every
// call to its CallLog ("sdk.jsonl" in the data directory) and answers the way the real SDK does:
// never inside the call, but later, from Update, which the app runs once per engine frame, so
// the game sees its callbacks arrive between frames.
#pragma once

#include "engine/services/CallLog.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine::Services {

// How the simulated SDK behaves. Each kind of request gets its answer after a number of frames;
// 1 means "at the next Update", the soonest a real SDK answers.
struct AdsSdkSettings {
  int BannerShownDelayFrames = 1;
};

class AdsSdk {
 public:
  static constexpr std::string_view kLogFileName = "sdk.jsonl";

  explicit AdsSdk(CallLog& log, AdsSdkSettings settings = {});

  const AdsSdkSettings& Settings() const { return _settings; }
  void SetSettings(const AdsSdkSettings& settings) { _settings = settings; }

  // Logs {"api":"banner_show"}; onShown (if any) runs from Update once the banner is "shown".
  void ShowBanner(std::function<void()> onShown = {});
  // Logs {"api":"banner_hide"}.
  void HideBanner();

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
  std::vector<Pending> _pending;
  std::vector<Pending> _delivering;  // kept between frames so that Update does not allocate
};

}  // namespace Engine::Services

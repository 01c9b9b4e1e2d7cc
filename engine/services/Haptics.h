// The stand-in for the device's haptics: desktop and headless builds have no motor, so each
// request is logged to a CallLog ("haptics.jsonl" in the data directory) for tests to read.
// Honouring the player's vibration setting is the caller's business, not this one's.
#pragma once

#include "engine/services/CallLog.h"

#include <string_view>

namespace Engine::Services {

class Haptics {
 public:
  static constexpr std::string_view kLogFileName = "haptics.jsonl";

  explicit Haptics(CallLog& log);

  // A named haptic preset (a light impact, a success pattern...): {"api":"haptic","preset":...}.
  void PlayPreset(std::string_view preset);
  // The device's plain vibration: {"api":"vibrate"}.
  void Vibrate();

 private:
  CallLog& _log;
};

}  // namespace Engine::Services

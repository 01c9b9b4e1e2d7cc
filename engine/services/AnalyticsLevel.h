// One level's analytics object of the SDK stand-in: the progression events of that level number
// and the named custom events sent while it is current. Each event is a line of the SDK's log.
// The SDK makes and owns these; callers keep references.
#pragma once

#include "engine/services/CallLog.h"

#include <string_view>

namespace Engine::Services {

class AnalyticsLevel {
 public:
  AnalyticsLevel(CallLog& log, int level) : _log(log), _level(level) {}
  AnalyticsLevel(const AnalyticsLevel&) = delete;
  AnalyticsLevel& operator=(const AnalyticsLevel&) = delete;

  int Level() const { return _level; }

  // {"api":"analytics_progression_start","level":N}, and likewise "_complete" and "_failed".
  void ProgressionStart();
  void ProgressionComplete();
  void ProgressionFailed();
  // {"api":"analytics_custom","level":N,"name":...}.
  void CustomEvent(std::string_view name);

 private:
  void Progression(std::string_view api);

  CallLog& _log;
  int _level;
};

}  // namespace Engine::Services

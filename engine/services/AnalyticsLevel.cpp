// The logged analytics events of one level number.
#include "engine/services/AnalyticsLevel.h"

namespace Engine::Services {

// Turns one level's events into call log entries that carry its number. The three progression
// events share this helper and differ only in the api name, while custom events add a name field.
void AnalyticsLevel::Progression(std::string_view api) { _log.Write({{"api", api}, {"level", _level}}); }

void AnalyticsLevel::ProgressionStart() { Progression("analytics_progression_start"); }
void AnalyticsLevel::ProgressionComplete() { Progression("analytics_progression_complete"); }
void AnalyticsLevel::ProgressionFailed() { Progression("analytics_progression_failed"); }

void AnalyticsLevel::CustomEvent(std::string_view name) {
  _log.Write({{"api", "analytics_custom"}, {"level", _level}, {"name", name}});
}

}  // namespace Engine::Services

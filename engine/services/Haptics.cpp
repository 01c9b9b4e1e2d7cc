// The logged haptics stand-in.
#include "engine/services/Haptics.h"

namespace Engine::Services {

Haptics::Haptics(CallLog& log) : _log(log) {}

// Text-only entries: a pulse comes with many hits, so these must not allocate.
void Haptics::PlayPreset(std::string_view preset) { _log.WriteFields({{"api", "haptic"}, {"preset", preset}}); }

void Haptics::Vibrate() { _log.WriteFields({{"api", "vibrate"}}); }

}  // namespace Engine::Services

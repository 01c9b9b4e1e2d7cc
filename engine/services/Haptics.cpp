// The logged haptics stand-in.
#include "engine/services/Haptics.h"

namespace Engine::Services {

Haptics::Haptics(CallLog& log) : _log(log) {}

void Haptics::PlayPreset(std::string_view preset) { _log.Write({{"api", "haptic"}, {"preset", preset}}); }

void Haptics::Vibrate() { _log.Write({{"api", "vibrate"}}); }

}  // namespace Engine::Services

// Loading and saving the vibration switch.
#include "framework/vibro/VibroSettings.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Modules::Vibro {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// Reads the switch from PlayerPrefs and writes it back, changing the private copy and the static
// flag together.
VibroSettings::VibroSettings() { Load(); }

void VibroSettings::Load() {
  _vibroEnbaled = PlayerPrefs::GetInt(VIBRO_ENABLED_KEY, 1) == 1;
  VibroEnabled = _vibroEnbaled;
}

void VibroSettings::SetVibro(bool enabled) {
  _vibroEnbaled = enabled;
  VibroEnabled = enabled;
  Save();
}

void VibroSettings::Save() const {
  // Only the private copy is stored; a value assigned straight to VibroEnabled is lost at the next
  // Load.
  PlayerPrefs::SetInt(VIBRO_ENABLED_KEY, _vibroEnbaled ? 1 : 0);
  PlayerPrefs::Save();
}

}  // namespace Modules::Vibro

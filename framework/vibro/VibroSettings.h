// The player's vibration switch, stored as "vibro_enabled" (1 on, 0 off; missing counts as
// on). The flag is shared by every reader through the static VibroEnabled; the instance copy
// and the static one always agree after a load or a set. Until some instance loads, the
// shared flag is off.
#pragma once

#include <string_view>

#include "engine/core/TypeName.h"

namespace Modules::Vibro {

class VibroSettings {
 public:
  static constexpr std::string_view VIBRO_ENABLED_KEY = "vibro_enabled";

  static inline bool VibroEnabled = false;

  // Constructs and loads.
  VibroSettings();

  // Any stored value but 1 reads as off.
  void Load();
  // Sets both flags, then saves.
  void SetVibro(bool enabled);
  // Writes the flag as 1 or 0 and flushes the store.
  void Save() const;

  bool IsEnabled() const { return _vibroEnbaled; }

 private:
  bool _vibroEnbaled = false;
};

}  // namespace Modules::Vibro

LF_TYPE_NAME(Modules::Vibro::VibroSettings, "Modules.Vibro.VibroSettings");

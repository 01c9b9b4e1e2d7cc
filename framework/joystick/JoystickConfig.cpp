// The joystick's tuning defaults.
#include "framework/joystick/JoystickConfig.h"

namespace Modules::Joystick {

const JoystickConfig& ConfigOrDefaults(const JoystickConfig* config) {
  static const JoystickConfig defaults;
  return config != nullptr ? *config : defaults;
}

}  // namespace Modules::Joystick

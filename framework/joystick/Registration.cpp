// The joystick's content types.
#include "framework/joystick/Registration.h"

#include "engine/content/Registry.h"
#include "framework/joystick/JoystickConfig.h"
#include "framework/joystick/JoystickPanel.h"

namespace Modules::Joystick {

void RegisterJoystickTypes() {
  using Engine::Content::Registry;
  Registry::RegisterAsset<JoystickConfig>();
  Registry::RegisterComponent<JoystickPanel>();
}

}  // namespace Modules::Joystick

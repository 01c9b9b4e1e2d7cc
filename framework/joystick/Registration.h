// Makes the joystick's tuning asset and its panel known to the content loader.
#pragma once

namespace Modules::Joystick {

void RegisterJoystickTypes();

}  // namespace Modules::Joystick

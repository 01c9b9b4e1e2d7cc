// The on-screen joystick's components: its state, read by the hero's movement and the camera
// follow (exactly one entity holds it, made when the joystick system starts), and the link from
// a screen's entity to the joystick panel drawn on it.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

namespace Modules::Joystick {

class JoystickPanel;

struct JoystickData {
  // The stick value; its length is at most 1 (longer drags are normalised).
  glm::vec2 Input{0.0f};
  // Where the finger went down, in screen pixels.
  glm::vec2 BodyPosition{0.0f};
  // The previous Input minus the new one.
  glm::vec2 InputDelta{0.0f};
};

// On the entity of the screen that shows the panel.
struct JoystickPanelView {
  Engine::Ref<JoystickPanel> View;
};

}  // namespace Modules::Joystick

LF_TYPE_NAME(Modules::Joystick::JoystickData, "Modules.Joystick.JoystickData");
LF_TYPE_NAME(Modules::Joystick::JoystickPanelView, "Modules.Joystick.JoystickPanelView");

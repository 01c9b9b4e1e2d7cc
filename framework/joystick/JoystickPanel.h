// The floating stick drawn under the finger: a screen part with the body shown while the finger
// is down, the stick's frame inside it and the handle inside the frame. The panel's own rect is
// the space in which screen points are placed, so the body should cover it and the frame should
// be anchored at one point of it. JoysitckPanelDrawer moves the pieces.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::Joystick {

class JoystickPanel : public Engine::CloneComponent<JoystickPanel, UICore::AUIEntity> {
 public:
  Engine::Ref<Engine::GameObject> JoystickBody;
  Engine::Ref<Engine::UI::RectTransform> Frame;
  Engine::Ref<Engine::UI::RectTransform> Handle;

  // Links the screen's entity to this panel and hides the body until the first press in play.
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;

  // Shows or hides the body; when showing, the frame jumps under the pointer.
  void SwitchJoystickBody(bool value);
  void MoveFrame(glm::vec2 screenPosition);
  void MoveHandle(glm::vec2 position);
  // The frame's anchored position that puts its pivot on the screen point; (0, 0) when the
  // panel's rect has no area to convert into.
  glm::vec2 ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const;

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::RectTransform> _baseRect;
};

}  // namespace Modules::Joystick

LF_TYPE_NAME(Modules::Joystick::JoystickPanel, "Modules.Joystick.JoystickPanel");

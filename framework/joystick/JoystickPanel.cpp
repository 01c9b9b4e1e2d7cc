// Placing the stick's pieces on the panel.
#include "framework/joystick/JoystickPanel.h"

#include "engine/ecs/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/joystick/Components.h"

namespace Modules::Joystick {

void JoystickPanel::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  world.GetPool<JoystickPanelView>().GetOrAdd(screen).View = this;
  if (Engine::GameObject* body = JoystickBody.Get()) body->SetActive(false);
  _baseRect = GetGameObject()->GetComponent<Engine::UI::RectTransform>();
}

void JoystickPanel::SwitchJoystickBody(bool value) {
  if (Engine::GameObject* body = JoystickBody.Get()) body->SetActive(value);
  if (value) MoveFrame(Engine::UI::EventSystem::Current().GetPointerPosition());
}

void JoystickPanel::MoveFrame(glm::vec2 screenPosition) {
  if (Engine::UI::RectTransform* frame = Frame.Get()) {
    frame->SetAnchoredPosition(ScreenPointToAnchoredPosition(screenPosition));
  }
}

void JoystickPanel::MoveHandle(glm::vec2 position) {
  if (Engine::UI::RectTransform* handle = Handle.Get()) handle->SetAnchoredPosition(position);
}

// The local point is relative to the panel's pivot; the frame's anchored position is relative
// to its anchor, which sits at the anchor fraction of the panel measured from its corner.
glm::vec2 JoystickPanel::ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const {
  const Engine::UI::RectTransform* base = _baseRect.Get();
  const Engine::UI::RectTransform* frame = Frame.Get();
  glm::vec2 local{0.0f};
  if (base == nullptr || frame == nullptr ||
      !Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*base, screenPosition, local)) {
    return glm::vec2(0.0f);
  }
  const glm::vec2 size = base->GetRect().Size;
  return local - frame->GetAnchorMax() * size + base->GetPivot() * size;
}

void JoystickPanel::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("JoystickBody", JoystickBody, Engine::Optional);
  visitor.Field("Frame", Frame, Engine::Optional);
  visitor.Field("Handle", Handle, Engine::Optional);
}

}  // namespace Modules::Joystick

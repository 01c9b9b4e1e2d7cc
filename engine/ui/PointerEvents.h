// Pointer events. A behaviour that derives from one of these handlers receives that event from
// the event system while it is active and enabled: the press and the release on the widget
// under the pointer (or on the nearest parent that handles them), and the click when the
// release comes on the same widget that took the press.
#pragma once

#include <glm/vec2.hpp>

namespace Engine::UI {

struct PointerEventData {
  glm::vec2 Position{0.0f};       // screen pixels, origin at the bottom-left corner
  glm::vec2 PressPosition{0.0f};  // where the pointer went down
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace Engine::UI

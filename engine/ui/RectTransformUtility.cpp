// Screen point conversions through a rect's frame.
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine::UI::RectTransformUtility {

// Both functions undo the rect's frame: subtracting the pivot and dividing by the scale turns
// screen pixels into local units. With the pivot at 100 and a scale of 2, pixel 140 becomes 20.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, glm::vec2& localPoint) {
  const RectFrame frame = rect.GetFrame();
  if (std::fabs(frame.Scale.x) < 1e-12f || std::fabs(frame.Scale.y) < 1e-12f) return false;
  localPoint = (screenPoint - frame.Pivot) / frame.Scale;
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint) {
  const RectFrame frame = rect.GetFrame();
  // A scale near zero would make the division yield infinities or NaN.
  if (std::fabs(frame.Scale.x) < 1e-12f || std::fabs(frame.Scale.y) < 1e-12f) return false;
  return frame.Local.Contains((screenPoint - frame.Pivot) / frame.Scale);
}

}  // namespace Engine::UI::RectTransformUtility

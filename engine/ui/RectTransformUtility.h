// Screen points against rects, for screen-space canvases (no camera is involved).
#pragma once

#include <glm/vec2.hpp>

namespace Engine::UI {

class RectTransform;

namespace RectTransformUtility {

// The screen point in the rect's own units, relative to its pivot (as its GetRect() is). False,
// leaving `localPoint` alone, when the rect is scaled to nothing along an axis.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, glm::vec2& localPoint);
// Whether the screen point lies in the rect (edges as Rect::Contains has them).
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);

}  // namespace RectTransformUtility

}  // namespace Engine::UI

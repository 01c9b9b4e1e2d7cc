// Window to UI coordinates.
#include "engine/input/PointerMapping.h"

namespace Engine::Input {

glm::vec2 WindowToUi(glm::vec2 windowPoint, glm::vec2 windowSize, glm::vec2 uiSize) {
  // An empty window has no scale, so the point goes to the origin instead of dividing by zero.
  if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) return glm::vec2{0.0f};
  // In a 100 by 50 window with a 200 by 100 UI, (10, 10) flips to (10, 40) and scales to (20, 80).
  const glm::vec2 fromBottomLeft{windowPoint.x, windowSize.y - windowPoint.y};
  return fromBottomLeft * uiSize / windowSize;
}

}  // namespace Engine::Input

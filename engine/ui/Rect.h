// An axis-aligned rectangle of the UI, y up. World rects are in screen pixels with the origin at
// the bottom-left corner of the screen; local rects are in an object's own units, relative to
// its pivot.
#pragma once

#include <glm/vec2.hpp>

namespace Engine::UI {

struct Rect {
  glm::vec2 Min{0.0f};
  glm::vec2 Size{0.0f};

  glm::vec2 Max() const { return Min + Size; }
  glm::vec2 Center() const { return Min + Size * 0.5f; }
  float Width() const { return Size.x; }
  float Height() const { return Size.y; }
  // Half-open, so that two widgets sharing an edge never both claim a point on it.
  bool Contains(glm::vec2 point) const {
    return point.x >= Min.x && point.x < Min.x + Size.x && point.y >= Min.y && point.y < Min.y + Size.y;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine::UI

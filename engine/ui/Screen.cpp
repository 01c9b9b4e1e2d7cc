// The screen size shared by every canvas.
#include "engine/ui/Screen.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine::UI::Screen {

namespace {
// Holds the one size that every caller shares, starting at the defaults until SetSize replaces it.
int width = DefaultWidth;
int height = DefaultHeight;
}  // namespace

void SetSize(int newWidth, int newHeight) {
  // Both sides are checked before either is stored, so refusing 0x1920 cannot leave a half-changed
  // size.
  if (newWidth < 1 || newHeight < 1) {
    Log::Error(fmt::format("Screen size {}x{} refused: both sides must be at least one pixel", newWidth, newHeight));
    return;
  }
  width = newWidth;
  height = newHeight;
}

int Width() { return width; }
int Height() { return height; }
glm::vec2 Size() { return {static_cast<float>(width), static_cast<float>(height)}; }

}  // namespace Engine::UI::Screen

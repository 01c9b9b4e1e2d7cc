// The size of the screen that screen-space canvases cover, in pixels. Headless runs keep the
// portrait phone size the game was laid out for; the window sets its own size.
#pragma once

#include <glm/vec2.hpp>

namespace Engine::UI::Screen {

inline constexpr int DefaultWidth = 1080;
inline constexpr int DefaultHeight = 1920;

// Sizes below one pixel are refused (logged) and leave the size as it was.
void SetSize(int width, int height);
int Width();
int Height();
glm::vec2 Size();

}  // namespace Engine::UI::Screen

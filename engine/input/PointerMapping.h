// From window coordinates (SDL's: pixels from the top-left corner, y down) to the UI's screen
// (pixels of the UI screen from the bottom-left corner, y up), which may be larger or smaller
// than the window: the UI keeps the size it was laid out for and is drawn scaled.
#pragma once

#include <glm/vec2.hpp>

namespace Engine::Input {

glm::vec2 WindowToUi(glm::vec2 windowPoint, glm::vec2 windowSize, glm::vec2 uiSize);

}  // namespace Engine::Input

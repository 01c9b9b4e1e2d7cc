// Small helpers with a device behind them: haptics through the player's vibration switch, and
// the pointer position in screen fractions.
#pragma once

#include <functional>
#include <string_view>

#include <glm/glm.hpp>

namespace Modules::Utils::Misc {

// Plays the haptic preset only while the player's vibration switch is on.
void PlayVibro(std::string_view preset);

// The pointer position divided by the screen's width and height: 0..1 on both axes.
glm::vec2 FingerPos();

// Where FingerPos reads the pointer (pixels) and the screen size (pixels) from. Until the input
// module feeds them, the pointer reads (0, 0) on a 1 x 1 screen. An empty function restores that.
void SetPointerSource(std::function<glm::vec2()> pointerPixels);
void SetScreenSizeSource(std::function<glm::vec2()> screenPixels);

}  // namespace Modules::Utils::Misc

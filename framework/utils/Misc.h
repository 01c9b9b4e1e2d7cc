// Small helpers with a device behind them: haptics through the player's vibration switch, and
// the pointer position in screen fractions; and a random point in a box collider.
#pragma once

#include <functional>
#include <string_view>

#include <glm/glm.hpp>

namespace Engine {
class BoxCollider;
}

namespace Modules::Utils::Misc {

// Plays the haptic preset only while the player's vibration switch is on.
void PlayVibro(std::string_view preset);

// The pointer position divided by the screen's width and height: 0..1 on both axes.
glm::vec2 FingerPos();

// Where FingerPos reads the pointer (pixels) and the screen size (pixels) from, for tests. By
// default, and again after an empty function, they are the UI event system's pointer and the
// size of the screen that the UI covers.
void SetPointerSource(std::function<glm::vec2()> pointerPixels);
void SetScreenSizeSource(std::function<glm::vec2()> screenPixels);

// A point whose local coordinates are each drawn uniformly within half the box's size either
// side, taken to world space by the box's transform. The box's centre offset is not added: the
// boxes that use it are centred on their object.
glm::vec3 GetPointInsideBoxCollider(const Engine::BoxCollider& box);

}  // namespace Modules::Utils::Misc

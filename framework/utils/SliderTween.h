// Health and progress bars ease to a new value instead of jumping. A newer value replaces the
// one still on its way, and the tween dies with the bar's object.
#pragma once

#include "engine/tween/Ease.h"

namespace Engine::UI {
class Slider;
}

namespace Modules::Utils {

void TweenSliderValue(Engine::UI::Slider& bar, float value, float seconds, Engine::Tween::Ease ease);

}  // namespace Modules::Utils

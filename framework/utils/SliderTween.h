// Health and progress bars ease to a new value instead of jumping. A newer value replaces the
// one still on its way, and the tween dies with the bar's object.
#pragma once

#include "engine/tween/Ease.h"

namespace Engine::UI {
class Slider;
}

namespace Modules::Utils {

void TweenSliderValue(Engine::UI::Slider& bar, float value, float seconds, Engine::Tween::Ease ease);

// A fighter's health shown on its bar: clamped to the bar's maximum, eased there, and the bar
// shown only while the fighter is hurt. Without a bar (a broken template) there is no maximum to
// clamp to, and `hp` comes back as it is. Returns the health to keep.
float ShowHealthOnBar(Engine::UI::Slider* bar, float hp, float seconds, Engine::Tween::Ease ease);

}  // namespace Modules::Utils

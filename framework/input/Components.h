// The touch input's markers. The tracker keeps at most one entity of each screen marker, each
// holding that marker alone, so a system tests a press, a release or a held finger by the
// count of a filter. The pointer markers belong to single UI objects (UPointerListener).
#pragma once

#include "engine/core/TypeName.h"

namespace Modules::UserInput {

// The primary pointer went down, went up, or is down: made by TapTrackerSystem.
struct OnScreenTapDown {};
struct OnScreenTapUp {};
struct OnScreenHold {};

// One-frame markers on a listener's entity, removed at the end of the frame. Only PointerDown
// is ever made; the other two are registered for removal all the same.
struct PointerDown {};
struct PointerUp {};
struct PointerClick {};

}  // namespace Modules::UserInput

LF_TYPE_NAME(Modules::UserInput::OnScreenTapDown, "Modules.UserInput.OnScreenTapDown");
LF_TYPE_NAME(Modules::UserInput::OnScreenTapUp, "Modules.UserInput.OnScreenTapUp");
LF_TYPE_NAME(Modules::UserInput::OnScreenHold, "Modules.UserInput.OnScreenHold");
LF_TYPE_NAME(Modules::UserInput::PointerDown, "Modules.UserInput.PointerDown");
LF_TYPE_NAME(Modules::UserInput::PointerUp, "Modules.UserInput.PointerUp");
LF_TYPE_NAME(Modules::UserInput::PointerClick, "Modules.UserInput.PointerClick");

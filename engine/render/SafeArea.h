// The part of the screen clear of notches and rounded corners, in UI screen pixels with the
// origin at the bottom-left. A desktop window and a headless run have no insets, so it is the
// whole UI screen.
#pragma once

#include "engine/ui/Rect.h"

namespace Engine::Render {

UI::Rect SafeArea();

}  // namespace Engine::Render

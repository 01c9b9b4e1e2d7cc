// The safe area of a desktop window.
#include "engine/render/SafeArea.h"

#include "engine/ui/Screen.h"

namespace Engine::Render {

UI::Rect SafeArea() { return UI::Rect{{0.0f, 0.0f}, UI::Screen::Size()}; }

}  // namespace Engine::Render

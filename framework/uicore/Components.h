// The screen core's components: the request that asks for a screen, the entity of every
// created screen, and the two markers of a handled request (which screen was shown, and that
// labels and screens should refresh).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

namespace Modules::UICore {

class ECSUIScreen;

// A request for the screen {Layer, ID}; the screen core destroys the entity once handled.
struct ShowScreenTag {
  // Hides whatever the layer shows and opens nothing.
  static constexpr int HideID = -100;

  int Layer = 0;
  int ID = 0;
};

// One entity per created screen. Active while it is the screen its layer shows.
struct UIScreen {
  int Layer = 0;
  int ID = 0;
  bool Active = false;
  Engine::Ref<ECSUIScreen> Screen;

  // Destroys the screen's object and clears the fields. Nothing calls it: a screen lives as
  // long as its scene.
  void CustomReset();
};

// On a screen entity whose screen a request showed; removed at the head of the screen core's
// group, so every system sees it exactly once.
struct ScreenUpdateTag {};

// Made once per handled request; removed at the end of the frame.
struct UIUpdate {};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::ShowScreenTag, "Modules.UICore.ShowScreenTag");
LF_TYPE_NAME(Modules::UICore::UIScreen, "Modules.UICore.UIScreen");
LF_TYPE_NAME(Modules::UICore::ScreenUpdateTag, "Modules.UICore.ScreenUpdateTag");
LF_TYPE_NAME(Modules::UICore::UIUpdate, "Modules.UICore.UIUpdate");

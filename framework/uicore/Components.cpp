// The screen entity's reset step.
#include "framework/uicore/Components.h"

#include "engine/core/GameObject.h"
#include "framework/uicore/ECSUIScreen.h"

namespace Modules::UICore {

void UIScreen::CustomReset() {
  if (ECSUIScreen* screen = Screen.Get()) Engine::Destroy(screen->GetGameObject());
  Screen = nullptr;
  Active = false;
  Layer = 0;
  ID = 0;
}

}  // namespace Modules::UICore

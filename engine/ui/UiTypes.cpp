// Registration of the UI types and methods, and the UI's frame hooks.
#include "engine/ui/UiTypes.h"

#include "engine/content/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Methods.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

// Tells the content registry which UI components exist and ties the UI into a runtime's frame. The
// two functions are independent: registration needs no runtime, and installation registers no
// types. The installed hooks capture nothing and find their target when they run, so they keep no
// reference to a particular event system or canvas.
void RegisterUiTypes() {
  using Content::Registry;
  Registry::RegisterComponent<RectTransform>();
  Registry::RegisterComponent<Canvas>();
  Registry::RegisterComponent<CanvasGroup>();
  Registry::RegisterComponent<GraphicRaycaster>();
  Registry::RegisterComponent<Image>();
  Registry::RegisterComponent<Label>();
  Registry::RegisterComponent<Button>();
  Registry::RegisterComponent<Toggle>();
  Registry::RegisterComponent<ToggleGroup>();
  Registry::RegisterComponent<Slider>();
  Registry::RegisterComponent<ScrollRect>();
  Registry::RegisterComponent<InputField>();
  Registry::RegisterComponent<HorizontalLayoutGroup>();
  Registry::RegisterComponent<VerticalLayoutGroup>();
  Registry::RegisterComponent<GridLayoutGroup>();
  Registry::RegisterComponent<ContentSizeFitter>();
  Methods::RegisterBuiltIns();
}

// The ids that AddHook returns are dropped here, so the hooks stay for the runtime's life as far
// as this code goes, and a second call on the same runtime would add both again.
void InstallUi(Runtime& runtime) {
  // Current() is looked up inside the hook, once per frame, so an event system made current after
  // installation is the one processed.
  runtime.AddHook(FramePhase::Input, [] { EventSystem::Current().Process(); });
  runtime.AddHook(FramePhase::Late, [] { Canvas::ForceUpdateCanvases(); });
}

}  // namespace Engine::UI

// The screen core's content types and bindable methods.
#include "framework/uicore/Registration.h"

#include "engine/content/Registry.h"
#include "engine/ui/Methods.h"
#include "engine/ui/UiTypes.h"
#include "framework/currency/WalletUI.h"
#include "framework/uicore/ECSUIScreen.h"
#include "framework/uicore/SafeAreaFitter.h"
#include "framework/uicore/ScreenCollectionLayer.h"
#include "framework/uicore/ScreensCollection.h"
#include "framework/uicore/ShowScreenButton.h"
#include "framework/uicore/UICoreSystemsProvider.h"
#include "framework/uicore/switchers/ActiveSwitcher.h"
#include "framework/uicore/switchers/CanvasSwitcher.h"
#include "framework/uicore/switchers/MoveScreenSwitch.h"
#include "framework/uicore/switchers/OrvaneAnimScreenSwitch.h"
#include "framework/uicore/switchers/RaycasterSwitcher.h"
#include "framework/uicore/switchers/SleepSwithcer.h"
#include "framework/uicore/switchers/VibroSwitcher.h"
#include "framework/vibro/VibroSwitchButton.h"

namespace Modules::UICore {

// Tells the content registry which types screen content may use: first the toolkit's widgets, then
// the core's own components and assets, the switchers, and the wallet and vibration components.
// Last comes the method that events can bind by name. The function keeps no state of its own.
void RegisterUICoreTypes() {
  using Engine::Content::Registry;
  // Screens are made of the toolkit's widgets; registering them again is harmless.
  Engine::UI::RegisterUiTypes();

  Registry::RegisterComponent<UICoreSystemsProvider>();
  // The collection and its layers are registered as assets, not as components that sit on a scene
  // object, hence the different call.
  Registry::RegisterAsset<ScreensCollection>();
  Registry::RegisterAsset<ScreenCollectionLayer>();
  Registry::RegisterComponent<ECSUIScreen>();
  Registry::RegisterComponent<ShowScreenButton>();
  Registry::RegisterComponent<SafeAreaFitter>();

  // The concrete switchers that a screen's show and hide chains can refer to; their common type
  // AScreenSwitcher is not registered here.
  Registry::RegisterComponent<ActiveSwitcher>();
  Registry::RegisterComponent<CanvasSwitcher>();
  Registry::RegisterComponent<RaycasterSwitcher>();
  Registry::RegisterComponent<MoveScreenSwitch>();
  Registry::RegisterComponent<SleepSwithcer>();
  Registry::RegisterComponent<OrvaneAnimScreenSwitch>();
  Registry::RegisterComponent<VibroSwitcher>();

  Registry::RegisterComponent<Currency::WalletUI>();
  Registry::RegisterComponent<Vibro::VibroSwitchButton>();

  // The string is the name under which the method is registered, so it must stay in step with the
  // content that binds it, even if the C++ method is renamed.
  Engine::UI::Methods::Register<ECSUIScreen>("ShowSelf", &ECSUIScreen::ShowSelf);
}

}  // namespace Modules::UICore

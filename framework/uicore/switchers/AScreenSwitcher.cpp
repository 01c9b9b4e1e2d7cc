// Passing on along a chain, and the lock.
#include "framework/uicore/switchers/AScreenSwitcher.h"

#include "framework/uicore/ECSUIScreen.h"

namespace Modules::UICore {

// Gives chain steps their default behaviour, which is to pass straight on, and their access to the
// screen that owns the chains and the lock. Init has to bind the screen first; without it, passing
// on and locking do nothing.
void AScreenSwitcher::Init(ECSUIScreen& screen) { _uiScreen = &screen; }

ECSUIScreen* AScreenSwitcher::UiScreen() const { return _uiScreen.Get(); }

void AScreenSwitcher::Show(int current) { ShowNext(current); }

void AScreenSwitcher::Hide(int current) { HideNext(current); }

void AScreenSwitcher::ShowNext(int current) {
  ECSUIScreen* screen = _uiScreen.Get();
  if (screen == nullptr) return;
  // The next switcher is told its own position: the step at 0 calls Show(1) on its successor. A
  // null result ends the chain.
  if (AScreenSwitcher* next = ECSUIScreen::Next(screen->ShowSwitchersChain(), current)) next->Show(current + 1);
}

void AScreenSwitcher::HideNext(int current) {
  ECSUIScreen* screen = _uiScreen.Get();
  if (screen == nullptr) return;
  if (AScreenSwitcher* next = ECSUIScreen::Next(screen->HideSwitchersChain(), current)) next->Hide(current + 1);
}

void AScreenSwitcher::LockChain() {
  if (ECSUIScreen* screen = _uiScreen.Get()) screen->LockSwithcer(this);
}

void AScreenSwitcher::UnlockChain() {
  if (ECSUIScreen* screen = _uiScreen.Get()) screen->UnlockSwithcer(false);
}

}  // namespace Modules::UICore

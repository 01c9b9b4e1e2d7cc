// One step of a screen's show or hide chain (activate an object, enable a canvas, slide, wait,
// animate, vibrate). A switcher performs its step and then passes on to the next switcher of the
// chain named after the direction (ShowNext along the show chain, HideNext along the hide
// chain), whichever chain it was reached through. `current` is its position in the chain being
// run. Timed kinds take the screen's lock while they run (LockChain), so that a new show or hide
// of the screen stops them (StopChain); a stopped switcher does not pass on.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Modules::UICore {

class ECSUIScreen;

class AScreenSwitcher : public Engine::Behaviour {
 public:
  virtual void Init(ECSUIScreen& screen);
  virtual void StopChain() {}
  virtual void Show(int current);
  virtual void Hide(int current);
  virtual void ShowNext(int current);
  virtual void HideNext(int current);

  void Show() { Show(0); }
  void Hide() { Hide(0); }
  void LockChain();
  void UnlockChain();

  ECSUIScreen* UiScreen() const;

 private:
  Engine::Ref<ECSUIScreen> _uiScreen;
};

}  // namespace Modules::UICore

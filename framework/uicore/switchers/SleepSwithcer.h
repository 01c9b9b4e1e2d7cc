// Timed switcher: waits `_sleepTime` seconds, of real time when `_unscaledTime` is set (it then
// keeps counting while the game is paused) or of scaled time otherwise, holding the screen's
// lock, and then passes on. Its show and hide steps are the same wait.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "framework/uicore/switchers/AScreenSwitcher.h"

namespace Modules::UICore {

class SleepSwithcer : public Engine::CloneComponent<SleepSwithcer, AScreenSwitcher> {
 public:
  void Show(int current) override;
  void Hide(int current) override;
  void StopChain() override;

  void SetSleep(float seconds, bool unscaledTime) {
    _sleepTime = seconds;
    _unscaledTime = unscaledTime;
  }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Routine Sleep(bool showing);

  float _sleepTime = 0.5f;
  bool _unscaledTime = true;
  int _current = 0;
  Engine::RoutineHandle _enumerator;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::SleepSwithcer, "Modules.UICore.SleepSwithcer");

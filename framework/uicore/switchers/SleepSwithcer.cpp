// The wait, on the real or the scaled clock.
#include "framework/uicore/switchers/SleepSwithcer.h"

namespace Modules::UICore {

// Delays the chain by running Sleep between taking the lock and passing on. The direction given to
// Sleep decides only which chain continues, from the position kept in _current. StopChain ends the
// wait, and the chain then goes no further.
void SleepSwithcer::Show(int current) {
  _current = current;
  LockChain();
  _enumerator = StartRoutine(Sleep(true));
}

void SleepSwithcer::Hide(int current) {
  _current = current;
  LockChain();
  _enumerator = StartRoutine(Sleep(false));
}

void SleepSwithcer::StopChain() { StopRoutine(_enumerator); }

Engine::Routine SleepSwithcer::Sleep(bool showing) {
  if (_unscaledTime) {
    co_await Engine::WaitForSecondsRealtime{_sleepTime};
  } else {
    co_await Engine::WaitForSeconds{_sleepTime};
  }
  // The lock is released first, so a timed switcher that follows can take it in turn.
  UnlockChain();
  if (showing) {
    ShowNext(_current);
  } else {
    HideNext(_current);
  }
}

void SleepSwithcer::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_sleepTime", _sleepTime, Engine::Optional);
  visitor.Field("_unscaledTime", _unscaledTime, Engine::Optional);
}

}  // namespace Modules::UICore

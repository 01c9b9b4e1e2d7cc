// The slide, frame by frame on the scaled clock.
#include "framework/uicore/switchers/MoveScreenSwitch.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Modules::UICore {

// Show and Hide start the same routine in opposite directions and return at once. The chain
// position waits in _current until the routine arrives and passes on. StopChain ends the routine
// early, so its final unlock and passing on are not reached.
void MoveScreenSwitch::Show(int current) {
  _current = current;
  _enumerator = StartRoutine(Move(true));
}

void MoveScreenSwitch::Hide(int current) {
  _current = current;
  _enumerator = StartRoutine(Move(false));
}

void MoveScreenSwitch::StopChain() { StopRoutine(_enumerator); }

Engine::Routine MoveScreenSwitch::Move(bool showing) {
  LockChain();
  const float start = Engine::Time::Time();
  const Engine::Render::TransformRef& fromPoint = showing ? _hidepoint : _showPoint;
  const Engine::Render::TransformRef& toPoint = showing ? _showPoint : _hidepoint;
  // The slide starts from the point, not from where the transform is now, so one begun midway
  // first jumps to its start. A missing start point counts as the origin.
  const glm::vec3 from = fromPoint ? fromPoint->GetPosition() : glm::vec3(0.0f);
  while (true) {
    const float elapsed = Engine::Time::Time() - start;
    const glm::vec3 to = toPoint ? toPoint->GetPosition() : from;
    if (elapsed < _transitionTime) {
      // With a transition of 2 seconds, 0.5 seconds elapsed gives a share of 0.25. A transition
      // time of zero fails the test above and goes straight to the target, so it is never divided
      // by.
      const float share = std::clamp(elapsed / _transitionTime, 0.0f, 1.0f);
      if (_screenTransform) _screenTransform->SetPosition(from + (to - from) * share);
      co_await Engine::NextFrame{};
      continue;
    }
    if (_screenTransform) _screenTransform->SetPosition(to);
    // Unlocking comes before passing on, because the next switcher may take the lock for itself.
    UnlockChain();
    if (showing) {
      ShowNext(_current);
    } else {
      HideNext(_current);
    }
    co_return;
  }
}

void MoveScreenSwitch::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_hidepoint", _hidepoint.ObjectRef(), Engine::Optional);
  visitor.Field("_showPoint", _showPoint.ObjectRef(), Engine::Optional);
  visitor.Field("_screenTransform", _screenTransform.ObjectRef(), Engine::Optional);
  visitor.Field("_transitionTime", _transitionTime, Engine::Optional);
}

}  // namespace Modules::UICore

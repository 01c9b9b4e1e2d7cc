// The pointing hand.
#include "game/screens/tutorial/TutorialHand.h"

#include "engine/tween/Scheduler.h"

namespace Modules::QX::Tutorial {

// Shows the hand on the first call and schedules its hiding; a later call hides it at once. The
// played flag is kept in memory only and is not among the visited fields.
void TutorialHand::Show() {
  Engine::GameObject* tutorial = _tutorial.Get();
  if (_isPlayed) {
    if (tutorial != nullptr) tutorial->SetActive(false);
    return;
  }
  _isPlayed = true;
  if (tutorial == nullptr) return;
  tutorial->SetActive(true);
  const Engine::Ref<Engine::GameObject> link = tutorial;
  // A zero speed would make the loops endless: the hand then stays until a later showing.
  if (_speed == 0.0f) return;
  // A base time of 1, a speed of 0.5 and 3 iterations give 1 / 0.5 * 3 = 6 seconds.
  Engine::Tween::Default()
      .DelayedCall(_baseTime / _speed * _numberOfIteration, [link] {
        // The hand is a separate object and may be gone by then, hence the Ref.
        if (Engine::GameObject* hand = link.Get()) hand->SetActive(false);
      }, true)
      .SetTarget(this);
}

void TutorialHand::OnDestroy() { Engine::Tween::Default().KillByTarget(this); }

void TutorialHand::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_baseTime", _baseTime, Engine::Optional);
  visitor.Field("_speed", _speed, Engine::Optional);
  visitor.Field("_numberOfIteration", _numberOfIteration, Engine::Optional);
  visitor.Field("_tutorial", _tutorial, Engine::Optional);
}

}  // namespace Modules::QX::Tutorial

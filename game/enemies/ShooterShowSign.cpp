// The shooter's warning sign.
#include "game/enemies/ShooterShowSign.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Scheduler.h"

namespace Modules::QX::Enemies {

// Turns the sign on and schedules a delayed call that turns it off after ShowSeconds, keeping the
// call's handle in _signTween so that the next Show can cancel it.
void ShooterShowSign::Show() {
  // Shown at 0 s and again at 0.6 s, the sign would go dark at 1.0 s instead of 1.6 s if the first
  // call were left running.
  _signTween.Kill();
  Engine::GameObject* sign = _attackSign.Get();
  if (sign == nullptr) return;
  sign->SetActive(true);
  // The callbacks capture a Ref, not the raw pointer, so they can tell when the sign is gone.
  const Engine::Ref<Engine::GameObject> link = sign;
  _signTween = Engine::Tween::Default()
                   .DelayedCall(ShowSeconds,
                                [link] {
                                  if (Engine::GameObject* object = link.Get()) object->SetActive(false);
                                })
                   .SetTarget(sign)
                   .SetLink([link] { return static_cast<bool>(link); });
}

void ShooterShowSign::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_attackSign", _attackSign, Engine::Optional);
}

}  // namespace Modules::QX::Enemies

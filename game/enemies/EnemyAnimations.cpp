// The enemy's animator calls.
#include "game/enemies/EnemyAnimations.h"

namespace Modules::QX::Enemies {

void EnemyAnimations::ReturnToRun() {
  Engine::Anim::Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  animator->ResetTrigger(IdleKey);
  animator->SetBool(WinKey, false);
  animator->SetTrigger(ReturnKey);
}

void EnemyAnimations::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_animator", _animator, Engine::Optional);
}

}  // namespace Modules::QX::Enemies

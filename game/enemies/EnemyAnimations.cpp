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

// Not yet drawn: the enemy views fill these in.
namespace Modules::QX::Enemies {
void EnemyAnimations::OnAttack() {}
void EnemyAnimations::OnIdle() {}
void EnemyAnimations::OnLadderHold(bool) {}
void EnemyAnimations::OnClimb(bool, bool) {}
void EnemyAnimations::OnWinAfterClimb() {}
void EnemyAnimations::OnWin() {}
void EnemyAnimations::OnHit(float) {}
void EnemyAnimations::OnDeath() {}
void EnemyAnimations::ChangeAnimationSpeed(float) {}
void EnemyAnimations::OnFrost() {}
void EnemyAnimations::OnUnfrost() {}
void EnemyAnimations::SetDeathMaterial() {}
void EnemyAnimations::SetNormalMaterial() {}
void EnemyAnimations::SetFrostMaterial() {}
void EnemyAnimations::SetAnimatorActive(bool) {}
void EnemyAnimations::RewardedFroze() {}
void EnemyAnimations::SetOnFire(bool) {}
void EnemyAnimations::SetOnStun(bool) {}
void EnemyAnimations::OnHeadshoot() {}
void EnemyAnimations::OnFrostCorpse(bool, const glm::vec3&) {}
void EnemyAnimations::OnExplosionCorpse(bool, const glm::vec3&) {}
void EnemyAnimations::SetHPBarColor(const glm::vec4&) {}
void EnemyAnimations::ReturnOriginHPBarColor() {}
void EnemyAnimations::SetSlipping(bool) {}
void EnemyAnimations::DisappearBody(float, Engine::GameObject*) {}
}  // namespace Modules::QX::Enemies

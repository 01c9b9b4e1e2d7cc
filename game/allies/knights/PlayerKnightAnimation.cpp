// The knight's animator and death.
#include "game/allies/knights/PlayerKnightAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Scheduler.h"
#include "framework/physics/RagdollComponent.h"

namespace Modules::QX::PlayerAssistants {

void PlayerKnightAnimation::OnIdle() {
  // The reference is optional, so a knight without an animator skips this quietly, as in the other
  // methods here.
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetFloat(MovementKey, 0.0f);
}

void PlayerKnightAnimation::OnAttack() {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetTrigger(AttackKey);
}

void PlayerKnightAnimation::OnSpawn() {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetTrigger(SpawnKey);
}

void PlayerKnightAnimation::OnCatapulted(float flyTime) {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetBool(FlyingKey, true);
  // The delayed call holds its own reference to the animator and not this component, so it does
  // not depend on the component still existing when it fires.
  const Engine::Ref<Engine::Anim::Animator> animator = _animator;
  // With the game object as target, KillTweensOf in the pool can cancel the landing call;
  // otherwise an old flight could clear the flag during the object's next life. The link ties the
  // call to the animator's existence.
  Engine::Tween::Default()
      .DelayedCall(flyTime,
                   [animator] {
                     if (Engine::Anim::Animator* resolved = animator.Get()) resolved->SetBool(FlyingKey, false);
                   })
      .SetTarget(GetGameObject())
      .SetLink([animator] { return static_cast<bool>(animator); });
}

void PlayerKnightAnimation::OnDeath(float disappearAfter, Physics::RagdollComponent* ragdoll) {
  // The animator and agent are switched off first, so neither goes on driving the body while it
  // lies limp and sinks. The pool restores both flags from the template.
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetEnabled(false);
  if (Engine::Nav::NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
  for (const Engine::Ref<Engine::Render::MeshRenderer>& ref : _renderers) {
    if (Engine::Render::MeshRenderer* renderer = ref.Get()) renderer->SetMaterial(_dead.Get());
  }
  if (Engine::GameObject* bar = _hpBar.Get()) bar->SetActive(false);

  // Every step checks that the body is still there: it goes with its entity.
  const Engine::Ref<Engine::GameObject> body = GetGameObject();
  // The ragdoll may be null; the callback resolves the reference again and then skips the toggle.
  const Engine::Ref<Physics::RagdollComponent> limbs = ragdoll;
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // The target is an offset, because the tween is relative: a body at height 1 ends at 1 - 2.5 =
  // -1.5. The accessors use the body unchecked and lean on the sequence's link.
  Engine::Tween::TweenHandle sink =
      tweens
          .To([body] { return body->GetTransform().GetPosition(); },
              [body](glm::vec3 p) { body->GetTransform().SetPosition(p); }, glm::vec3(0.0f, -SinkDepth, 0.0f),
              disappearAfter)
          .SetRelative()
          .SetEase(Engine::Tween::Ease::Linear);
  // The steps run in turn: wait, ragdoll off, sink. With disappearAfter at 2, the limbs stop at 2
  // seconds and the body is fully down at 4, so the entity must last twice that time for the whole
  // sinking to show. The ragdoll goes off before the sinking so that physics does not work against
  // the moved transform.
  tweens.Sequence()
      .AppendInterval(disappearAfter)
      .AppendCallback([limbs] {
        if (Physics::RagdollComponent* resolved = limbs.Get()) resolved->ToggleRagdoll(false);
      })
      .Append(sink)
      .SetTarget(GetGameObject())
      .SetLink([body] { return static_cast<bool>(body); });
}

void PlayerKnightAnimation::VisitFields(Engine::FieldVisitor& visitor) {
  // The base class's fields are visited first, then this class's own. The strings are the keys the
  // visitor receives, so changing one changes how the field is found.
  CloneComponent::VisitFields(visitor);
  visitor.Field("_animator", _animator, Engine::Optional);
  visitor.Field("_renderers", _renderers, Engine::Optional);
  visitor.Field("_dead", _dead, Engine::Optional);
  visitor.Field("_hpBar", _hpBar, Engine::Optional);
  visitor.Field("_agent", _agent, Engine::Optional);
}

}  // namespace Modules::QX::PlayerAssistants

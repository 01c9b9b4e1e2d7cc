// The enemy's animator calls, materials, effects and the sinking of its body.
#include "game/enemies/EnemyAnimations.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/Image.h"
#include "framework/physics/RagdollComponent.h"

namespace Modules::QX::Enemies {

// Turns calls from the enemy systems into animator parameters, materials, particle effects, bar
// colours and a sinking body. Start has to run first: it draws the run speed that later speed
// changes multiply and saves the bar colour that is restored afterwards. Content references are
// fetched and tested for null at use, so an enemy without some part skips that step. Hits, deaths
// and climbs are also passed on through events to bound listeners.
void EnemyAnimations::Start() {
  _initSpeed = Engine::Random::Global().Range(_speedRange.x, _speedRange.y);
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetFloat(SpeedKey, _initSpeed);
  if (const Engine::UI::Image* fill = _sliderFill.Get()) _originHpBarColor = fill->GetColor();
}

void EnemyAnimations::OnAttack() {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetTrigger(AttackKey);
}

void EnemyAnimations::OnIdle() {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetTrigger(IdleKey);
}

void EnemyAnimations::ReturnToRun() {
  Engine::Anim::Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  // An idle trigger that has not been consumed yet would pull the enemy back into idling after the
  // return, so it is cleared first. The win flag is a bool that stays true after OnWinAfterClimb
  // until it is lowered here.
  animator->ResetTrigger(IdleKey);
  animator->SetBool(WinKey, false);
  animator->SetTrigger(ReturnKey);
}

void EnemyAnimations::OnLadderHold(bool value) {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetBool(StairsKey, value);
}

void EnemyAnimations::OnClimb(bool isClimbing, bool isOnLadder) {
  if (Engine::GameObject* visual = _visual.Get()) {
    Engine::Transform& transform = visual->GetTransform();
    // The lean needs both flags. A climb without a ladder, or the end of a climb, puts the model
    // back to zero offset and rotation, so any other local pose given to the visual is lost.
    const bool onRungs = isClimbing && isOnLadder;
    transform.SetLocalPosition(onRungs ? LadderClimbOffset : glm::vec3(0.0f));
    transform.SetLocalEulerAngles(onRungs ? LadderClimbTilt : glm::vec3(0.0f));
  }
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetBool(ClimbKey, isClimbing);
  // Fires on every call with isClimbing true, not only on the first, so listeners must bear
  // repeats. EnemyArmorBreak does, through its half-health flag.
  if (isClimbing) _onClimb.Invoke();
}

void EnemyAnimations::OnWinAfterClimb() {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetBool(WinKey, true);
}

void EnemyAnimations::OnWin() {
  Engine::Anim::Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  // The index must stay within 0 to 2, as there are three win keys. With _oneWinTrigger set it is
  // 0 and no random number is drawn.
  const int pick = _oneWinTrigger ? 0 : Engine::Random::Global().Range(0, static_cast<int>(std::size(WinTriggerKeys)));
  animator->SetTrigger(WinTriggerKeys[pick]);
}

void EnemyAnimations::OnHit(float share) { _onHit.Invoke(share); }

// Shuts the living enemy down in a fixed order: hit listeners first, then the components, looks
// and bar, and the death event last, so death listeners find the animator, collider and agent
// already disabled.
void EnemyAnimations::OnDeath() {
  // A share of 0 lies below every armour threshold, so a listening EnemyArmorBreak drops whatever
  // its type still holds, even when one blow kills from full health.
  OnHit(0.0f);
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetEnabled(false);
  if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
  if (Engine::Nav::NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
  SetDeathMaterial();
  Play(_onFire, false);
  Play(_onStun, false);
  if (Engine::GameObject* bar = _hpBar.Get()) bar->SetActive(false);
  _onDeath.Invoke();
}

void EnemyAnimations::ChangeAnimationSpeed(float v) {
  // Always scales the speed drawn in Start, so factors do not pile up: with 1.2 drawn, 0.5 gives
  // 0.6, and a later 1 gives 1.2 again.
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetFloat(SpeedKey, _initSpeed * v);
}

void EnemyAnimations::OnFrost() { SetFrostMaterial(); }

void EnemyAnimations::OnUnfrost() {
  SetNormalMaterial();
  // Thawing also ends the stun effect, although OnFrost does not start it; whoever needs the stun
  // to go on must call SetOnStun again.
  Play(_onStun, false);
}

void EnemyAnimations::SetDeathMaterial() { SetMaterial(_dead.Get()); }
void EnemyAnimations::SetNormalMaterial() { SetMaterial(_normalMat.Get()); }
void EnemyAnimations::SetFrostMaterial() { SetMaterial(_frozenMat.Get()); }

void EnemyAnimations::SetAnimatorActive(bool value) {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetEnabled(value);
}

void EnemyAnimations::RewardedFroze() { Play(_frozeRewarded, true); }
void EnemyAnimations::SetOnFire(bool value) { Play(_onFire, value); }
void EnemyAnimations::SetOnStun(bool value) { Play(_onStun, value); }

void EnemyAnimations::OnHeadshoot() {
  if (Engine::Fx::ParticleSystem* effect = _showOnHeadshot.Get()) effect->DetachAndPlay();
}

void EnemyAnimations::OnFrostCorpse(bool active, const glm::vec3& position) {
  PlaceAndPlay(_onFrostCorpse, active, position);
}

void EnemyAnimations::OnExplosionCorpse(bool active, const glm::vec3& position) {
  PlaceAndPlay(_onExplosionCorpse, active, position);
}

void EnemyAnimations::SetHPBarColor(const glm::vec4& colour) {
  if (Engine::UI::Image* fill = _sliderFill.Get()) fill->SetColor(colour);
}

// Before Start has read the fill image, the saved colour is still the default white.
void EnemyAnimations::ReturnOriginHPBarColor() { SetHPBarColor(_originHpBarColor); }

void EnemyAnimations::SetSlipping(bool value) {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetBool(SlippingKey, value);
}

// Builds one sequence: wait, stiffen the ragdoll, sink. With after = 3 the body lies for 3
// seconds, then moves down 2.5 units over the next 3 and is at its lowest after 6. Nothing here
// destroys the object.
void EnemyAnimations::DisappearBody(float after, Engine::GameObject* ragdoll) {
  if (ragdoll == nullptr) return;
  // The body goes with its entity: every step checks that the object is still there.
  const Engine::Ref<Engine::GameObject> body = ragdoll;
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // The target is relative, so the body sinks from wherever the ragdoll came to rest and not to a
  // fixed height.
  Engine::Tween::TweenHandle sink =
      tweens
          .To([body] { return body->GetTransform().GetPosition(); },
              [body](glm::vec3 p) { body->GetTransform().SetPosition(p); }, glm::vec3(0.0f, -SinkDepth, 0.0f), after)
          .SetRelative()
          .SetEase(Engine::Tween::Ease::Linear);
  tweens.Sequence()
      .AppendInterval(after)
      .AppendCallback([body] {
        // The ragdoll is switched off before the sink starts, so physics does not contend with the
        // tween for the body's position.
        if (Engine::GameObject* object = body.Get()) {
          if (auto* limbs = object->GetComponent<Physics::RagdollComponent>()) limbs->ToggleRagdoll(false);
        }
      })
      .Append(sink)
      .SetTarget(ragdoll)
      .SetLink([body] { return static_cast<bool>(body); });
}

// A null material is passed on to the renderers and not skipped; SetNormalMaterial relies on this
// when no normal material is set.
void EnemyAnimations::SetMaterial(const Engine::Render::Material* material) {
  for (const Engine::Ref<Engine::Render::MeshRenderer>& ref : _renderers) {
    if (Engine::Render::MeshRenderer* renderer = ref.Get()) renderer->SetMaterial(material);
  }
}

void EnemyAnimations::Play(const Engine::Ref<Engine::Fx::ParticleSystem>& effect, bool play) {
  Engine::Fx::ParticleSystem* particles = effect.Get();
  if (particles == nullptr) return;
  if (play) {
    particles->Play();
  } else {
    particles->Stop();
  }
}

void EnemyAnimations::PlaceAndPlay(const Engine::Ref<Engine::Fx::ParticleSystem>& effect, bool active,
                                   const glm::vec3& position) {
  Engine::Fx::ParticleSystem* particles = effect.Get();
  if (particles == nullptr) return;
  // The effect is moved before it plays, so it starts at the corpse. The move also happens when
  // active is false and the effect is only being stopped.
  particles->GetGameObject()->GetTransform().SetPosition(position);
  Play(effect, active);
}

// The strings are the names under which content binds these fields, so renaming one cuts it off
// from existing data. The drawn speed and the saved bar colour are left out because Start works
// them out.
void EnemyAnimations::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_animator", _animator, Engine::Optional);
  visitor.Field("_agent", _agent, Engine::Optional);
  visitor.Field("_collider", _collider, Engine::Optional);
  visitor.Field("_visual", _visual, Engine::Optional);
  visitor.Field("_renderers", _renderers, Engine::Optional);
  visitor.Field("_normalMat", _normalMat, Engine::Optional);
  visitor.Field("_frozenMat", _frozenMat, Engine::Optional);
  visitor.Field("_dead", _dead, Engine::Optional);
  visitor.Field("_showOnHeadshot", _showOnHeadshot, Engine::Optional);
  visitor.Field("_frozeRewarded", _frozeRewarded, Engine::Optional);
  visitor.Field("_onFire", _onFire, Engine::Optional);
  visitor.Field("_onStun", _onStun, Engine::Optional);
  visitor.Field("_onFrostCorpse", _onFrostCorpse, Engine::Optional);
  visitor.Field("_onExplosionCorpse", _onExplosionCorpse, Engine::Optional);
  visitor.Field("_hpBar", _hpBar, Engine::Optional);
  visitor.Field("_sliderFill", _sliderFill, Engine::Optional);
  visitor.Field("_speedRange", _speedRange, Engine::Optional);
  visitor.Field("_oneWinTrigger", _oneWinTrigger, Engine::Optional);
  _onHit.Visit(visitor, "_onHit");
  _onDeath.Visit(visitor, "_onDeath");
  _onClimb.Visit(visitor, "_onClimb");
}

}  // namespace Modules::QX::Enemies

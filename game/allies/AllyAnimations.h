// The attack animations of the allies: small scripts beside an ally's animator that fire its
// "attack" trigger. The cannon's and catapult's attack clips carry the shot moment as an
// animation event, which AnimationAttackEvent turns into a signal on the ally's entity.
#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::PlayerAssistants {

// Shared body of the three behaviours; each ally kind keeps its own type so content names it.
template <class Derived>
class AttackTriggerAnimation : public Engine::CloneComponent<Derived> {
 public:
  static constexpr std::string_view AttackTrigger = "attack";

  void OnAttack() {
    if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetTrigger(_attackKey);
  }
  Engine::Anim::Animator* GetAnimator() const { return _animator.Get(); }

  void VisitFields(Engine::FieldVisitor& visitor) override {
    Engine::CloneComponent<Derived>::VisitFields(visitor);
    visitor.Field("_animator", _animator, Engine::Optional);
  }

 private:
  static constexpr int _attackKey = Engine::Anim::Animator::StringToHash(AttackTrigger);
  Engine::Ref<Engine::Anim::Animator> _animator;
};

class ArcherAnimation final : public AttackTriggerAnimation<ArcherAnimation> {};
// On the cannon and on the catapult.
class CatapultAnimation final : public AttackTriggerAnimation<CatapultAnimation> {};
class DroneAnimations final : public AttackTriggerAnimation<DroneAnimations> {};

}  // namespace Modules::QX::PlayerAssistants

LF_TYPE_NAME(Modules::QX::PlayerAssistants::ArcherAnimation, "Modules.QX.PlayerAssistants.OrvaneComponents.ArcherAnimation");
LF_TYPE_NAME(Modules::QX::PlayerAssistants::CatapultAnimation, "Modules.QX.PlayerAssistants.OrvaneComponents.CatapultAnimation");
LF_TYPE_NAME(Modules::QX::PlayerAssistants::DroneAnimations, "Modules.QX.PlayerAssistants.OrvaneComponents.DroneAnimations");

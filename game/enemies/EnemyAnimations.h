// The enemy's animation controller: the engine-side script on every enemy that turns the enemy
// systems' calls into animator parameters. Only the calls that other features already make are
// here; the rest of the enemy's looks join with the enemy views.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Modules::QX::Enemies {

class EnemyAnimations : public Engine::CloneComponent<EnemyAnimations> {
 public:
  // Back to walking: out of an idle stance or a win pose.
  void ReturnToRun();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  static constexpr int IdleKey = Engine::Anim::Animator::StringToHash("idle");
  static constexpr int WinKey = Engine::Anim::Animator::StringToHash("win");
  static constexpr int ReturnKey = Engine::Anim::Animator::StringToHash("return");

  Engine::Ref<Engine::Anim::Animator> _animator;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::EnemyAnimations, "Modules.QX.Enemies.EnemyAnimations");

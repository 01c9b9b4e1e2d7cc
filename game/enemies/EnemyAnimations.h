// The enemy's animation and look controller: the engine-side script on every enemy that turns
// the enemy systems' calls into animator parameters, materials, particles and tweens. It decides
// no game rule; systems call it and it shows what they decided.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine
namespace Engine::Fx {
class ParticleSystem;
}
namespace Engine::Nav {
class NavMeshAgent;
}
namespace Engine::Render {
class Material;
class MeshRenderer;
}
namespace Engine::UI {
class Image;
}

namespace Modules::QX::Enemies {

class EnemyAnimations : public Engine::CloneComponent<EnemyAnimations> {
 public:
  void OnAttack();
  void OnIdle();
  // Back to walking: out of an idle stance or a win pose.
  void ReturnToRun();
  // The carrying pose of a ladder or barrel carrier.
  void OnLadderHold(bool value);
  void OnClimb(bool isClimbing, bool isOnLadder);
  void OnWinAfterClimb();
  void OnWin();
  // `share` is the share of health left.
  void OnHit(float share);
  void OnDeath();
  // v is a factor on the enemy's own run speed; 1 restores it.
  void ChangeAnimationSpeed(float v);
  void OnFrost();
  void OnUnfrost();
  void SetDeathMaterial();
  void SetNormalMaterial();
  void SetFrostMaterial();
  void SetAnimatorActive(bool value);
  void RewardedFroze();
  void SetOnFire(bool value);
  void SetOnStun(bool value);
  void OnHeadshoot();
  void OnFrostCorpse(bool active, const glm::vec3& position);
  void OnExplosionCorpse(bool active, const glm::vec3& position);
  void SetHPBarColor(const glm::vec4& colour);
  void ReturnOriginHPBarColor();
  void SetSlipping(bool value);
  void DisappearBody(float after, Engine::GameObject* ragdoll);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  // The fields, the editor-bound events and the start-up (speed drawn from _speedRange) are
  // filled in by the enemy views' implementation.
  static constexpr int IdleKey = Engine::Anim::Animator::StringToHash("idle");
  static constexpr int WinKey = Engine::Anim::Animator::StringToHash("win");
  static constexpr int ReturnKey = Engine::Anim::Animator::StringToHash("return");

  Engine::Ref<Engine::Anim::Animator> _animator;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::EnemyAnimations, "Modules.QX.Enemies.EnemyAnimations");

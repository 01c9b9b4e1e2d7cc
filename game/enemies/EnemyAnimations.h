// The enemy's animation and look controller: the engine-side script on every enemy that turns
// the enemy systems' calls into animator parameters, materials, particles and tweens. It decides
// no game rule; systems call it and it shows what they decided.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"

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
  static constexpr std::string_view AttackTrigger = "attack";
  static constexpr std::string_view IdleTrigger = "idle";
  static constexpr std::string_view ReturnTrigger = "return";
  static constexpr std::string_view WinBool = "win";
  static constexpr std::string_view ClimbBool = "climb";
  static constexpr std::string_view StairsBool = "stairs";
  static constexpr std::string_view SlippingBool = "isSlipping";
  static constexpr std::string_view SpeedFloat = "speed";
  // Where the model sits while its owner climbs a ladder: leaning into the rungs.
  static constexpr glm::vec3 LadderClimbOffset{0.0f, -0.85f, -0.5f};
  static constexpr glm::vec3 LadderClimbTilt{30.0f, 0.0f, 0.0f};  // Euler degrees
  // How far a body sinks into the ground before it goes.
  static constexpr float SinkDepth = 2.5f;

  EnemyAnimations() = default;
  // A copy draws its own speed at its own start.
  EnemyAnimations(const EnemyAnimations& other) = default;
  EnemyAnimations& operator=(const EnemyAnimations&) = delete;

  void Start() override;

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
  // After `after` seconds the ragdoll goes stiff and its object sinks for as long again.
  void DisappearBody(float after, Engine::GameObject* ragdoll);

  float InitSpeed() const { return _initSpeed; }
  Engine::Anim::Animator* GetAnimator() const { return _animator.Get(); }
  // The editor-bound events, for code that listens as content does.
  Engine::UI::Event<float>& OnHitEvent() { return _onHit; }
  Engine::UI::Event<>& OnDeathEvent() { return _onDeath; }
  Engine::UI::Event<>& OnClimbEvent() { return _onClimb; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  static constexpr int AttackKey = Engine::Anim::Animator::StringToHash(AttackTrigger);
  static constexpr int IdleKey = Engine::Anim::Animator::StringToHash(IdleTrigger);
  static constexpr int WinKey = Engine::Anim::Animator::StringToHash(WinBool);
  static constexpr int ReturnKey = Engine::Anim::Animator::StringToHash(ReturnTrigger);
  static constexpr int ClimbKey = Engine::Anim::Animator::StringToHash(ClimbBool);
  static constexpr int StairsKey = Engine::Anim::Animator::StringToHash(StairsBool);
  static constexpr int SlippingKey = Engine::Anim::Animator::StringToHash(SlippingBool);
  static constexpr int SpeedKey = Engine::Anim::Animator::StringToHash(SpeedFloat);
  static constexpr int WinTriggerKeys[] = {
      Engine::Anim::Animator::StringToHash("win1"),
      Engine::Anim::Animator::StringToHash("win2"),
      Engine::Anim::Animator::StringToHash("win3"),
  };

  void SetMaterial(const Engine::Render::Material* material);
  static void Play(const Engine::Ref<Engine::Fx::ParticleSystem>& effect, bool play);
  static void PlaceAndPlay(const Engine::Ref<Engine::Fx::ParticleSystem>& effect, bool active,
                           const glm::vec3& position);

  Engine::Ref<Engine::Anim::Animator> _animator;
  Engine::Ref<Engine::Nav::NavMeshAgent> _agent;
  Engine::Ref<Engine::Collider> _collider;
  Engine::Ref<Engine::GameObject> _visual;
  std::vector<Engine::Ref<Engine::Render::MeshRenderer>> _renderers;
  // Without a normal material each renderer draws its own colour.
  Engine::Ref<Engine::Render::Material> _normalMat;
  Engine::Ref<Engine::Render::Material> _frozenMat;
  Engine::Ref<Engine::Render::Material> _dead;
  Engine::Ref<Engine::Fx::ParticleSystem> _showOnHeadshot;
  Engine::Ref<Engine::Fx::ParticleSystem> _frozeRewarded;
  Engine::Ref<Engine::Fx::ParticleSystem> _onFire;
  Engine::Ref<Engine::Fx::ParticleSystem> _onStun;
  Engine::Ref<Engine::Fx::ParticleSystem> _onFrostCorpse;
  Engine::Ref<Engine::Fx::ParticleSystem> _onExplosionCorpse;
  Engine::Ref<Engine::GameObject> _hpBar;
  Engine::Ref<Engine::UI::Image> _sliderFill;
  glm::vec2 _speedRange{1.0f, 1.0f};
  bool _oneWinTrigger = false;
  Engine::UI::Event<float> _onHit;
  Engine::UI::Event<> _onDeath;
  Engine::UI::Event<> _onClimb;

  float _initSpeed = 1.0f;
  glm::vec4 _originHpBarColor{1.0f};
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::EnemyAnimations, "Modules.QX.Enemies.EnemyAnimations");

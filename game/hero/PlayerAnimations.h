// The hero's animator facade: a script on the hero object through which every hero system plays
// the hero's animations, on whichever animator the hero's current look exposes. It also owns the
// stun particles, the shot flash and the showing of the health bar around death and revive.
#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"

namespace Modules::QX::Hero {

class PlayerSkins;

class PlayerAnimations : public Engine::CloneComponent<PlayerAnimations> {
 public:
  static constexpr std::string_view RunParameter = "speed";
  static constexpr std::string_view ShotSpeedParameter = "shotSpeed";
  static constexpr std::string_view ShootTrigger = "shoot";
  static constexpr std::string_view DeathTrigger = "die";
  static constexpr std::string_view DropTrigger = "foot";
  static constexpr std::string_view ReviveTrigger = "revive";
  static constexpr std::string_view StopDanceTrigger = "stop_dance";
  static constexpr std::string_view QuickWinTrigger = "winQuick";

  Engine::Anim::Animator* PlayerAnimator() const;

  // The look follows the hero in use; a new look starts unstunned.
  void UpdateSkin();
  // Does nothing when the value is already held, so the stun particles are not restarted.
  void SetStunned(bool isStunned);
  void OnRun(float speed);
  void OnShoot();
  // The shot clip plays in `reload` seconds, so the animation ends with the cooldown.
  void SetShotReload(float reload);
  void OnShotComplete();
  void OnDeath();
  void OnRevive();
  void OnObjectDrop();
  void OnGameStart();
  void OnNewWorldOpen();
  void OnWin();

  Engine::Fx::ParticleSystem* ShotCompleteParticles() const { return _onShotComplete.Get(); }
  bool IsStunned() const { return _isStunned; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void Trigger(int key) const;
  void ShowHPBar(bool shown) const;

  static constexpr int _runKey = Engine::Anim::Animator::StringToHash(RunParameter);
  static constexpr int _shotSpeedKey = Engine::Anim::Animator::StringToHash(ShotSpeedParameter);
  static constexpr int _shootKey = Engine::Anim::Animator::StringToHash(ShootTrigger);
  static constexpr int _deathKey = Engine::Anim::Animator::StringToHash(DeathTrigger);
  static constexpr int _dropKey = Engine::Anim::Animator::StringToHash(DropTrigger);
  static constexpr int _reviveKey = Engine::Anim::Animator::StringToHash(ReviveTrigger);
  static constexpr int _stopDance = Engine::Anim::Animator::StringToHash(StopDanceTrigger);
  static constexpr int _quickWin = Engine::Anim::Animator::StringToHash(QuickWinTrigger);
  static constexpr int _winKeys[] = {
      Engine::Anim::Animator::StringToHash("win1"),
      Engine::Anim::Animator::StringToHash("win2"),
      Engine::Anim::Animator::StringToHash("win3"),
      Engine::Anim::Animator::StringToHash("win4"),
  };

  Engine::Ref<PlayerSkins> _skins;
  Engine::Ref<Engine::GameObject> _hpBar;
  float _shotAnimTime = 1.0f;  // seconds of the shot clip at speed 1
  Engine::Ref<Engine::Fx::ParticleSystem> _stunned;
  Engine::Ref<Engine::Fx::ParticleSystem> _onShotComplete;
  bool _isStunned = false;
};

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::PlayerAnimations, "Modules.QX.Hero.PlayerAnimations");

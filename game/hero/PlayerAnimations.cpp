// The hero's animator calls.
#include "game/hero/PlayerAnimations.h"

#include <iterator>

#include "engine/core/Random.h"
#include "game/hero/PlayerSkins.h"

namespace Modules::QX::Hero {

// Turns hero events into animator parameters, triggers and particle playback. The animator is
// looked up through the skins object at each call, not cached, so a call after a skin change
// reaches the animator then in use; with no skins or no animator the animator part does nothing.
// The stun flag is shared state: a skin change, death, game start and world opening all clear it
// through SetStunned.
Engine::Anim::Animator* PlayerAnimations::PlayerAnimator() const {
  const PlayerSkins* skins = _skins.Get();
  return skins != nullptr ? skins->GetAnimator() : nullptr;
}

void PlayerAnimations::UpdateSkin() {
  if (PlayerSkins* skins = _skins.Get()) skins->UpdateSkin();
  SetStunned(false);
}

void PlayerAnimations::SetStunned(bool isStunned) {
  if (isStunned == _isStunned) return;
  // The flag is set before the particle check, so IsStunned stays right for a hero with no stun
  // particles.
  _isStunned = isStunned;
  Engine::Fx::ParticleSystem* particles = _stunned.Get();
  if (particles == nullptr) return;
  if (isStunned) {
    particles->Play();
  } else {
    particles->Stop();
  }
}

void PlayerAnimations::OnRun(float speed) {
  if (Engine::Anim::Animator* animator = PlayerAnimator()) animator->SetFloat(_runKey, speed);
}

void PlayerAnimations::OnShoot() { Trigger(_shootKey); }

void PlayerAnimations::SetShotReload(float reload) {
  // Clip length over cooldown gives the playback speed: a 1 s clip with a 0.5 s reload gets speed
  // 2. The reload is a divisor, so it must be above 0.
  if (Engine::Anim::Animator* animator = PlayerAnimator()) animator->SetFloat(_shotSpeedKey, _shotAnimTime / reload);
}

void PlayerAnimations::OnShotComplete() {
  if (Engine::Fx::ParticleSystem* particles = _onShotComplete.Get()) particles->Play();
}

void PlayerAnimations::OnDeath() {
  Trigger(_deathKey);
  // The bar stays hidden until OnRevive shows it again.
  ShowHPBar(false);
  SetStunned(false);
}

void PlayerAnimations::OnRevive() {
  Trigger(_reviveKey);
  ShowHPBar(true);
}

void PlayerAnimations::OnObjectDrop() { Trigger(_dropKey); }

void PlayerAnimations::OnGameStart() {
  Trigger(_stopDance);
  SetStunned(false);
}

void PlayerAnimations::OnNewWorldOpen() {
  Trigger(_quickWin);
  SetStunned(false);
}

void PlayerAnimations::OnWin() {
  // The pick indexes the array directly, so this relies on Range leaving out its upper bound. A
  // key added to the array joins the draw by itself.
  const int pick = Engine::Random::Global().Range(0, static_cast<int>(std::size(_winKeys)));
  Trigger(_winKeys[pick]);
}

void PlayerAnimations::Trigger(int key) const {
  if (Engine::Anim::Animator* animator = PlayerAnimator()) animator->SetTrigger(key);
}

void PlayerAnimations::ShowHPBar(bool shown) const {
  if (Engine::GameObject* bar = _hpBar.Get()) bar->SetActive(shown);
}

void PlayerAnimations::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_skins", _skins, Engine::Optional);
  visitor.Field("_hpBar", _hpBar, Engine::Optional);
  visitor.Field("_shotAnimTime", _shotAnimTime, Engine::Optional);
  visitor.Field("_stunned", _stunned, Engine::Optional);
  visitor.Field("_onShotComplete", _onShotComplete, Engine::Optional);
}

}  // namespace Modules::QX::Hero

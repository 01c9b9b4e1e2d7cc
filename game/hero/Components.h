// The hero feature's components: the hero entity with its health and life-cycle markers, its
// shooting, the bullets and what their hits report, and the pooled hit particles. Other features
// read and make many of them (the round trackers, the enemies, the allies, the offers).
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/render/TransformRef.h"

namespace Engine {
class Transform;
}
namespace Engine::Fx {
class ParticleSystem;
}
namespace Engine::UI {
class Slider;
}

namespace Modules::QX::Hero {

// The hero died and no revive was taken: the round-failed tracker ends the round and removes it.
struct PlayerDeadTag {};

// Put the hero back at its start pose with full health (made when the lobby opens).
struct ResetPlayerTag {};

// --- The hero entity, its health and its life cycle ---

class PlayerAnimations;

// The hero. Health is written only through SetHP; the bar's maximum is the hero's maximum health.
struct Player {
  float CurrentHP = 0.0f;
  Engine::Ref<Engine::UI::Slider> HPBar;
  // The shoot point of the look being shown (bound to the hero's looks at spawn).
  std::function<Engine::Transform*()> ShootPointDelegate;
  Engine::Ref<PlayerAnimations> Animations;
  // The current target, rewritten every unpaused frame; the null entity when there is none.
  Engine::Ecs::PackedEntityWithWorld LookAtEntity;
  // The last target found; kept when a frame finds none.
  Engine::Render::TransformRef LookAtTransform;

  // -999 (the cache's "none carried over") means full. Clamped to the maximum from above only,
  // so a killing blow leaves it at or below 0.
  void SetHP(float hp);
  Engine::Transform* ShootPoint() const;
};

// Enemies may strike it in melee (the hero and the knights).
struct EnemyAttackableTag {};

// The revive offer is open: the hero neither moves, shoots, takes damage nor dies again.
struct ReviveInProgressTag {};
// On its own level entity: the hero was revived on this level.
struct RevivedTag {};
// One-frame: the revive offer was taken.
struct ReviveSignal {};

// One-frame, on its own entity: a MoreHP level was taken (false: heal to full) or applied again
// after a load (true: keep the cached health under the new maximum).
struct AddMoreHPSignal {
  bool IsLoaded = false;
};

// One-frame: the hero, its look or its talents changed.
struct UpdatePlayerSkinSignal {};


// --- Shooting: the cooldown between shots and the stun that holds them ---

// Seconds until the hero may start its next shot; present while it cools down.
struct Reload {
  float RemainingTime = 0.0f;
};

// Seconds of stun left; a stunned hero neither moves nor starts shots.
struct Stunned {
  float RemainingTime = 0.0f;
};

// One-frame, on a unit's entity: its animation reached the attack moment (the hero's shot, an
// enemy's blow). Raised between runs by the animator, so the whole next run sees it.
struct AnimationAttackEventSignal {};

// --- Bullets: the shot request, the bullet in flight and what its hit reports ---

class BulletOnTrigger;
namespace ViewComponents {
class BulletAnimations;
}

// One-frame request for one bullet from ShootPoint toward TargetPosition, following Target while
// TargetEntity lives. Target may be empty and TargetEntity null: a shot at a point.
struct ShotSignal {
  glm::vec3 ShootPoint{0.0f};
  Engine::Render::TransformRef Target;
  glm::vec3 TargetPosition{0.0f};
  Engine::Ecs::PackedEntityWithWorld TargetEntity;
};

// Damage that replaces the hero's own, carried from a shot to its bullet and into each hit.
struct CustomDamage {
  float Value = 0.0f;
};

// On a shot: the bullet's uniform scale and its speed in place of the hero's bullet speed.
struct CustomSizeAndSpeed {
  float Size = 1.0f;
  float Speed = 0.0f;
};

// A bullet in flight. TargetPosition follows the target while it lives; SpawnTime is the scaled
// time of launch and FloatTime the flight's length in seconds.
struct Bullet {
  glm::vec3 Start{0.0f};
  Engine::Render::TransformRef Target;
  glm::vec3 TargetPosition{0.0f};
  Engine::Ecs::PackedEntityWithWorld TargetEntity;
  float SpawnTime = 0.0f;
  float FloatTime = 0.0f;
};

// The bullet's hit detector on its object.
struct BulletHitTrigger {
  Engine::Ref<BulletOnTrigger> HitTrigger;
};

// The bullet's particle requests, on its object.
struct BulletAnimations {
  Engine::Ref<ViewComponents::BulletAnimations> Animations;
};

// One-frame, on its own entity: one bullet hit on an enemy. The enemy side applies it; a
// CustomDamage of 0 means the hero's own damage.
struct BulletHittedEnemySignal {
  float CustomDamage = 0.0f;
  Engine::Ecs::PackedEntityWithWorld Enemy;
  Engine::Ecs::PackedEntityWithWorld Bullet;
  bool IsShowDamage = false;
};

// One-frame. On a bullet: it hit something. On an enemy: the damage of every source this frame.
struct HittedSignal {
  float Damage = 0.0f;
  bool IsShowDamage = false;
};

// One-frame, on a bullet: the enemy it has just hit.
struct LastHittedSignal {
  Engine::Ecs::PackedEntityWithWorld Hitted;
};

// A parked object (a bullet or an effect) that may be taken again.
struct InPoolTag {};
// A bullet of the hero's kind: pooled, subject to the hero's shot modifiers.
struct PlayerBulletTag {};
// A cannon ball.
struct CannonBulletTag {};

// The shot modifiers' marks that travel with a shot into its bullet: an extra arrow of the
// triple shot, a pass-through of the cross shot (Count is its generation, LastHitted the enemy
// it came out of), and the bounces of a ricochet (LastHitted: the enemy just hit). The hit
// detection ignores the LastHitted enemy of either.
struct TripleShootTag {};
struct CrossShot {
  int Count = 0;
  Engine::Ecs::PackedEntityWithWorld LastHitted;
};
struct BulletRicocheted {
  int Count = 0;
  Engine::Ecs::PackedEntityWithWorld LastHitted;
};

// An archer tower's own arrow: the towers reuse only these, and the hero's pool skips them.
struct HelperBulletVisualComponent {};

// --- Hit particles ---

enum class ParticleType : int { Hit = 0, Explosion = 1, Frost = 2, Acid = 3, Lightning = 4 };

// One-frame, on its own entity: play an effect of this kind where TempParent is.
struct PlayParticleSignal {
  Hero::ParticleType ParticleType = Hero::ParticleType::Hit;
  Engine::Render::TransformRef TempParent;
};

// The effect's particle system.
struct Particle {
  Engine::Ref<Engine::Fx::ParticleSystem> ParticleSystem;
};

// The kind of a pooled effect, one tag per ParticleType.
struct HitParticleTag {};
struct ExplosionParticleTag {};
struct FrostParticleTag {};
struct AcidParticleTag {};
struct LightningParticleTag {};

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::PlayerDeadTag, "Modules.QX.Hero.PlayerDeadTag");
LF_TYPE_NAME(Modules::QX::Hero::ResetPlayerTag, "Modules.QX.Hero.ResetPlayerTag");
LF_TYPE_NAME(Modules::QX::Hero::Player, "Modules.QX.Hero.Player");
LF_TYPE_NAME(Modules::QX::Hero::EnemyAttackableTag, "Modules.QX.Hero.EnemyAttackableTag");
LF_TYPE_NAME(Modules::QX::Hero::ReviveInProgressTag, "Modules.QX.Hero.ReviveInProgressTag");
LF_TYPE_NAME(Modules::QX::Hero::RevivedTag, "Modules.QX.Hero.RevivedTag");
LF_TYPE_NAME(Modules::QX::Hero::ReviveSignal, "Modules.QX.Hero.ReviveSignal");
LF_TYPE_NAME(Modules::QX::Hero::AddMoreHPSignal, "Modules.QX.Hero.AddMoreHPSignal");
LF_TYPE_NAME(Modules::QX::Hero::UpdatePlayerSkinSignal, "Modules.QX.Hero.UpdatePlayerSkinSignal");
LF_TYPE_NAME(Modules::QX::Hero::Reload, "Modules.QX.Hero.Reload");
LF_TYPE_NAME(Modules::QX::Hero::Stunned, "Modules.QX.Hero.Stunned");
LF_TYPE_NAME(Modules::QX::Hero::AnimationAttackEventSignal, "Modules.QX.Hero.AnimationAttackEventSignal");
LF_TYPE_NAME(Modules::QX::Hero::ShotSignal, "Modules.QX.Hero.ShotSignal");
LF_TYPE_NAME(Modules::QX::Hero::CustomDamage, "Modules.QX.Hero.CustomDamage");
LF_TYPE_NAME(Modules::QX::Hero::CustomSizeAndSpeed, "Modules.QX.Hero.CustomSizeAndSpeed");
LF_TYPE_NAME(Modules::QX::Hero::Bullet, "Modules.QX.Hero.Bullet");
LF_TYPE_NAME(Modules::QX::Hero::BulletHitTrigger, "Modules.QX.Hero.BulletHitTrigger");
LF_TYPE_NAME(Modules::QX::Hero::BulletAnimations, "Modules.QX.Hero.Components.BulletAnimations");
LF_TYPE_NAME(Modules::QX::Hero::BulletHittedEnemySignal, "Modules.QX.Hero.BulletHittedEnemySignal");
LF_TYPE_NAME(Modules::QX::Hero::HittedSignal, "Modules.QX.Hero.HittedSignal");
LF_TYPE_NAME(Modules::QX::Hero::LastHittedSignal, "Modules.QX.Hero.LastHittedSignal");
LF_TYPE_NAME(Modules::QX::Hero::InPoolTag, "Modules.QX.Hero.InPoolTag");
LF_TYPE_NAME(Modules::QX::Hero::PlayerBulletTag, "Modules.QX.Hero.PlayerBulletTag");
LF_TYPE_NAME(Modules::QX::Hero::CannonBulletTag, "Modules.QX.Hero.CannonBulletTag");
LF_TYPE_NAME(Modules::QX::Hero::TripleShootTag, "Modules.QX.Hero.TripleShootTag");
LF_TYPE_NAME(Modules::QX::Hero::CrossShot, "Modules.QX.Hero.CrossShot");
LF_TYPE_NAME(Modules::QX::Hero::BulletRicocheted, "Modules.QX.Hero.BulletRicocheted");
LF_TYPE_NAME(Modules::QX::Hero::HelperBulletVisualComponent, "Modules.QX.Hero.HelperBulletVisualComponent");
LF_TYPE_NAME(Modules::QX::Hero::PlayParticleSignal, "Modules.QX.Hero.PlayParticleSignal");
LF_TYPE_NAME(Modules::QX::Hero::Particle, "Modules.QX.Hero.Particle");
LF_TYPE_NAME(Modules::QX::Hero::HitParticleTag, "Modules.QX.Hero.HitParticleTag");
LF_TYPE_NAME(Modules::QX::Hero::ExplosionParticleTag, "Modules.QX.Hero.ExplosionParticleTag");
LF_TYPE_NAME(Modules::QX::Hero::FrostParticleTag, "Modules.QX.Hero.FrostParticleTag");
LF_TYPE_NAME(Modules::QX::Hero::AcidParticleTag, "Modules.QX.Hero.AcidParticleTag");
LF_TYPE_NAME(Modules::QX::Hero::LightningParticleTag, "Modules.QX.Hero.LightningParticleTag");

template <>
struct Engine::EnumNames<Modules::QX::Hero::ParticleType> {
  static constexpr EnumValue Values[] = {
      {"Hit", 0}, {"Explosion", 1}, {"Frost", 2}, {"Acid", 3}, {"Lightning", 4},
  };
};

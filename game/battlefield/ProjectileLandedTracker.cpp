// Enemy projectiles reaching the ground.
#include "game/battlefield/ProjectileLandedTracker.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Scheduler.h"
#include "framework/ecs/TimeService.h"
#include "framework/levelspawner/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/AdsConfig.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/DamageRule.h"
#include "game/flow/Components.h"
#include "game/flow/SoundController.h"
#include "game/hero/Components.h"

namespace Modules::QX::Enemies {

using Engine::Ecs::Entity;
using ViewHub::OrvaneView;

namespace {

// After its time a piece stops, shrinks away and is destroyed.
void RetirePiece(Engine::Rigidbody& piece) {
  // Kinematic first, so that physics no longer moves the piece while it shrinks.
  piece.SetKinematic(true);
  Engine::GameObject* object = piece.GetGameObject();
  if (object == nullptr) return;
  Engine::Transform* transform = &object->GetTransform();
  // The tween's callbacks hold a bare transform pointer, valid only while the object lives. This
  // reference lets the link test report when it is gone.
  const Engine::Ref<Engine::GameObject> link = object;
  Engine::Tween::Default()
      .To([transform] { return transform->GetLocalScale(); },
          [transform](glm::vec3 scale) { transform->SetLocalScale(scale); },
          glm::vec3(ProjectileLandedTracker::SnowPiecesEndScale), ProjectileLandedTracker::SnowPiecesShrinkTime)
      .SetTarget(transform)
      .SetLink([link] { return static_cast<bool>(link); })
      .OnComplete([link] {
        if (Engine::GameObject* gone = link.Get()) Engine::Destroy(gone);
      });
}

}  // namespace

void ProjectileLandedTracker::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_adsConfig);
  injector.Fill(_time);
}

void ProjectileLandedTracker::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  // LandedTag is the gate: once it is added, the projectile leaves this filter and cannot land
  // twice.
  _flying = &_world->Filter<Projectile>().Exc<LandedTag>().End();
  _heroes = &_world->Filter<Hero::Player, OrvaneView>().End();
  _revived = &_world->Filter<Hero::RevivedTag>().End();
}

void ProjectileLandedTracker::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& projectiles = _world->GetPool<Projectile>();
  auto& landed = _world->GetPool<LandedTag>();
  auto& destroy = _world->GetPool<States::DestroyTag>();
  for (const Entity entity : *_flying) {
    const Projectile& projectile = projectiles.Get(entity);
    // Strictly later than the fly time: a projectile spawned at 10 with a FlyTime of 2 is still
    // flying at exactly 12 and lands on the first run after it.
    if (!(_time->Time - projectile.SpawnTime > projectile.Config.FlyTime)) continue;
    if (projectile.HasExplosion) Explode(projectile);
    if (projectile.IsSnowball) BreakSnowball(projectile);
    landed.Add(entity);
    // Only marks the entity, which HitHeroes still needs below to read its tags.
    destroy.GetOrAdd(entity).DestroyTime = 0.0f;
    HitHeroes(entity, projectile);
  }
}

// Frees the effect from the projectile, sets it upright above the landing point and gives it an
// entity of its own.
void ProjectileLandedTracker::Explode(const Projectile& projectile) {
  Engine::Fx::ParticleSystem* explosion = projectile.Explosion.Get();
  if (explosion == nullptr) return;
  explosion->DetachAndPlay();
  Engine::GameObject* object = explosion->GetGameObject();
  Engine::Transform& transform = object->GetTransform();
  // The identity rotation (w = 1) drops the tilt the effect took from the projectile in flight. It
  // is set after detaching, when the projectile is no longer its parent.
  transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform.SetPosition(transform.GetPosition() + glm::vec3(0.0f, ExplosionLift, 0.0f));
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnBarrelExplode();
  // The effect outlives the projectile and goes with the level's entities.
  const Entity effect = _world->NewEntity();
  _world->GetPool<LevelSpawner::LevelEntityTag>().Add(effect);
  _world->GetPool<Flow::RemoveOnNextLevelTag>().Add(effect);
  // The view ties the effect's object to the new entity, so that removing the entity can reach the
  // object.
  OrvaneView& view = _world->GetPool<OrvaneView>().Add(effect);
  view.EngineObject = object;
  view.Transform = &transform;
}

// Swaps the whole ball for its broken model and throws the pieces apart, each with its own later
// retirement. Any missing part is skipped.
void ProjectileLandedTracker::BreakSnowball(const Projectile& projectile) const {
  const Snowball& snowball = projectile.Snowball;
  if (Engine::GameObject* visual = snowball.SnowBallVisual.Get()) visual->SetActive(false);
  if (Engine::GameObject* broken = snowball.SnowBallDestroyed.Get()) broken->SetActive(true);
  const float power = _config != nullptr ? _config->SnowBallDestroyPower : 1.0f;
  for (const Engine::Ref<Engine::Rigidbody>& part : snowball.SnowBallParts) {
    Engine::Rigidbody* piece = part.Get();
    if (piece == nullptr) continue;
    // Unparented because the projectile is about to be destroyed, and its children would go with
    // it.
    if (Engine::Transform* transform = piece->GetTransform()) transform->SetParent(nullptr);
    piece->SetUseGravity(true);
    // Must come before the impulse, since a kinematic body does not respond to forces.
    piece->SetKinematic(false);
    const glm::vec2 u = Engine::Random::Global().InsideUnitCircle();
    // The push lies in the x-y plane and is at most power strong: a random (0.6, 0.8) with power 5
    // gives (3, 4, 0).
    piece->AddForce(glm::vec3(u.x * power, u.y * power, 0.0f), Engine::ForceMode::Impulse);
    // The delayed call holds a reference and not the pointer, as the piece may be destroyed before
    // its lifetime is up.
    const Engine::Ref<Engine::Rigidbody> link = part;
    Engine::Tween::Default().DelayedCall(SnowPiecesLifetime, [link] {
      if (Engine::Rigidbody* retired = link.Get()) RetirePiece(*retired);
    });
  }
}

// Settles damage and stun once for the projectile, then applies them to every hero within the
// radius of the target point, not of the projectile's current place.
void ProjectileLandedTracker::HitHeroes(Entity entity, const Projectile& projectile) {
  const float radius = projectile.Config.DamageRadius;
  const bool stuns = _world->GetPool<CanStunTag>().Has(entity);
  float damage = projectile.Config.Damage;
  // Boss scaling needs both configs; if either is missing, the projectile's plain damage stands.
  if (_world->GetPool<MiniBossTag>().Has(entity) && _config != nullptr && _adsConfig != nullptr) {
    damage = DamageRule::BossDamage(damage, _revived->GetEntitiesCount() > 0, *_config, &_adsConfig->RewardedConfig);
  }
  auto& views = _world->GetPool<OrvaneView>();
  for (const Entity hero : *_heroes) {
    const Engine::Transform* transform = views.Get(hero).Transform;
    if (transform == nullptr) continue;
    const glm::vec3 at = transform->GetPosition();
    // Squared lengths are compared to save a root. Offsets of 3 and 4 give 25, which a radius of 5
    // still covers, so the edge counts as a hit.
    const float dx = at.x - projectile.TargetPosition.x;
    const float dz = at.z - projectile.TargetPosition.z;
    // Along the ground only: a hero on the wall above the point is hit.
    if (dx * dx + dz * dz > radius * radius) continue;
    // The stun time is set, not added: a second stun restarts the clock with its own duration,
    // even a shorter one.
    if (stuns) _world->GetPool<Hero::Stunned>().GetOrAdd(hero).RemainingTime = projectile.Config.StunDuration;
    // Damage adds up, so projectiles of 10 and 15 landing in the same run put 25 on one signal
    // instead of the last replacing the first.
    _world->GetPool<EnemyHittedSignal>().GetOrAdd(hero).Damage += damage;
  }
}

}  // namespace Modules::QX::Enemies

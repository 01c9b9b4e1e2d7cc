// The ultimate projectiles' flight and burst.
#include "game/hero/abilities/UltimateBulletFlyProcessing.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/Physics.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/UsefulConst.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/hero/Components.h"
#include "game/hero/abilities/Components.h"
#include "game/hero/abilities/EnemyContact.h"

namespace Modules::QX::PlayerHeroes {

using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

// Moves projectiles by the clock and applies their effect on arrival. Run computes each position
// afresh from the UltimateBullet's start, target and spawn time; when the time is up, Burst fires
// the effects' event, marks the projectile with DestroyTag, gathers colliders within RangeOf's
// radius and passes the enemies to Affect. Affect leaves its result on the enemy as HittedSignal,
// DamageOverTime or SpeedChanger. The bullet component on the projectile (bazooka, fireball or
// smoke) picks both the range and the effect.
void UltimateBulletFlyProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void UltimateBulletFlyProcessing::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _projectiles =
      &_world->Filter<Components::UltimateBullet, ViewHub::OrvaneView, Components::UltimateBulletAnimations>()
           .Exc<States::DestroyTag>()
           .End();
}

void UltimateBulletFlyProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& flights = _world->GetPool<Components::UltimateBullet>();
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  for (const Entity projectile : *_projectiles) {
    const Components::UltimateBullet& flight = flights.Get(projectile);
    const float elapsed = _time->Time - flight.SpawnTime;
    // The share of the flight done, held within 0 to 1 so that a long frame cannot overshoot the
    // target: 0.5 s into a 2 s flight gives 0.25, a quarter of the way. A flight time of 0 or less
    // cannot be divided by and counts as arrived.
    const float t = flight.FloatTime > 0.0f ? std::clamp(elapsed / flight.FloatTime, 0.0f, 1.0f) : 1.0f;
    const glm::vec3 position = flight.Start + (flight.Target - flight.Start) * t;
    if (Engine::Transform* transform = views.Get(projectile).Transform) transform->SetPosition(position);
    // t is 1 by now, so the burst is centred on the target itself.
    if (elapsed > flight.FloatTime) Burst(projectile, position);
  }
}

void UltimateBulletFlyProcessing::Burst(Entity projectile, glm::vec3 at) {
  _world->GetPool<Components::UltimateBulletAnimations>().Get(projectile).OnDestroy();
  // Time 0: removed by the timer at the end of this run, and out of this filter from now on.
  _world->GetPool<States::DestroyTag>().Add(projectile).DestroyTime = 0.0f;
  // The buffer is shared by all bursts, so only its first found entries belong to this one; those
  // after them may be left from an earlier burst.
  const int found = Engine::Physics::OverlapSphereNonAlloc(at, RangeOf(*_world, projectile),
                                                           std::span<Engine::Collider*>(_colliders),
                                                           Data::UsefulConst::EnemyLayer());
  for (int i = 0; i < found; ++i) {
    const Entity enemy = EnemyContact::EnemyOf(*_world, _colliders[static_cast<std::size_t>(i)]);
    if (enemy != NullEntity) Affect(projectile, enemy);
  }
}

float UltimateBulletFlyProcessing::RangeOf(Engine::Ecs::World& world, Entity projectile) {
  if (auto& bazookas = world.GetPool<Components::BazookaBullet>(); bazookas.Has(projectile)) {
    return bazookas.Get(projectile).BazookaConfig.Range;
  }
  if (auto& fireballs = world.GetPool<Components::FireballBullet>(); fireballs.Has(projectile)) {
    return fireballs.Get(projectile).FireballConfig.Range;
  }
  if (auto& smokes = world.GetPool<Components::SmokeBullet>(); smokes.Has(projectile)) {
    return smokes.Get(projectile).SmokeConfig.Range;
  }
  // Without any of the three bullet components the burst has no radius.
  return 0.0f;
}

// Once per collider: an enemy with several colliders in the burst is hit several times.
void UltimateBulletFlyProcessing::Affect(Entity projectile, Entity enemy) {
  // May be null: the damage, burn and slow are applied all the same, and only the look is left
  // alone.
  Enemies::EnemyAnimations* look = _world->GetPool<Enemies::Enemy>().Get(enemy).Animations.Get();
  if (auto& bazookas = _world->GetPool<Components::BazookaBullet>(); bazookas.Has(projectile)) {
    _world->GetPool<Hero::HittedSignal>().GetOrAdd(enemy).Damage += bazookas.Get(projectile).BazookaConfig.Damage;
  }
  if (auto& fireballs = _world->GetPool<Components::FireballBullet>(); fireballs.Has(projectile)) {
    const FireballConfig& config = fireballs.Get(projectile).FireballConfig;
    Components::DamageOverTime& burn = _world->GetPool<Components::DamageOverTime>().GetOrAdd(enemy);
    // Set, not added: with 1 s of burning left and a Duration of 3, the enemy burns for 3 s more,
    // not 4.
    burn.DamagePerTick = config.DamagePerTick;
    burn.RemainingTime = config.Duration;
    if (look != nullptr) look->SetOnFire(true);
  }
  if (auto& smokes = _world->GetPool<Components::SmokeBullet>(); smokes.Has(projectile)) {
    const SmokeConfig& config = smokes.Get(projectile).SmokeConfig;
    Enemies::SpeedChanger& slow = _world->GetPool<Enemies::SpeedChanger>().GetOrAdd(enemy);
    // Overwritten too, so slows do not stack: a second smoke at 0.5 leaves the multiplier at 0.5,
    // not 0.25.
    slow.SpeedMultiplier = config.SlowSpeedMultiplier;
    slow.RemainingTime = config.Duration;
    if (look != nullptr) {
      look->ChangeAnimationSpeed(config.SlowSpeedMultiplier);
      look->SetOnStun(true);
    }
  }
}

}  // namespace Modules::QX::PlayerHeroes

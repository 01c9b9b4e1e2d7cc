// Flyers exploding on their target.
#include "game/enemies/FlyEnemyCanAttackTracker.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/fx/ParticleSystem.h"
#include "framework/ecs/TimeService.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

void FlyEnemyCanAttackTracker::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void FlyEnemyCanAttackTracker::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _flyers = &_world->Filter<Enemy, ViewHub::OrvaneView, TargetedEntity, FlyEnemy>().End();
  _paused = &_world->Filter<Flow::EnemiesPausedTag>().End();
}

void FlyEnemyCanAttackTracker::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_time == nullptr || _flyers->GetEntitiesCount() == 0 || _paused->GetEntitiesCount() > 0) return;
  // Asked only after the tests above, so frames that are paused or have no flyers never reach the
  // period check.
  if (!_period.Due(_time->Time)) return;

  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  auto& targets = _world->GetPool<TargetedEntity>();
  auto& enemies = _world->GetPool<Enemy>();
  auto& hits = _world->GetPool<EnemyHittedSignal>();
  auto& deaths = _world->GetPool<Flow::DestroySignal>();
  for (const Engine::Ecs::Entity flyer : *_flyers) {
    const Engine::Transform* transform = views.Get(flyer).Transform;
    const TargetedEntity& targeted = targets.Get(flyer);
    const Engine::Transform* target = targeted.Target.Get();
    // A flyer whose target's transform is gone neither explodes nor dies here; it is simply passed
    // over until a later check.
    if (transform == nullptr || target == nullptr) continue;
    const Enemy& enemy = enemies.Get(flyer);
    // Both sides are squares, which saves a root. Only a greater distance is skipped, so a flyer
    // exactly at its range goes off.
    if (glm::distance2(transform->GetPosition(), target->GetPosition()) > enemy.Config.AttackSqrRange()) continue;

    // The effect is detached because the flyer itself is marked for destruction a few lines below.
    if (Engine::Fx::ParticleSystem* explosion = _world->GetPool<FlyEnemy>().Get(flyer).Explosion.Get())
      explosion->DetachAndPlay();
    // The stored entity may no longer exist. Then no damage is dealt, but the flyer has already
    // exploded and still dies.
    Engine::Ecs::Entity victim = Engine::Ecs::NullEntity;
    // Added, not set: the explosion counts on top of a blow of the same frame.
    if (_world->Unpack(targeted.TargetEntity, victim)) hits.GetOrAdd(victim).Damage += enemy.Config.Damage;
    // This only leaves a signal on the flyer; GetOrAdd also covers a flyer that something else has
    // marked already.
    deaths.GetOrAdd(flyer);
  }
}

}  // namespace Modules::QX::Enemies

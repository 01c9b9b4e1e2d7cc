// Bullets that missed.
#include "game/hero/BulletLandedTracker.h"

#include <cassert>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "game/flow/Components.h"
#include "game/hero/BulletOnTrigger.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

// Ends flights by age: each run compares the time since a bullet's spawn with its own flight time
// scaled by a factor, and marks the overdue ones with the DestroySignal that BulletDestroyer acts
// on.
void BulletLandedTracker::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void BulletLandedTracker::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _bullets = &_world->Filter<Bullet, BulletAnimations, BulletHitTrigger>().Exc<InPoolTag>().End();
}

void BulletLandedTracker::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& bullets = _world->GetPool<Bullet>();
  auto& triggers = _world->GetPool<BulletHitTrigger>();
  auto& heroBullets = _world->GetPool<PlayerBulletTag>();
  auto& destroy = _world->GetPool<Flow::DestroySignal>();
  for (const Engine::Ecs::Entity entity : *_bullets) {
    const Bullet& bullet = bullets.Get(entity);
    const float factor = heroBullets.Has(entity) ? PlayerBulletLifeFactor : OtherBulletLifeFactor;
    // With a flight time of 0.5 a hero bullet is kept up to and including 1.0 seconds, any other
    // up to 0.6.
    if (_time->Time - bullet.SpawnTime <= bullet.FloatTime * factor) continue;
    // Disarmed before it is marked, so a contact that arrives before the disposal no longer counts
    // as a hit.
    if (BulletOnTrigger* trigger = triggers.Get(entity).HitTrigger.Get()) trigger->SetActive(false);
    destroy.GetOrAdd(entity);
  }
}

}  // namespace Modules::QX::Hero

// Parking or destroying disposed bullets.
#include "game/hero/BulletDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

namespace {

// Goes once per run over the bullets carrying a DestroySignal and either deletes the entity or
// parks it. Parking keeps the entity and its components, so whatever belonged to the last flight
// has to be taken off by hand. RemoveIfPresent does that and checks first, because a bullet need
// not carry each modifier.
template <class T>
void RemoveIfPresent(Engine::Ecs::World& world, Engine::Ecs::Entity entity) {
  auto& pool = world.GetPool<T>();
  if (pool.Has(entity)) pool.Del(entity);
}

}  // namespace

void BulletDestroyer::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _destroyed = &_world->Filter<Bullet, ViewHub::OrvaneView, Flow::DestroySignal>().End();
}

void BulletDestroyer::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_destroyed->GetEntitiesCount() == 0) return;
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  auto& heroBullets = _world->GetPool<PlayerBulletTag>();
  auto& allyShots = _world->GetPool<PlayerAssistants::AllyShotTag>();
  for (const Engine::Ecs::Entity entity : *_destroyed) {
    if (!heroBullets.Has(entity) && !allyShots.Has(entity)) {
      _world->DelEntity(entity);
      continue;
    }
    if (Engine::GameObject* object = views.Get(entity).EngineObject.Get()) object->SetActive(false);
    _world->GetPool<InPoolTag>().GetOrAdd(entity);
    // The time is written even if a timer is already there, so the wait restarts in full.
    _world->GetPool<States::WaitTimer>().GetOrAdd(entity).RemainingTime = PoolWait;
    // Left on, these would shape the next flight: BulletOnTrigger would still skip the last enemy
    // of a ricochet or cross shot and report the old custom damage.
    RemoveIfPresent<BulletRicocheted>(*_world, entity);
    RemoveIfPresent<TripleShootTag>(*_world, entity);
    RemoveIfPresent<CrossShot>(*_world, entity);
    RemoveIfPresent<CustomDamage>(*_world, entity);
  }
}

}  // namespace Modules::QX::Hero

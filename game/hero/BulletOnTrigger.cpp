// A bullet's contact with an enemy.
#include "game/hero/BulletOnTrigger.h"

#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "framework/physics/EntityLookup.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

namespace {

// Turns a bullet's contact with an enemy into signals for other systems to act on. EntityInit
// links the detector to its entity and arms it; OnTriggerEnter filters the contact, posts the
// signals and disarms. Ignores asks Is whether the enemy is the one last hit, comparing world, id
// and generation, so a new entity that reuses an old id does not match.
bool Is(const Engine::Ecs::PackedEntityWithWorld& packed, const Engine::Ecs::World& world, Engine::Ecs::Entity entity) {
  return packed.World == &world && packed.Id == entity && packed.Gen == world.GetEntityGen(entity);
}

}  // namespace

void BulletOnTrigger::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  world.GetPool<BulletHitTrigger>().GetOrAdd(entity).HitTrigger = this;
  _entity = world.PackEntityWithWorld(entity);
  _isActive = true;
}

void BulletOnTrigger::OnTriggerEnter(Engine::Collider& other) {
  if (!_isActive || !other.GetGameObject()->CompareTag(EnemyTag)) return;
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity bullet = Engine::Ecs::NullEntity;
  if (!_entity.Unpack(world, bullet)) return;

  const Engine::Ecs::Entity enemy = Physics::EntityOf(other.GetGameObject());
  if (enemy != Engine::Ecs::NullEntity) {
    // Returns while still armed, so the bullet flies on and can hit another enemy.
    if (Ignores(*world, bullet, enemy)) return;
    auto& customDamage = world->GetPool<CustomDamage>();
    // The report gets an entity of its own, while the two marks below go on the bullet itself.
    BulletHittedEnemySignal& hit = world->GetPool<BulletHittedEnemySignal>().Add(world->NewEntity());
    hit.Enemy = world->PackEntityWithWorld(enemy);
    hit.Bullet = _entity;
    hit.IsShowDamage = true;
    // 0 is what a bullet without the CustomDamage component reports.
    hit.CustomDamage = customDamage.Has(bullet) ? customDamage.Get(bullet).Value : 0.0f;
    world->GetPool<LastHittedSignal>().GetOrAdd(bullet).Hitted = hit.Enemy;
  }
  // Outside the block above, so a tagged collider with no entity behind it also ends the flight,
  // without a damage report.
  world->GetPool<HittedSignal>().GetOrAdd(bullet);
  _isActive = false;
}

bool BulletOnTrigger::Ignores(Engine::Ecs::World& world, Engine::Ecs::Entity bullet, Engine::Ecs::Entity enemy) {
  auto& crossShots = world.GetPool<CrossShot>();
  if (crossShots.Has(bullet) && Is(crossShots.Get(bullet).LastHitted, world, enemy)) return true;
  auto& ricochets = world.GetPool<BulletRicocheted>();
  return ricochets.Has(bullet) && Is(ricochets.Get(bullet).LastHitted, world, enemy);
}

}  // namespace Modules::QX::Hero

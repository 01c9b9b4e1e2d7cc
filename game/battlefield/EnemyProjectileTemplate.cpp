// Spawning an enemy projectile, and the snowball record's fields.
#include "game/battlefield/EnemyProjectileTemplate.h"

#include "engine/ecs/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/battlefield/HitArea.h"

namespace Modules::QX::Enemies {

// Describes the snowball's content fields and fills an entity's Projectile when the template
// spawns. The projectile kind decides the two flags, HasExplosion and IsSnowball, while the
// explosion and snowball references are copied whatever the kind. A reader of the component
// therefore goes by the flags to tell which look applies.
void Snowball::VisitFields(Engine::FieldVisitor& v) {
  v.Field("SnowBallVisual", SnowBallVisual, Engine::Optional);
  v.Field("SnowBallDestroyed", SnowBallDestroyed, Engine::Optional);
  v.Field("SnowBallParts", SnowBallParts, Engine::Optional);
}

bool EnemyProjectileTemplate::IsProjectileExplode() const {
  // Kinds not listed, the default CrossBow among them, do not burst, so a new bursting kind has to
  // be added here.
  switch (ProjectileType) {
    case Enemies::ProjectileType::Barrel:
    case Enemies::ProjectileType::FireBall:
    case Enemies::ProjectileType::Icicle:
    case Enemies::ProjectileType::BarrelMini:
      return true;
    default:
      return false;
  }
}

bool EnemyProjectileTemplate::IsSnowball() const {
  return ProjectileType == Enemies::ProjectileType::SnowBallBig || ProjectileType == Enemies::ProjectileType::SnowBallMini;
}

void EnemyProjectileTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  Projectile& projectile = world.GetPool<Projectile>().GetOrAdd(entity);
  // GetOrAdd may return a component the entity already had; the reset drops its old values. Flight
  // data written before the spawn would be lost, so it has to be filled in afterwards.
  projectile = Projectile{};
  projectile.HasExplosion = IsProjectileExplode();
  projectile.Explosion = _explosion;
  projectile.IsSnowball = IsSnowball();
  projectile.Snowball = _snowball;
}

void EnemyProjectileTemplate::VisitFields(Engine::FieldVisitor& v) {
  CloneComponent::VisitFields(v);
  v.Field("ProjectileType", ProjectileType, Engine::Optional);
  v.Field("HitQuad", HitQuad, Engine::Optional);
  v.Field("_explosion", _explosion, Engine::Optional);
  v.Field("_snowball", _snowball, Engine::Optional);
}

}  // namespace Modules::QX::Enemies

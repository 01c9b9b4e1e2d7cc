// The entity template of an enemy projectile: its kind, its landing marker and, for the kinds
// that have them, the explosion played on landing and the snowball that breaks apart. Spawning
// it gives the entity its Projectile with those looks; the spawner fills in the flight.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "framework/viewhub/ViewElement.h"
#include "game/enemies/Components.h"

namespace Engine::Fx {
class ParticleSystem;
}

namespace Modules::QX::Enemies {

class HitArea;

class EnemyProjectileTemplate : public Engine::CloneComponent<EnemyProjectileTemplate, ViewHub::ViewElement> {
 public:
  Enemies::ProjectileType ProjectileType = Enemies::ProjectileType::CrossBow;
  // The landing marker, a child of the projectile until the spawner sets it on the ground.
  Engine::Ref<HitArea> HitQuad;

  // Barrels, fireballs and icicles burst where they land.
  bool IsProjectileExplode() const;
  bool IsSnowball() const;

  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Fx::ParticleSystem> _explosion;
  Snowball _snowball;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::EnemyProjectileTemplate, "Modules.QX.Enemies.EnemyProjectileTemplate");

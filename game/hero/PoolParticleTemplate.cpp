// Spawning a hit effect.
#include "game/hero/PoolParticleTemplate.h"

#include "engine/core/Fields.h"
#include "engine/ecs/World.h"
#include "engine/fx/ParticleSystem.h"

namespace Modules::QX::Hero {

// Fills in a hit effect's entity on spawn: after the base spawn it stores the particle system
// handle and adds one tag chosen by the template's kind. The tag lets filters pick effects of one
// kind without reading the template.
void PoolParticleTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  world.GetPool<Particle>().GetOrAdd(entity).ParticleSystem = _particleSystem;
  // There is no default case, so a value outside these kinds gets Particle but no kind tag.
  switch (_particleType) {
    case ParticleType::Hit:
      world.GetPool<HitParticleTag>().GetOrAdd(entity);
      break;
    case ParticleType::Explosion:
      world.GetPool<ExplosionParticleTag>().GetOrAdd(entity);
      break;
    case ParticleType::Frost:
      world.GetPool<FrostParticleTag>().GetOrAdd(entity);
      break;
    case ParticleType::Acid:
      world.GetPool<AcidParticleTag>().GetOrAdd(entity);
      break;
    case ParticleType::Lightning:
      world.GetPool<LightningParticleTag>().GetOrAdd(entity);
      break;
  }
}

void PoolParticleTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_particleType", _particleType, Engine::Optional);
  visitor.Field("_particleSystem", _particleSystem, Engine::Optional);
}

}  // namespace Modules::QX::Hero

// Parking a hit effect when its particles stop.
#include "game/hero/PoolParticleEvent.h"

#include "engine/ecs/World.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

// Remembers the entity its object was spawned for and tags it with InPoolTag when the particles
// stop.
void PoolParticleEvent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _entity = world.PackEntityWithWorld(entity);
}

void PoolParticleEvent::OnParticleSystemStopped() {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  // A stop with no entity to unpack, as on a copy not yet spawned, does nothing.
  if (!_entity.Unpack(world, entity)) return;
  world->GetPool<InPoolTag>().GetOrAdd(entity);
}

}  // namespace Modules::QX::Hero

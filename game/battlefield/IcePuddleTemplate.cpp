// Spawning an ice puddle.
#include "game/battlefield/IcePuddleTemplate.h"

#include "engine/ecs/World.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

// Gives the spawned entity its IcePuddle, the component by which the spawner system counts and
// clears puddles.
void IcePuddleTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  world.GetPool<IcePuddle>().GetOrAdd(entity);
}

}  // namespace Modules::QX::Enemies

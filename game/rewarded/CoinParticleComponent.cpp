// A coin's mark.
#include "game/rewarded/CoinParticleComponent.h"

#include "engine/ecs/World.h"
#include "game/rewarded/Components.h"

namespace Modules::QX::Rewarded {

// Tags a spawned coin's entity with CoinParticleTag, which the coin flight's pool filter needs to
// find it.
void CoinParticleComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  world.GetPool<CoinParticleTag>().GetOrAdd(entity);
}

}  // namespace Modules::QX::Rewarded

// A random member of a filter.
#include "framework/utils/EcsFilterExtensions.h"

#include <span>

#include "engine/core/Random.h"
#include "engine/ecs/World.h"

namespace Modules::Utils::EcsFilterExtensions {

Engine::Ecs::Entity GetRandomEntity(const Engine::Ecs::Filter& filter) {
  if (filter.GetEntitiesCount() == 0) return Engine::Ecs::NullEntity;
  // The raw entries include members that left during a running pass (as holes), exactly the
  // case the forward walk exists for.
  const std::span<const Engine::Ecs::Entity> entries = filter.GetRawEntities();
  const Engine::Ecs::World& world = filter.GetWorld();
  const auto count = static_cast<int>(entries.size());
  for (int i = Engine::Random::Global().Range(0, count); i < count; ++i) {
    const Engine::Ecs::Entity entity = entries[static_cast<std::size_t>(i)];
    if (world.IsEntityAlive(entity)) return entity;
  }
  return entries.back();
}

}  // namespace Modules::Utils::EcsFilterExtensions

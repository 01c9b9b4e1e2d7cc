/*
 * Starts an entity's experience from the cached points and sends a loaded signal on a new entity,
 * which has the level worked out without offering an upgrade.
 */
#include "game/progression/PlayerExperienceComponent.h"

#include "engine/ecs/World.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/progression/Components.h"

namespace Modules::QX::Progression {

void PlayerExperienceComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                           bool /*parentOnScene*/) {
  // -1 is only a starting value here, until the loaded signal is handled.
  world.GetPool<PlayerExperience>().GetOrAdd(entity) = {Data::PlayerDataSerializer::GetPlayerExp(), -1};
  world.GetPool<NewExpSignal>().Add(world.NewEntity()).IsLoaded = true;
}

std::string_view PlayerExperienceComponent::GetTypeName() const {
  return Engine::TypeName<PlayerExperienceComponent>();
}

}  // namespace Modules::QX::Progression

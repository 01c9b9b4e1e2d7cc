/*
 * Registers the experience component with the content registry, the only type this module
 * registers here.
 */
#include "game/progression/Registration.h"

#include "engine/content/Registry.h"
#include "game/progression/PlayerExperienceComponent.h"

namespace Modules::QX::Progression {

void RegisterProgressionTypes() {
  Engine::Content::Registry::RegisterComponent<PlayerExperienceComponent>();
}

}  // namespace Modules::QX::Progression

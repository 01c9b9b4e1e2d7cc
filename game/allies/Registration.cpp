// The allies' content types.
#include "game/allies/Registration.h"

#include "engine/content/Registry.h"
#include "game/allies/AllyAnimations.h"
#include "game/allies/AllyTemplates.h"

namespace Modules::QX::PlayerAssistants {

// Makes the allies' animation, template and bullet visual components known to the content
// registry, with one call per type. A further ally component that has to be registered here needs
// its own call.
void RegisterAllyTypes() {
  using Engine::Content::Registry;
  Registry::RegisterComponent<ArcherAnimation>();
  Registry::RegisterComponent<CatapultAnimation>();
  Registry::RegisterComponent<DroneAnimations>();
  Registry::RegisterComponent<ArcherTemplate>();
  Registry::RegisterComponent<CannonTemplate>();
  Registry::RegisterComponent<DroneTemplate>();
  Registry::RegisterComponent<HelpersBulletVisualComponent>();
}

}  // namespace Modules::QX::PlayerAssistants

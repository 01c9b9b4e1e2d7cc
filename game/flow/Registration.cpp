// The game flow's content types.
#include "game/flow/Registration.h"

#include "engine/content/Registry.h"
#include "framework/joystick/JoystickConfig.h"
#include "game/flow/UpdateOnLoadCollector.h"
#include "game/flow/VesmoriaProvider.h"
#include "game/flow/WorldRegistration.h"
#include "game/hero/PoolParticlesPrefabs.h"

namespace Modules::QX::Flow {

void RegisterFlowTypes() {
  using Engine::Content::Registry;
  Registry::RegisterAsset<VesmoriaProvider>();
  Registry::RegisterComponent<UpdateOnLoadCollector>();
  RegisterWorldTypes();
  // Registering a type twice is harmless, so these may stay when their features register them.
  Registry::RegisterAsset<Joystick::JoystickConfig>();
  Registry::RegisterAsset<Hero::PoolParticlesPrefabs>();
}

}  // namespace Modules::QX::Flow

// The catapult's and knights' content types.
#include "game/allies/knights/Registration.h"

#include "engine/content/Registry.h"
#include "game/allies/knights/CatapultTemplate.h"
#include "game/allies/knights/KnightTriggerListeners.h"
#include "game/allies/knights/PlayerKnightAnimation.h"
#include "game/allies/knights/PlayerKnightTemplate.h"
#include "game/data/PhysicsLayers.h"

namespace Modules::QX::PlayerAssistants {

// Registers the five component types that catapult and knight objects are built from, then applies
// the physics layer rules their triggers rely on. A new component for these objects needs its own
// RegisterComponent line, or this call leaves it unknown to the registry.
void RegisterKnightTypes() {
  using Engine::Content::Registry;
  Registry::RegisterComponent<CatapultTemplate>();
  Registry::RegisterComponent<PlayerKnightAnimation>();
  Registry::RegisterComponent<PlayerKnightTemplate>();
  Registry::RegisterComponent<DieFromSnowballTriggerListener>();
  Registry::RegisterComponent<PlayerKnightAttackInRange>();
  Data::PhysicsLayers::Apply();  // the knights' triggers meet enemies only
}

}  // namespace Modules::QX::PlayerAssistants

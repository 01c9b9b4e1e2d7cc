// The upgrade effects' content types.
#include "game/progression/effects/Registration.h"

#include "engine/content/Registry.h"
#include "game/data/PhysicsLayers.h"
#include "game/progression/effects/BladeCircleDamageOnTrigger.h"
#include "game/progression/effects/DamageZoneTriggerListener.h"
#include "game/progression/effects/FieldTemplates.h"
#include "game/progression/effects/HeroEffectComponents.h"
#include "game/progression/effects/NecromancyPoints.h"
#include "game/progression/effects/OutlinableComponent.h"
#include "game/progression/panel/KnownUpgradesUI.h"

namespace Modules::QX::PlayerUpgrade {

// Makes the upgrade components known to the content registry and then applies the physics layers.
// The types are listed by hand, so a further component needs a line of its own here.
void RegisterUpgradeEffectTypes() {
  using Engine::Content::Registry;
  Registry::RegisterComponent<ShieldComponent>();
  Registry::RegisterComponent<BladeCircleComponent>();
  Registry::RegisterComponent<BladeCircleDamageOnTrigger>();
  Registry::RegisterComponent<BarricadeTemplate>();
  Registry::RegisterComponent<SpikeGroupTemplate>();
  Registry::RegisterComponent<SawTemplate>();
  Registry::RegisterComponent<DamageZoneComponent>();
  Registry::RegisterComponent<DamageZoneTriggerListener>();
  Registry::RegisterComponent<OutlinableComponent>();
  // The content component, which fills the pool component of the same name in PlayerAssistants;
  // only this one is registered here.
  Registry::RegisterComponent<OrvaneComponents::NecromancyPoints>();
  Registry::RegisterComponent<PlayerUpgradeIcon>();
  Registry::RegisterComponent<PlayerUpgradeHint>();
  // Comes from the progression panel's header and not from the effects, but is registered together
  // with them.
  Registry::RegisterComponent<KnownUpgradesUI>();
  Data::PhysicsLayers::Apply();  // the damage zones meet enemies only
}

}  // namespace Modules::QX::PlayerUpgrade

// The upgrade effects' content types.
#include "game/progression/effects/Registration.h"

#include <string>
#include <string_view>

#include "engine/content/Registry.h"
#include "engine/physics/Layers.h"
#include "game/data/UsefulConst.h"
#include "game/progression/effects/BladeCircleDamageOnTrigger.h"
#include "game/progression/effects/DamageZoneTriggerListener.h"
#include "game/progression/effects/FieldTemplates.h"
#include "game/progression/effects/HeroEffectComponents.h"
#include "game/progression/effects/NecromancyPoints.h"
#include "game/progression/effects/OutlinableComponent.h"
#include "game/progression/panel/KnownUpgradesUI.h"

namespace Modules::QX::PlayerUpgrade {

namespace {

constexpr std::string_view DamageZoneLayerName = "DamageZone";

void NameDamageZoneLayer() {
  if (Engine::Physics::NameToLayer(DamageZoneLayerName) >= 0) return;
  Engine::Physics::SetLayerName(DamageZoneLayerIndex, std::string(DamageZoneLayerName));
  const int enemies = Engine::Physics::NameToLayer(Data::UsefulConst::EnemyLayerName);
  for (int layer = 0; layer < 32; ++layer)
    if (layer != enemies) Engine::Physics::IgnoreLayerCollision(DamageZoneLayerIndex, layer);
}

}  // namespace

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
  Registry::RegisterComponent<OrvaneComponents::NecromancyPoints>();
  Registry::RegisterComponent<PlayerUpgradeIcon>();
  Registry::RegisterComponent<PlayerUpgradeHint>();
  Registry::RegisterComponent<KnownUpgradesUI>();
  NameDamageZoneLayer();
}

}  // namespace Modules::QX::PlayerUpgrade

// The zone values of a new victim.
#include "game/progression/effects/InZoneDamagingDataUpdating.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Gives a zone victim the damage and reload time that belong to the upgrade named in its update
// signal. InZoneDamageProcessing reads both values, so this has to run before it for a new
// victim's first hit to count with them.
void InZoneDamagingDataUpdating::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_bonuses);
  injector.Fill(_assistants);
}

void InZoneDamagingDataUpdating::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _updated = &_world->Filter<InZoneDamaging, UpdateInZoneDamageDataSignal>().End();
}

void InZoneDamagingDataUpdating::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_bonuses == nullptr) return;
  auto& victims = _world->GetPool<InZoneDamaging>();
  auto& signals = _world->GetPool<UpdateInZoneDamageDataSignal>();
  for (const Engine::Ecs::Entity enemy : *_updated) {
    // The remaining reload is left alone: a victim in mid-reload finishes that one first, and the
    // new ReloadTime counts from its next hit.
    InZoneDamaging& zone = victims.Get(enemy);
    switch (signals.Get(enemy).UpgradeType) {
      case Data::PlayerUpgradeType::Spikes:
        zone.Damage = _bonuses->SpikeDamage;
        zone.ReloadTime = _bonuses->SpikeReloadTime;
        break;
      case Data::PlayerUpgradeType::Saw:
        zone.Damage = _bonuses->SawDamage;
        zone.ReloadTime = _bonuses->SawReloadTime;
        break;
      case Data::PlayerUpgradeType::FireShot:
        zone.Damage = _bonuses->FireDamage;
        zone.ReloadTime = _bonuses->FireDamageReloadTime;
        break;
      case Data::PlayerUpgradeType::FireArcher:
        // Only this case reads the assistants' config; without it the victim keeps its present
        // values, and the other upgrades still work.
        if (_assistants == nullptr) break;
        zone.Damage = _assistants->FireDamage;
        zone.ReloadTime = _assistants->FireDamageReloadTime;
        break;
      // Upgrades without a zone change nothing.
      default:
        break;
    }
  }
}

}  // namespace Modules::QX::PlayerUpgrade

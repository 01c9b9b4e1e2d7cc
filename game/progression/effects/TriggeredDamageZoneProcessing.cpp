// Entering and leaving the damage zones.
#include "game/progression/effects/TriggeredDamageZoneProcessing.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/physics/Components.h"
#include "game/enemies/Components.h"
#include "game/flow/ExitTriggered.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Turns the frame's contacts with damage zones into damage state on enemies. Run takes the zones
// with ZoneContacts first, from their kept lists, then the zones that have just one Triggered or
// ExitTriggered; the Exc in the last two filters keeps a zone from being handled both ways. A
// contact must pass IsEnemy before Enter or Leave acts on it, and Enter also hands on the zone's
// kind through UpdateInZoneDamageDataSignal.
void TriggeredDamageZoneProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _kept = &_world->Filter<DamageZoneTag, ZoneContacts>().End();
  _entered = &_world->Filter<DamageZoneTag, Physics::Triggered>().Exc<ZoneContacts>().End();
  _exited = &_world->Filter<DamageZoneTag, Flow::ExitTriggered>().Exc<ZoneContacts>().End();
}

void TriggeredDamageZoneProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& contacts = _world->GetPool<ZoneContacts>();
  Engine::Ecs::Entity who = Engine::Ecs::NullEntity;
  for (const Engine::Ecs::Entity zone : *_kept) {
    ZoneContacts& kept = contacts.Get(zone);
    for (const Engine::Ecs::PackedEntity& entered : kept.Entered)
      if (_world->Unpack(entered, who) && IsEnemy(who)) Enter(zone, who);
    for (const Engine::Ecs::PackedEntity& exited : kept.Exited)
      if (_world->Unpack(exited, who) && IsEnemy(who)) Leave(who);
    // The component stays on the zone, so its lists are emptied here; otherwise the next Run would
    // handle the same contacts again.
    kept.Entered.clear();
    kept.Exited.clear();
  }
  for (const Engine::Ecs::Entity zone : *_entered) {
    who = _world->GetPool<Physics::Triggered>().Get(zone).Other;
    if (IsEnemy(who)) Enter(zone, who);
  }
  for (const Engine::Ecs::Entity zone : *_exited) {
    who = _world->GetPool<Flow::ExitTriggered>().Get(zone).Other;
    if (IsEnemy(who)) Leave(who);
  }
}

bool TriggeredDamageZoneProcessing::IsEnemy(Engine::Ecs::Entity entity) const {
  // Other is a plain entity that may have died since the contact, so null and life are checked
  // before the pool is asked.
  return entity != Engine::Ecs::NullEntity && _world->IsEntityAlive(entity) &&
         _world->GetPool<Enemies::Enemy>().Has(entity);
}

void TriggeredDamageZoneProcessing::Enter(Engine::Ecs::Entity zone, Engine::Ecs::Entity enemy) {
  _world->GetPool<InZoneDamaging>().GetOrAdd(enemy);
  Data::PlayerUpgradeType type;
  if (_world->GetPool<Spike>().Has(zone)) {
    type = Data::PlayerUpgradeType::Spikes;
  } else if (_world->GetPool<FireRing>().Has(zone)) {
    type = _world->GetPool<FireRing>().Get(zone).CreatorType;
  } else if (_world->GetPool<SawView>().Has(zone)) {
    type = Data::PlayerUpgradeType::Saw;
  } else {
    return;
  }
  // The last zone entered wins: spikes and then a saw in one Run leave Saw.
  _world->GetPool<UpdateInZoneDamageDataSignal>().GetOrAdd(enemy).UpgradeType = type;
}

void TriggeredDamageZoneProcessing::Leave(Engine::Ecs::Entity enemy) {
  auto& victims = _world->GetPool<InZoneDamaging>();
  // It may be gone already, as when an enemy leaves two zones in one Run.
  if (victims.Has(enemy)) victims.Del(enemy);
}

}  // namespace Modules::QX::PlayerUpgrade

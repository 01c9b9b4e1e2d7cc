// Enemies coming into a damage zone start to take its damage (InZoneDamaging, kept as it is when
// they already have one, and the zone's kind to read the values from: Spikes for the spike
// group, the ring's maker for a burning ring, Saw for a saw); enemies leaving any zone stop. A
// zone's contacts are taken in order, entries before exits, all of them when the zone keeps them
// (ZoneContacts), else the frame's last entry and exit.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::PlayerUpgrade {

class TriggeredDamageZoneProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Enter(Engine::Ecs::Entity zone, Engine::Ecs::Entity enemy);
  void Leave(Engine::Ecs::Entity enemy);
  bool IsEnemy(Engine::Ecs::Entity entity) const;

  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _kept = nullptr;     // DamageZoneTag, ZoneContacts
  Engine::Ecs::Filter* _entered = nullptr;  // DamageZoneTag, Triggered; not ZoneContacts
  Engine::Ecs::Filter* _exited = nullptr;   // DamageZoneTag, ExitTriggered; not ZoneContacts
};

}  // namespace Modules::QX::PlayerUpgrade

// Whenever any upgrade level is taken or re-applied, the objects that follow the mirror are set
// from it anew: the first Barricade-level barricades stand, the hero's shield is full (so any
// pick refills it) and shown while Shield is owned, the blade ring shows level + 1 blades, and
// the first Spikes-level spike traps are out. Only the hero entity that carries the shield's
// and the ring's looks is touched.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerUpgrade::Systems {

class OnNewUpgradeSignal final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void UpdateHero(Engine::Ecs::Entity hero);

  const Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;     // NewUpgradeSignal
  Engine::Ecs::Filter* _barricades = nullptr;  // Barricade
  Engine::Ecs::Filter* _spikes = nullptr;      // Spike
  Engine::Ecs::Filter* _heroes = nullptr;      // Player, ShieldVisual, BladeCircle
};

}  // namespace Modules::QX::PlayerUpgrade::Systems

// A zone victim takes the values of the zone it has just come into: spikes, saws and the hero's
// burning rings their flat tuning of the upgrades; the archer towers' rings keep what the victim
// had until the allies' tuning carries their burn values.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerBonusesConfig;
}

namespace Modules::QX::PlayerUpgrade {

class InZoneDamagingDataUpdating final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  const Data::PlayerBonusesConfig* _bonuses = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _updated = nullptr;  // InZoneDamaging, UpdateInZoneDamageDataSignal
};

}  // namespace Modules::QX::PlayerUpgrade

// A zone victim takes the values of the zone it has just come into: spikes, saws and the hero's
// burning rings their flat tuning of the upgrades, the fire archer towers' rings the allies'.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerAssistantsConfig;
class PlayerBonusesConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerUpgrade {

class InZoneDamagingDataUpdating final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  const Data::PlayerBonusesConfig* _bonuses = nullptr;
  const Data::PlayerAssistantsConfig* _assistants = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _updated = nullptr;  // InZoneDamaging, UpdateInZoneDamageDataSignal
};

}  // namespace Modules::QX::PlayerUpgrade

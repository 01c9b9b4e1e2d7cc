// A broken shield fills up again once its level's regeneration time has passed since it broke
// (scaled game time, so not while play is paused), and shows again.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::PlayerUpgrade {

class ShieldRegen final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  const Modules::Ecs::TimeService* _time = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _shields = nullptr;  // Shield, ShieldVisual
};

}  // namespace Modules::QX::PlayerUpgrade

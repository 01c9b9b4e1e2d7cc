// Whenever any upgrade level is handled, the saws are set from the Saw level: without it every
// saw and the track are off; with level L the track shows, the first L saws run (put back at
// x = -8, 0, 8 in turn and sent towards the track's left end) and the others are off.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::PlayerUpgrade {

class SawUpgradeProcessing final : public Engine::Ecs::ISystem {
 public:
  // The start of saw i along the track: one saw's spacing either side of the middle.
  static constexpr float StartSpacing = 8.0f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;  // NewUpgradeSignal
  Engine::Ecs::Filter* _tracks = nullptr;   // BaseSaw
  Engine::Ecs::Filter* _saws = nullptr;     // SawView
};

}  // namespace Modules::QX::PlayerUpgrade

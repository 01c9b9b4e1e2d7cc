// Enemies whose climb trigger touched the wall start climbing it from where they stand, up to the
// climb end of the wall variant of the current wall level (6 units straight up when the level has
// no wall). A climb already under way, on a ladder for instance, is replaced.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::Enemies {

class WallClimbStartProcessing final : public Engine::Ecs::ISystem {
 public:
  // How far up a wall climb goes when there is no level to say.
  static constexpr float ClimbWithoutLevel = 6.0f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _touched = nullptr;  // OrvaneView, WallTouchedSignal
  Engine::Ecs::Filter* _levels = nullptr;   // Level
};

}  // namespace Modules::QX::Enemies

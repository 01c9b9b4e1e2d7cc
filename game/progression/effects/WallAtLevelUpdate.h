// A wall level was set (UpdateWallSignal): the wall variant for the StrongWall level stands and
// the others go (levels past the variants take the last, 0 and 1 the first), the bought barrels
// are put into its slots, the objects on the wall move to its height, every ladder is pushed
// off, every enemy on the wall or climbing (not over a barricade) is killed and every other
// enemy goes back to running, and the navigation surface is built anew for the new wall.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::PlayerUpgrade {

class WallAtLevelUpdate final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void ChangeWall(Engine::Ecs::Entity level, int wallLevel);
  void ClearTheWall();

  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;  // UpdateWallSignal
  Engine::Ecs::Filter* _levels = nullptr;   // Level
  Engine::Ecs::Filter* _ladders = nullptr;  // Ladder
  Engine::Ecs::Filter* _enemies = nullptr;  // Enemy, OrvaneView; not OnBarricade
};

}  // namespace Modules::QX::PlayerUpgrade

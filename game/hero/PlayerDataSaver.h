// At every level spawn and world change: saves the run at a checkpoint level, clears the run's
// upgrades and experience at a world's first level, and then replays all 35 stored upgrade
// levels (NewUpgradeSignal with the load flag), so that every upgrade effect is applied again.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Hero {

class PlayerDataSaver final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void StartWorldRun();
  void ReplayUpgrades();

  Data::GameConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _levelSpawned = nullptr;  // LevelSpawnedSignal
  Engine::Ecs::Filter* _changeWorld = nullptr;   // ChangeWorldSignal
  Engine::Ecs::Filter* _experience = nullptr;    // PlayerExperience
};

}  // namespace Modules::QX::Hero

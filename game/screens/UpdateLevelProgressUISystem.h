// Keeps the HUD's wave bar in step with the round (position 119): a level's spawn counts its
// waves (the boss wave included), and each run in which waves start moves the current level's
// slider one step, to (waves started - 1) / waves, however many started in that run.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class LevelsConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Screens {

class UpdateLevelProgressUISystem final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  const Data::GameConfig* _gameConfig = nullptr;
  const Data::LevelsConfig* _levelsConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _levelSpawned = nullptr;  // LevelSpawnedSignal
  Engine::Ecs::Filter* _nextWave = nullptr;      // NextWaveSignal
  Engine::Ecs::Filter* _views = nullptr;         // LevelProgressView
  int _pastWaves = 0;
  int _wavesOnLevel = 0;
};

}  // namespace Modules::QX::Screens

// Leaving a round for the lobby from the settings screen. The round counts neither as won nor as
// lost (no reward, roulette or results screen): the run falls back to its last checkpoint as
// after a loss, and a new NextLevelState, entered later in the same frame, restarts the level,
// which opens the lobby. Any number of requests in one frame leave once.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class LevelsConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Flow {

class GameExitProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::GameConfig* _config = nullptr;
  Data::LevelsConfig* _levelsConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _requests = nullptr;  // ExitGameTag
  Engine::Ecs::Filter* _frozen = nullptr;    // EnemiesFrozenTag
  Engine::Ecs::Filter* _ladders = nullptr;   // Ladder
};

}  // namespace Modules::QX::Flow

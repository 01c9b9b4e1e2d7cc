// Loses the round when the hero is dead. It stands before the round-end consumers (analytics,
// reward, state clean-up, the Enter handlers), which see the new state's entry in the same frame.
// Its resume request also holds the win tracker right after it, so a round lost and won in one
// frame counts as lost.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class LevelsConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Flow {

class RoundFailedTracker final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::GameConfig* _config = nullptr;
  Data::LevelsConfig* _levelsConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;      // GamePlayState
  Engine::Ecs::Filter* _dead = nullptr;          // PlayerDeadTag
  Engine::Ecs::Filter* _playerPaused = nullptr;  // PlayerPausedTag
  Engine::Ecs::Filter* _pauseSignals = nullptr;  // SetPauseSignal
};

}  // namespace Modules::QX::Flow

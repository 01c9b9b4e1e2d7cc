// Wins the round once every wave has been sent and beaten: the spawn box is marked sent and its
// final wait is over, no counted enemy and no falling ladder is left, and play is not paused.
// It stands right after the loss tracker, whose resume request holds it for that frame.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class LevelsConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Flow {

class RoundCompletedTracker final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  bool RoundIsOver() const;

  Data::GameConfig* _config = nullptr;
  Data::LevelsConfig* _levelsConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;        // GamePlayState
  Engine::Ecs::Filter* _allSent = nullptr;         // SpawnedTag, not WaitTimer
  Engine::Ecs::Filter* _countedEnemies = nullptr;  // Enemy, not ExcludeFromCountTag
  Engine::Ecs::Filter* _fallingLadders = nullptr;  // LadderFallen
  Engine::Ecs::Filter* _playerPaused = nullptr;    // PlayerPausedTag
  Engine::Ecs::Filter* _pauseSignals = nullptr;    // SetPauseSignal
};

}  // namespace Modules::QX::Flow

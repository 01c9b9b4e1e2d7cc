// Sends the level's waves while the round is in play and marks the spawn box once every wave has
// gone out, which the round-won tracker waits for. Play starts with a 1.5 s wait on the box, so
// the first wave leaves 1.5 s after play starts.
//
// Until the enemy kinds exist, a level has no wave to send: at the first ready moment the
// spawner finds none, says so, and marks the box sent, so a level is won about 1.5 s after play
// starts. The waves themselves (classic and roster spawners, the boss wave, the roster fill and
// the per-wave waits) come with the enemies.
#pragma once

#include <string_view>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class LevelsConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Enemies {

class SpawnEnemyProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr float FirstWaveDelaySeconds = 1.5f;
  static constexpr std::string_view NoWaveLeftWarning =
      "WARNING: In SpawnEnemyProcessing waves config array out of bound";

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void StartRound();
  void IssueWave();

  Data::GameConfig* _config = nullptr;
  Data::LevelsConfig* _levelsConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _roundStart = nullptr;  // GamePlayState, StateEnter
  Engine::Ecs::Filter* _play = nullptr;        // GamePlayState
  Engine::Ecs::Filter* _pause = nullptr;       // EnemiesPausedTag
  Engine::Ecs::Filter* _finished = nullptr;    // SpawnedTag
  Engine::Ecs::Filter* _readyBoxes = nullptr;  // SpawnBox, not WaitTimer, not SpawnedTag
};

}  // namespace Modules::QX::Enemies

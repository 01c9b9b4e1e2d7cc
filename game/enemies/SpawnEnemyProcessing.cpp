// The waves of a level, as far as they exist yet: the round's first wait and the level's end.
#include "game/enemies/SpawnEnemyProcessing.h"

#include "engine/core/Log.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

namespace {
// GetConfig's offset that names the level being played.
constexpr int LevelBeingPlayed = 1;
}  // namespace

void SpawnEnemyProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_levelsConfig);
}

void SpawnEnemyProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _roundStart = &_world->Filter<States::GamePlayState, States::StateEnter>().End();
  _play = &_world->Filter<States::GamePlayState>().End();
  _pause = &_world->Filter<Flow::EnemiesPausedTag>().End();
  _finished = &_world->Filter<SpawnedTag>().End();
  _readyBoxes = &_world->Filter<SpawnBox>().Exc<States::WaitTimer, SpawnedTag>().End();
}

void SpawnEnemyProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_roundStart->GetEntitiesCount() > 0) StartRound();
  if (_play->GetEntitiesCount() > 0 && _pause->GetEntitiesCount() == 0 && _readyBoxes->GetEntitiesCount() > 0) {
    IssueWave();
  }
}

void SpawnEnemyProcessing::StartRound() {
  auto& finished = _world->GetPool<SpawnedTag>();
  for (const Engine::Ecs::Entity entity : *_finished) finished.Del(entity);
  auto& timers = _world->GetPool<States::WaitTimer>();
  for (const Engine::Ecs::Entity box : *_readyBoxes) timers.Add(box).RemainingTime = FirstWaveDelaySeconds;
  // Later: the round's roster is filled from the world's enemy kinds (with the enemies).
}

void SpawnEnemyProcessing::IssueWave() {
  Data::SpawnConfig* level =
      _levelsConfig != nullptr && _config != nullptr ? _levelsConfig->GetConfig(*_config, LevelBeingPlayed) : nullptr;
  _world->GetPool<NextWaveSignal>().Add(_world->NewEntity());

  // No wave is left to send (until the enemies exist, none ever is): the level counts as sent.
  Engine::Log::Warning(NoWaveLeftWarning);
  auto& finished = _world->GetPool<SpawnedTag>();
  for (const Engine::Ecs::Entity box : *_readyBoxes) finished.Add(box);
  if (level != nullptr) level->ResetWaveCounter();
}

}  // namespace Modules::QX::Enemies

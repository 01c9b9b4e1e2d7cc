// The end of a won round.
#include "game/flow/RoundCompletedTracker.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/StateFactory.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/flow/RoundFlow.h"
#include "game/flow/SoundController.h"

namespace Modules::QX::Flow {

// Six filters are tested every frame, and when they all agree the round is turned into a won one:
// new state, win sound, LastEnemyKilled on an entity of its own, then the wave cursor reset. The
// filters are made in Init, which has to run before the first Run; the injected configurations
// serve the reset alone.
void RoundCompletedTracker::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_levelsConfig);
}

void RoundCompletedTracker::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _allSent = &_world->Filter<Enemies::SpawnedTag>().Exc<States::WaitTimer>().End();
  _countedEnemies = &_world->Filter<Enemies::Enemy>().Exc<Enemies::ExcludeFromCountTag>().End();
  _fallingLadders = &_world->Filter<Enemies::LadderFallen>().End();
  _playerPaused = &_world->Filter<PlayerPausedTag>().End();
  _pauseSignals = &_world->Filter<SetPauseSignal>().End();
}

bool RoundCompletedTracker::RoundIsOver() const {
  // An enemy count of zero is not enough, because it is also zero before a wave arrives. A
  // SetPauseSignal blocks the win whatever its value, a resume request included.
  return _gamePlay->GetEntitiesCount() > 0 && _allSent->GetEntitiesCount() > 0 &&
         _countedEnemies->GetEntitiesCount() == 0 && _fallingLadders->GetEntitiesCount() == 0 &&
         _playerPaused->GetEntitiesCount() == 0 && _pauseSignals->GetEntitiesCount() == 0;
}

void RoundCompletedTracker::Run(Engine::Ecs::Systems& /*systems*/) {
  if (!RoundIsOver()) return;

  States::StateFactory::CreateState<States::RoundCompletedState>(*_world);
  // Without a sound controller the round is still won, just silently.
  if (SoundController* sound = SoundController::Instance) sound->OnLevelWin();
  _world->GetPool<LastEnemyKilled>().Add(_world->NewEntity());
  RoundFlow::ResetWaveCursor(*_world, _levelsConfig, _config);
}

}  // namespace Modules::QX::Flow

// The end of a lost round.
#include "game/flow/RoundFailedTracker.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/StateFactory.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/flow/Components.h"
#include "game/flow/RoundFlow.h"
#include "game/hero/Components.h"

namespace Modules::QX::Flow {

// Turns a dead hero during play into a lost round: it makes the failed state, asks for play to
// resume, resets the wave cursor and takes the dead tags away. Init builds the filters that Run
// reads, so it has to come first.
void RoundFailedTracker::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_levelsConfig);
}

void RoundFailedTracker::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _dead = &_world->Filter<Hero::PlayerDeadTag>().End();
  _playerPaused = &_world->Filter<PlayerPausedTag>().End();
  _pauseSignals = &_world->Filter<SetPauseSignal>().End();
}

void RoundFailedTracker::Run(Engine::Ecs::Systems& /*systems*/) {
  // An open level-up choice or settings screen holds the loss until play resumes.
  if (_gamePlay->GetEntitiesCount() == 0 || _dead->GetEntitiesCount() == 0) return;
  // The dead tag stays in place on this return, so the loss is put off to a later frame, not
  // dropped.
  if (_playerPaused->GetEntitiesCount() > 0 || _pauseSignals->GetEntitiesCount() > 0) return;

  States::StateFactory::CreateState<States::RoundFailedState>(*_world);
  _world->GetPool<SetPauseSignal>().Add(_world->NewEntity()).SetPause = false;
  RoundFlow::ResetWaveCursor(*_world, _levelsConfig, _config);

  auto& deadTags = _world->GetPool<Hero::PlayerDeadTag>();
  // With the tags gone the filter is empty, so the same death cannot lose the next round too.
  for (const Engine::Ecs::Entity entity : *_dead) deadTags.Del(entity);
}

}  // namespace Modules::QX::Flow

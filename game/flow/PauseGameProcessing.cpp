// Pause and resume: the markers that the hero's and the enemies' systems test, and the time scale.
#include "game/flow/PauseGameProcessing.h"

#include "engine/core/Time.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

namespace Modules::QX::Flow {

void PauseGameProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<SetPauseSignal>().End();
  _playerPaused = &_world->Filter<PlayerPausedTag>().End();
  _enemiesPaused = &_world->Filter<EnemiesPausedTag>().End();
  _signalPool = &_world->GetPool<SetPauseSignal>();
  _playerPausedPool = &_world->GetPool<PlayerPausedTag>();
  _enemiesPausedPool = &_world->GetPool<EnemiesPausedTag>();
}

void PauseGameProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // The filter keeps the order in which the signals were made.
  for (const Engine::Ecs::Entity entity : *_signals) {
    if (_signalPool->Get(entity).SetPause) {
      Pause();
    } else {
      Resume();
    }
  }
}

void PauseGameProcessing::Pause() {
  const Engine::Ecs::Entity marker = _world->NewEntity();
  _enemiesPausedPool->Add(marker);
  _playerPausedPool->Add(marker);
  Engine::Time::SetTimeScale(0.0f);
}

void PauseGameProcessing::Resume() {
  // Also lifts the EnemiesPausedTag that the frost offer keeps on its own entity.
  for (const Engine::Ecs::Entity entity : *_playerPaused) _playerPausedPool->Del(entity);
  for (const Engine::Ecs::Entity entity : *_enemiesPaused) _enemiesPausedPool->Del(entity);
  Engine::Time::SetTimeScale(1.0f);
}

}  // namespace Modules::QX::Flow

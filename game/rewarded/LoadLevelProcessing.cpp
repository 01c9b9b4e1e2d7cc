// The step after the roulette.
#include "game/rewarded/LoadLevelProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "framework/states/StateFactory.h"
#include "game/data/GameConfig.h"
#include "game/flow/Components.h"
#include "game/rewarded/Components.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Rewarded {

// Waits for a LoadNextLevelSignal, which the money roulette sends after its payout, and answers it
// with either a screen request or a new state, never both. Init builds the three filters that Run
// only has to count.
void LoadLevelProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_gameConfig); }

void LoadLevelProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signal = &_world->Filter<LoadNextLevelSignal>().End();
  _won = &_world->Filter<States::RoundCompletedState>().End();
  _unlock = &_world->Filter<UnlockSkinTag>().End();
}

void LoadLevelProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signal->GetEntitiesCount() == 0) return;
  if (_unlock->GetEntitiesCount() > 0) {
    Screens::RequestScreen(*_world, Screens::Layers::MainLayer, Screens::MainScreens::GetSkin);
  } else {
    // A missing configuration counts as no checkpoint, so a won round then still gets the skip
    // tag.
    const bool atCheckpoint = _gameConfig != nullptr && _gameConfig->IsSaveProgressWave();
    if (_won->GetEntitiesCount() > 0 && !atCheckpoint) _world->GetPool<Flow::SkipTTSTag>().Add(_world->NewEntity());
    States::StateFactory::CreateState<States::NextLevelState>(*_world);
  }
  // Clears the requests on both paths, so one offer cannot leak into the next level. Each Del
  // shrinks the filter, hence the repeated look at index 0.
  auto& tags = _world->GetPool<UnlockSkinTag>();
  while (_unlock->GetEntitiesCount() > 0) tags.Del(_unlock->At(0));
}

}  // namespace Modules::QX::Rewarded

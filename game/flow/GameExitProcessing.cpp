// The way back to the lobby.
#include "game/flow/GameExitProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/StateFactory.h"
#include "game/allies/knights/KnightPoints.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/flow/RoundFlow.h"
#include "game/flow/SoundController.h"
#include "game/rewarded/Components.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Flow {

// Leaves a running round when an ExitGameTag entity exists. Init keeps the filters, and Run uses
// up the requests, creates the next state, hides the screens and then undoes what the round left
// behind. The clean-up goes through the RoundFlow helpers, with the wave cursor reset before the
// checkpoint fall-back. Frames without a request change nothing.
void GameExitProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_levelsConfig);
}

void GameExitProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _requests = &_world->Filter<ExitGameTag>().End();
  _frozen = &_world->Filter<Rewarded::EnemiesFrozenTag>().End();
  _ladders = &_world->Filter<Enemies::Ladder>().End();
}

void GameExitProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_requests->GetEntitiesCount() == 0) return;

  // The requests are deleted first, so the same ones cannot trigger a second exit in the next run.
  for (const Engine::Ecs::Entity entity : *_requests) _world->DelEntity(entity);
  States::StateFactory::CreateState<States::NextLevelState>(*_world);
  Screens::HideLayer(*_world, Screens::Layers::SettingsLayer);
  // A level-up in the frame that leaves opens the upgrade choice, which would stay over the lobby.
  Screens::HideLayer(*_world, Screens::Layers::BonusLayer);
  // Deletes the marker entities themselves, so no EnemiesFrozenTag is carried into the restarted
  // level.
  for (const Engine::Ecs::Entity entity : *_frozen) _world->DelEntity(entity);
  RoundFlow::ClearRoundOffers(*_world, *_ladders);
  if (SoundController* sound = SoundController::Instance) sound->OnLevelFail();
  RoundFlow::ReloadRunCache();
  RoundFlow::ResetWaveCursor(*_world, _levelsConfig, _config);
  // The fall-back takes the configuration by reference, so it is skipped when none was injected.
  if (_config != nullptr) RoundFlow::FallBackToCheckpoint(*_config);
  PlayerAssistants::ReleaseKnights(*_world, PlayerAssistants::KnightRelease::WithNextLevel);
  RoundFlow::ResetExperience(*_world);
}

}  // namespace Modules::QX::Flow

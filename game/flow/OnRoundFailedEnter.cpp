// The lost round's fall-back and its results.
#include "game/flow/OnRoundFailedEnter.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/allies/knights/KnightPoints.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/RoundFlow.h"
#include "game/flow/SoundController.h"
#include "game/rewarded/Components.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Flow {

// Handles a lost round in two phases tied together by RoundFailedState: the entry runs the whole
// clean-up once, and a later ShowResultsScreenTag swaps in the results screen. The entry leans on
// RoundFlow for offers, run cache, checkpoint and experience, while this class itself handles the
// frozen entities and the enemies' animations.
void OnRoundFailedEnter::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void OnRoundFailedEnter::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _lost = &_world->Filter<States::RoundFailedState>().End();
  _entered = &_world->Filter<States::RoundFailedState, States::StateEnter>().End();
  _showResults = &_world->Filter<Rewarded::ShowResultsScreenTag>().End();
  _frozen = &_world->Filter<Rewarded::EnemiesFrozenTag>().End();
  _enemies = &_world->Filter<Enemies::Enemy>().End();
  _ladders = &_world->Filter<Enemies::Ladder>().End();
}

void OnRoundFailedEnter::Run(Engine::Ecs::Systems& /*systems*/) {
  // Checked before the entry, so if a tag is already there in the entry frame, its results request
  // is made ahead of the roulette's.
  if (_lost->GetEntitiesCount() > 0 && _showResults->GetEntitiesCount() > 0) ShowResults();
  // A missing config skips the entire entry, not just the checkpoint step, and StateEnter is gone
  // by the next frame, so there is no second try.
  if (_entered->GetEntitiesCount() > 0 && _config != nullptr) OnEnter();
}

void OnRoundFailedEnter::ShowResults() {
  Screens::RequestScreen(*_world, Screens::Layers::MainLayer, Screens::MainScreens::RoundFailed);
  auto& tags = _world->GetPool<Rewarded::ShowResultsScreenTag>();
  // The state lasts for many frames; without this the screen would be requested again in each of
  // them.
  for (const Engine::Ecs::Entity entity : *_showResults) tags.Del(entity);
}

void OnRoundFailedEnter::CheerEnemies() {
  auto& enemies = _world->GetPool<Enemies::Enemy>();
  auto& climbing = _world->GetPool<Enemies::Climbing>();
  for (const Engine::Ecs::Entity entity : *_enemies) {
    Enemies::EnemyAnimations* animations = enemies.Get(entity).Animations.Get();
    // An enemy whose animations are not there is passed over and the rest still cheer.
    if (animations == nullptr) continue;
    if (climbing.Has(entity)) {
      animations->OnWinAfterClimb();
    } else {
      animations->OnWin();
    }
  }
}

void OnRoundFailedEnter::OnEnter() {
  Screens::RequestScreen(*_world, Screens::Layers::MainLayer, Screens::MainScreens::Roulette);
  // Removes the whole entity, and with it every other component it carries, not just the frozen
  // tag.
  for (const Engine::Ecs::Entity entity : *_frozen) _world->DelEntity(entity);
  CheerEnemies();
  RoundFlow::ClearRoundOffers(*_world, *_ladders);
  if (SoundController* sound = SoundController::Instance) sound->OnLevelFail();
  RoundFlow::ReloadRunCache();
  RoundFlow::FallBackToCheckpoint(*_config);
  // Unlike the lobby, which releases knights with DestroyNow, a lost round ties their release to
  // the next level.
  PlayerAssistants::ReleaseKnights(*_world, PlayerAssistants::KnightRelease::WithNextLevel);
  RoundFlow::ResetExperience(*_world);
  Screens::HideLayer(*_world, Screens::Layers::BonusLayer);
}

}  // namespace Modules::QX::Flow

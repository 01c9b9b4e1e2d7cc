// The revive.
#include "game/hero/PlayerReviveProcessing.h"


#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "framework/levelspawner/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/enemies/Components.h"
#include "game/enemies/WallSweep.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerAnimations.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Hero {

// Carries out a revive once a ReviveSignal and the gameplay state are both present. Run first
// restores the heroes, then hands the enemies to the wall sweep, and last posts the unpause and
// the request for the gameplay screen. Init's filters must exist before Run.
void PlayerReviveProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _revive = &_world->Filter<ReviveSignal>().End();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _heroes = &_world->Filter<Player>().End();
  // Enemies with OnBarricade are left out here, so the sweep does not get them at all.
  _enemies = &_world->Filter<Enemies::Enemy, ViewHub::OrvaneView>().Exc<Enemies::OnBarricade>().End();
}

void PlayerReviveProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_revive->GetEntitiesCount() == 0 || _gamePlay->GetEntitiesCount() == 0) return;
  ReviveHeroes();
  ClearWall();
  _world->GetPool<Flow::SetPauseSignal>().Add(_world->NewEntity()).SetPause = false;
  Screens::RequestScreen(*_world, Screens::Layers::MainLayer, Screens::MainScreens::GamePlay);
}

void PlayerReviveProcessing::ReviveHeroes() {
  auto& players = _world->GetPool<Player>();
  auto& reviving = _world->GetPool<ReviveInProgressTag>();
  for (const Engine::Ecs::Entity hero : *_heroes) {
    Player& player = players.Get(hero);
    // Full health is read from the bar's maximum. Without a bar the health stays as it is, while
    // the rest of the revive still goes on.
    if (const Engine::UI::Slider* bar = player.HPBar.Get()) player.SetHP(bar->GetMaxValue());
    if (PlayerAnimations* animations = player.Animations.Get()) animations->OnRevive();
    // PlayerTryToShoot skips heroes that carry this tag, so removing it lets the hero start shots
    // again.
    reviving.Del(hero);

    // The mark is an entity of its own, so a further revive adds another mark instead of a second
    // RevivedTag on the same entity.
    const Engine::Ecs::Entity mark = _world->NewEntity();
    _world->GetPool<RevivedTag>().Add(mark);
    _world->GetPool<LevelSpawner::LevelEntityTag>().Add(mark);
    _world->GetPool<Flow::RemoveOnNextLevelTag>().Add(mark);
  }
}

void PlayerReviveProcessing::ClearWall() {
  Enemies::SweepTheWall(*_world, *_enemies);
}

}  // namespace Modules::QX::Hero

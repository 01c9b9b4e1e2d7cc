// The end of a new world's opening.
#include "game/flow/NewWorldOpenProcessing.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/flow/Components.h"
#include "game/flow/HeroGreetings.h"
#include "game/flow/WorldComponents.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerAnimations.h"

namespace Modules::QX::Flow {

// Waits until an opened-world marker and a finished-transition marker exist together, then sends
// the load signal and starts the hero animations. Either marker may come first, since Run leaves a
// lone one in place for later frames. Both kinds are deleted at the end, which keeps the next
// frame from repeating the work.
void NewWorldOpenProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _opened = &_world->Filter<NewWorldOpenTag>().End();
  _finished = &_world->Filter<WorldTransitionFinishedTag>().End();
  _heroes = &_world->Filter<Hero::Player>().End();
}

void NewWorldOpenProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_opened->GetEntitiesCount() == 0 || _finished->GetEntitiesCount() == 0) return;
  auto& players = _world->GetPool<Hero::Player>();
  for (const Engine::Ecs::Entity opened : *_opened) {
    // The signal gets an entity of its own, so it survives the deletion of the marker below.
    ChangeWorldSignal& load = _world->GetPool<ChangeWorldSignal>().Add(_world->NewEntity());
    load.IsLoad = true;
    load.Direction = ButtonDirection::Right;

    for (const Engine::Ecs::Entity hero : *_heroes) {
      if (Hero::PlayerAnimations* animations = players.Get(hero).Animations.Get()) animations->OnNewWorldOpen();
    }
    // Called once per opened marker and outside the hero loop, because it goes through the heroes
    // itself; inside the loop each hero would get several delayed calls.
    HeroGreetings::PlayGameStartLater(*_world, GameStartDelay);

    _world->DelEntity(opened);
    for (const Engine::Ecs::Entity finished : *_finished) _world->DelEntity(finished);
  }
}

}  // namespace Modules::QX::Flow

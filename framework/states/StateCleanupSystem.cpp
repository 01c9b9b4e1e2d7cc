// Ends the previous game state once a newer one has been entered.
#include "framework/states/StateCleanupSystem.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"

namespace Modules::States {

void StateCleanupSystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _prevState = &_world->Filter<GameState>().Exc<StateEnter>().End();
  _cleanSignal = &_world->Filter<StateEnter>().End();
}

void StateCleanupSystem::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_cleanSignal->GetEntitiesCount() == 0) return;
  for (const Engine::Ecs::Entity entity : *_prevState) {
    _world->DelEntity(entity);
  }
}

}  // namespace Modules::States

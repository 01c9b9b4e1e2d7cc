// The restart state's entry.
#include "game/flow/OnRestartRoundEnter.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/StateFactory.h"

namespace Modules::QX::Flow {

// Turns each frame with a restart entry into one new NextLevelState and deletes the entities that
// matched.
void OnRestartRoundEnter::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _entered = &_world->Filter<States::RestartRoundState, States::StateEnter>().End();
}

void OnRestartRoundEnter::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_entered->GetEntitiesCount() == 0) return;
  States::StateFactory::CreateState<States::NextLevelState>(*_world);
  // Deletes entities while walking their own filter, so the filter must allow removal inside the
  // loop.
  for (const Engine::Ecs::Entity entity : *_entered) _world->DelEntity(entity);
}

}  // namespace Modules::QX::Flow

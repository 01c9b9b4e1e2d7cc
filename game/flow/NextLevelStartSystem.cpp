// The in-place level restart.
#include "game/flow/NextLevelStartSystem.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"
#include "game/progression/Components.h"

namespace Modules::QX::Flow {

void NextLevelStartSystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _requests = &_world->Filter<NextLevelStartTag>().End();
  _resetHooks = &_world->Filter<Components::UpdateOnLoad>().End();
  _roundEntities = &_world->Filter<RemoveOnNextLevelTag>().End();
  _requestTags = &_world->GetPool<NextLevelStartTag>();
  _hooks = &_world->GetPool<Components::UpdateOnLoad>();
}

void NextLevelStartSystem::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_requests->GetEntitiesCount() == 0) return;

  _world->GetPool<LevelSpawner::LevelSpawnedSignal>().Add(_world->NewEntity());
  _world->GetPool<Progression::NewExpSignal>().Add(_world->NewEntity()).IsLoaded = true;

  for (const Engine::Ecs::Entity entity : *_resetHooks) {
    for (const auto& hook : _hooks->Get(entity).UpdateOnLoads) {
      // A hook whose object was destroyed since the level spawned has nothing left to reset.
      if (UpdateOnLoad* object = hook.Get()) object->OnLoad();
    }
  }

  // After the signals above exist and the hooks have run; view objects go with their entities.
  for (const Engine::Ecs::Entity entity : *_roundEntities) _world->DelEntity(entity);
  for (const Engine::Ecs::Entity entity : *_requests) _requestTags->Del(entity);
}

}  // namespace Modules::QX::Flow

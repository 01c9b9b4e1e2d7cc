// The fall guard.
#include "game/hero/FixPlayerOutOfNavmesh.h"

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/physics/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

// While a GamePlayState entity exists, checks the height of each hero every run and moves a fallen
// one to the configured start position.
void FixPlayerOutOfNavmesh::Inject(Engine::Ecs::Injector& injector) { injector.Require(_config); }

void FixPlayerOutOfNavmesh::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _heroes = &_world->Filter<Player, ViewHub::OrvaneView, Physics::NavMeshAgentRef>().End();
}

void FixPlayerOutOfNavmesh::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gamePlay->GetEntitiesCount() == 0) return;
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  auto& agents = _world->GetPool<Physics::NavMeshAgentRef>();
  for (const Engine::Ecs::Entity hero : *_heroes) {
    Engine::Transform* transform = views.Get(hero).Transform;
    // The limit itself counts as fallen: a hero at 2.0 is moved back, one at 2.1 is left alone.
    if (transform == nullptr || transform->GetPosition().y > FallenHeight) continue;
    // The condition below does the work as well as testing it: Warp moves the hero through its
    // agent, and only a missing agent or a refused warp leads to the direct write to the
    // transform.
    Engine::Nav::NavMeshAgent* agent = agents.Get(hero).Ref.Get();
    // Off the surface the agent cannot be placed; then the object itself goes back.
    if (agent == nullptr || !agent->Warp(_config->PlayerStartPosition)) {
      transform->SetPosition(_config->PlayerStartPosition);
    }
  }
}

}  // namespace Modules::QX::Hero

// The hero's return to its start pose.
#include "game/hero/PlayerResetPosition.h"

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/physics/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerAnimations.h"

namespace Modules::QX::Hero {

// Waits for a ResetPlayerTag, then puts the heroes that the filter matches back at the configured
// start pose and removes the tags. Inject supplies the config and Init builds the filters, so both
// must come before Run, which uses them without a null check.
void PlayerResetPosition::Inject(Engine::Ecs::Injector& injector) { injector.Require(_config); }

void PlayerResetPosition::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _reset = &_world->Filter<ResetPlayerTag>().End();
  _heroes = &_world->Filter<Player, ViewHub::OrvaneView, Physics::NavMeshAgentRef>().End();
}

void PlayerResetPosition::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_reset->GetEntitiesCount() == 0) return;

  auto& players = _world->GetPool<Player>();
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  auto& agents = _world->GetPool<Physics::NavMeshAgentRef>();
  for (const Engine::Ecs::Entity hero : *_heroes) {
    if (PlayerAnimations* animations = players.Get(hero).Animations.Get()) animations->OnRevive();
    // The agent goes off before the transform is written, so it is not enabled while the position
    // changes.
    if (Engine::Nav::NavMeshAgent* agent = agents.Get(hero).Ref.Get()) agent->SetEnabled(false);
    if (Engine::Transform* transform = views.Get(hero).Transform) {
      transform->SetPosition(_config->PlayerStartPosition);
      transform->SetEulerAngles(_config->PlayerStartRotation);
    }
    // The signal goes on a new entity, not on the hero, so it cannot clash with one already
    // pending.
    _world->GetPool<AddMoreHPSignal>().Add(_world->NewEntity()).IsLoaded = false;
  }

  auto& tags = _world->GetPool<ResetPlayerTag>();
  // Several tags in one run cause a single reset, and they go even when no hero matched.
  for (const Engine::Ecs::Entity entity : *_reset) tags.Del(entity);
}

}  // namespace Modules::QX::Hero

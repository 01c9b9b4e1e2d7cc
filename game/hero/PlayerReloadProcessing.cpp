// The hero's shot cooldown.
#include "game/hero/PlayerReloadProcessing.h"

#include <cassert>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

// Uses the presence of the Reload component as the cooldown state: Run takes the frame time off
// each one and removes those that have run out. Injection must come before Init, which asserts the
// time service because Run reads it unchecked.
void PlayerReloadProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void PlayerReloadProcessing::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _paused = &_world->Filter<Flow::PlayerPausedTag>().End();
  _reloads = &_world->Filter<Reload>().End();
}

void PlayerReloadProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gamePlay->GetEntitiesCount() == 0 || _paused->GetEntitiesCount() > 0) return;
  auto& reloads = _world->GetPool<Reload>();
  for (const Engine::Ecs::Entity entity : *_reloads) {
    Reload& reload = reloads.Get(entity);
    reload.RemainingTime -= _time->DeltaTime;
    // With 0.01 s left and a 0.02 s frame the time falls to -0.01 and the component goes; the
    // excess is not carried into the next cooldown.
    if (reload.RemainingTime <= 0.0f) reloads.Del(entity);
  }
}

}  // namespace Modules::QX::Hero

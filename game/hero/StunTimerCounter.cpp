// The hero's stun.
#include "game/hero/StunTimerCounter.h"

#include <cassert>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerAnimations.h"

namespace Modules::QX::Hero {

// Subtracts the frame time from each stunned hero's remaining time, and ends the stun once nothing
// is left.
void StunTimerCounter::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void StunTimerCounter::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _stunned = &_world->Filter<Player, Stunned>().End();
}

void StunTimerCounter::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& players = _world->GetPool<Player>();
  auto& stuns = _world->GetPool<Stunned>();
  for (const Engine::Ecs::Entity entity : *_stunned) {
    Stunned& stun = stuns.Get(entity);
    stun.RemainingTime -= _time->DeltaTime;
    PlayerAnimations* animations = players.Get(entity).Animations.Get();
    // The stun is shown before the end is tested, so one shorter than a frame is still switched on
    // and then off.
    if (animations != nullptr) animations->SetStunned(true);
    // With 0.05 left and a step of 0.1 the time becomes -0.05 and the stun ends. The negated test
    // also ends it on NaN.
    if (!(stun.RemainingTime > 0.0f)) {
      if (animations != nullptr) animations->SetStunned(false);
      stuns.Del(entity);
    }
  }
}

}  // namespace Modules::QX::Hero

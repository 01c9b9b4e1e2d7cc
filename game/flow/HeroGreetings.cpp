// Delayed hero animations.
#include "game/flow/HeroGreetings.h"

#include "engine/core/Handle.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerAnimations.h"

namespace Modules::QX::Flow::HeroGreetings {

// Schedules one delayed call per hero present now; heroes that appear later get none.
void PlayGameStartLater(Engine::Ecs::World& world, float realSeconds) {
  auto& players = world.GetPool<Hero::Player>();
  for (const Engine::Ecs::Entity hero : world.Filter<Hero::Player>().End()) {
    // The closure holds a Ref and not a raw pointer, because the animations may be destroyed
    // during the delay; the Ref is resolved only when the call fires.
    const Engine::Ref<Hero::PlayerAnimations> animations = players.Get(hero).Animations;
    Engine::Tween::Default().DelayedCall(
        realSeconds,
        [animations] {
          if (Hero::PlayerAnimations* resolved = animations.Get()) resolved->OnGameStart();
        },
        /*ignoreTimeScale=*/true);
  }
}

}  // namespace Modules::QX::Flow::HeroGreetings

// The fireball's burn.
#include "game/hero/abilities/DamageOverTimeProcessing.h"

#include <cassert>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/hero/abilities/Components.h"

namespace Modules::QX::PlayerHeroes {

// Spreads a burn over frames: Run turns the rate stored in DamageOverTime into a share for this
// frame and adds it to the enemy's HittedSignal, then ends the burn when its time is up. The time
// service must be injected before Init, which asserts it.
void DamageOverTimeProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void DamageOverTimeProcessing::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _play = &_world->Filter<States::GamePlayState>().End();
  _paused = &_world->Filter<Flow::EnemiesPausedTag>().End();
  _burning = &_world->Filter<Enemies::Enemy, Components::DamageOverTime>().End();
}

void DamageOverTimeProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_play->GetEntitiesCount() == 0 || _paused->GetEntitiesCount() > 0) return;
  const float delta = _time->DeltaTime;
  if (delta <= 0.0f) return;
  auto& burns = _world->GetPool<Components::DamageOverTime>();
  auto& enemies = _world->GetPool<Enemies::Enemy>();
  for (const Engine::Ecs::Entity enemy : *_burning) {
    Components::DamageOverTime& burn = burns.Get(enemy);
    burn.RemainingTime -= delta;
    // A hit of 0 would land as the hero's full damage.
    const float damage = burn.DamagePerTick * delta;
    // Added to whatever hit the enemy already has: 10 per second over a 0.02 s frame adds 0.2.
    if (damage > 0.0f) _world->GetPool<Hero::HittedSignal>().GetOrAdd(enemy).Damage += damage;
    // The last frame is charged in full: with 0.01 s left and a 0.02 s frame the time falls to
    // -0.01, yet the whole 0.2 was added above.
    if (burn.RemainingTime > 0.0f) continue;
    if (Enemies::EnemyAnimations* look = enemies.Get(enemy).Animations.Get()) look->SetOnFire(false);
    // Comes last because burn refers to the component removed here.
    burns.Del(enemy);
  }
}

}  // namespace Modules::QX::PlayerHeroes

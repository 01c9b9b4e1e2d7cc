// Knights' blows.
#include "game/allies/knights/PlayerKnightDealDamageProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/allies/knights/Components.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"

namespace Modules::QX::PlayerAssistants {

// Adds the damage of each landing blow to the struck enemy's HittedSignal and marks for death a
// knight that hit something big. The first pass takes the enemy from Targeted, the second from
// KnightTryOneHit, which it uses up. Damage is summed, so knights striking one enemy together all
// count.
void PlayerKnightDealDamageProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void PlayerKnightDealDamageProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _targeted = &_world->Filter<Hero::AnimationAttackEventSignal, Targeted>().End();
  _oneHit = &_world->Filter<Hero::AnimationAttackEventSignal, KnightTryOneHit>().End();
}

bool PlayerKnightDealDamageProcessing::IsBig(Engine::Ecs::Entity enemy) const {
  return _world->GetPool<Enemies::BossTag>().Has(enemy) || _world->GetPool<Enemies::MiniBossTag>().Has(enemy);
}

void PlayerKnightDealDamageProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_config == nullptr) return;
  auto& hits = _world->GetPool<Hero::HittedSignal>();
  auto& deaths = _world->GetPool<Flow::DestroySignal>();
  auto& targets = _world->GetPool<Targeted>();
  for (const Engine::Ecs::Entity knight : *_targeted) {
    Engine::Ecs::Entity enemy = Engine::Ecs::NullEntity;
    // An enemy that is gone since the swing began does not unpack, and the blow is dropped.
    if (!_world->Unpack(targets.Get(knight).TargetEntity, enemy)) continue;
    // Three knights with a DamageKnight of 2 raise the same signal by 6.
    hits.GetOrAdd(enemy).Damage += _config->DamageKnight;
    if (IsBig(enemy)) deaths.GetOrAdd(knight);
  }

  auto& oneHits = _world->GetPool<KnightTryOneHit>();
  auto& going = _world->GetPool<States::DestroyTag>();
  for (const Engine::Ecs::Entity knight : *_oneHit) {
    Engine::Ecs::Entity enemy = Engine::Ecs::NullEntity;
    if (_world->Unpack(oneHits.Get(knight).Enemy, enemy)) {
      // An enemy already waiting to be destroyed takes no more damage, yet a big one still costs
      // the knight its life.
      if (!going.Has(enemy)) hits.GetOrAdd(enemy).Damage += _config->DamageKnight;
      if (IsBig(enemy)) deaths.GetOrAdd(knight);
    }
    // Removed even when the enemy is gone, so the knight's next swing does not repeat an old
    // strike.
    oneHits.Del(knight);
  }
}

}  // namespace Modules::QX::PlayerAssistants

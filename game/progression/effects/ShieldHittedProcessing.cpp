// Blows on the shield.
#include "game/progression/effects/ShieldHittedProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Lets the shield absorb the damage held in the hero's hit signal. The damage is set to zero in
// the signal itself, so this has to run after the blows are written there and before they are
// taken off the hero's health.
void ShieldHittedProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void ShieldHittedProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  // A hero who is being revived is left out, so hits during that time do not wear the shield.
  _hitted = &_world->Filter<Hero::Player, Enemies::EnemyHittedSignal, Shield, ShieldVisual>()
                 .Exc<Hero::ReviveInProgressTag>()
                 .End();
}

void ShieldHittedProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gamePlay->GetEntitiesCount() == 0 || _time == nullptr) return;
  auto& shields = _world->GetPool<Shield>();
  auto& hits = _world->GetPool<Enemies::EnemyHittedSignal>();
  for (const Engine::Ecs::Entity hero : *_hitted) {
    Shield& shield = shields.Get(hero);
    // Broken already: the blow is the hero's, and the shield's clock keeps counting from the
    // moment it broke.
    if (shield.AdditionalHP <= 0.0f) continue;
    Enemies::EnemyHittedSignal& hit = hits.Get(hero);
    // With 10 left and a blow of 30 the shield goes to -20 and the hero takes nothing. The
    // negative rest does no harm later, since ShieldRegen assigns the full value and does not add
    // to it.
    shield.AdditionalHP -= hit.Damage;
    hit.Damage = 0.0f;
    if (shield.AdditionalHP > 0.0f) continue;
    // Taken from the same clock that ShieldRegen compares with.
    shield.ShieldBreakTime = _time->Time;
    if (Engine::GameObject* look = _world->GetPool<ShieldVisual>().Get(hero).Shield.Get()) look->SetActive(false);
  }
}

}  // namespace Modules::QX::PlayerUpgrade

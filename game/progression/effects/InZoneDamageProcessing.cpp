// Zone damage ticks.
#include "game/progression/effects/InZoneDamageProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Turns standing in a damage zone into repeated hits. Each InZoneDamaging victim counts down its
// own reload, and when that runs out its damage goes into the enemy's HittedSignal.
void InZoneDamageProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void InZoneDamageProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _paused = &_world->Filter<Flow::PlayerPausedTag>().End();
  _victims = &_world->Filter<Enemies::Enemy, InZoneDamaging>().End();
}

void InZoneDamageProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_time == nullptr || _gamePlay->GetEntitiesCount() == 0 || _paused->GetEntitiesCount() > 0) return;
  auto& victims = _world->GetPool<InZoneDamaging>();
  auto& hits = _world->GetPool<Hero::HittedSignal>();
  for (const Engine::Ecs::Entity enemy : *_victims) {
    InZoneDamaging& zone = victims.Get(enemy);
    zone.RemainingReloadTime -= _time->DeltaTime;
    // The hit needs a value below zero, so a victim standing at 0 is hit at once. With a reload of
    // 0.5 and frames of 0.2 s, the next hit comes on the third frame (0.3, 0.1, -0.1), and the
    // overshoot is dropped.
    if (zone.RemainingReloadTime >= 0.0f) continue;
    zone.RemainingReloadTime = zone.ReloadTime;
    // Adds to the damage other sources have already put in this signal.
    hits.GetOrAdd(enemy).Damage += zone.Damage;
  }
}

}  // namespace Modules::QX::PlayerUpgrade

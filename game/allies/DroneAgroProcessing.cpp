// Drones taking the hero's target.
#include "game/allies/DroneAgroProcessing.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/Components.h"
#include "game/hero/Components.h"
#include "game/hero/LiveTarget.h"

namespace Modules::QX::PlayerAssistants {

using Engine::Ecs::Entity;

// Gives every drone without a DroneTarget the live enemy the hero is looking at. The component is
// both the order and the lock: once a drone has it, the drone leaves the _idle filter, and a
// change of the hero's aim does not reach it until the component is removed.
void DroneAgroProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _idle = &_world->Filter<Drone>().Exc<DroneTarget>().End();
  _heroes = &_world->Filter<Hero::Player, ViewHub::OrvaneView>().End();
}

void DroneAgroProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gamePlay->GetEntitiesCount() == 0 || _idle->GetEntitiesCount() == 0) return;
  auto& heroes = _world->GetPool<Hero::Player>();
  auto& targets = _world->GetPool<DroneTarget>();
  for (const Entity heroEntity : *_heroes) {
    const Hero::Player& hero = heroes.Get(heroEntity);
    if (!Hero::IsLiveTarget(hero.LookAtEntity)) continue;
    // The handle answers whether the enemy still exists and the transform where it is; flight
    // needs both, so they are copied from the same hero together.
    for (const Entity drone : *_idle) targets.GetOrAdd(drone) = DroneTarget{hero.LookAtEntity, hero.LookAtTransform};
  }
}

}  // namespace Modules::QX::PlayerAssistants

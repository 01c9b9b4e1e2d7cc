// The slow traps' switch.
#include "game/hero/abilities/NinjaInit.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/hero/Components.h"
#include "game/hero/abilities/Components.h"
#include "game/hero/abilities/PassiveSwitch.h"
#include "game/hero/abilities/SlowTrap.h"

namespace Modules::QX::PlayerHeroes {

// Applies one on or off decision to every slow trap listed in LevelObjects whenever a refresh
// signal is present. The decision is made anew each time, so a change to another hero puts the
// traps away.
void NinjaInit::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_heroesConfig);
  injector.Fill(_upgrades);
}

void NinjaInit::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<Hero::UpdatePlayerSkinSignal>().End();
  _targets = &_world->Filter<Components::LevelObjects>().End();
}

void NinjaInit::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0 || _heroesConfig == nullptr || _upgrades == nullptr) return;
  // False also for a Ninja whose passive level is still 0.
  const bool on = PassiveSwitch::IsOn(*_heroesConfig, *_upgrades, Data::PlayerSkinType::Ninja);
  auto& levels = _world->GetPool<Components::LevelObjects>();
  for (const Engine::Ecs::Entity level : *_targets) {
    for (const Engine::Ref<SlowTrap>& trap : levels.Get(level).SlowTraps) {
      // Goes through the trap's own SetActive, not its object's, so that the trap remembers the
      // state and can apply it again in OnLoad.
      if (SlowTrap* resolved = trap.Get()) resolved->SetActive(on);
    }
  }
}

}  // namespace Modules::QX::PlayerHeroes

// The laser wall's switch.
#include "game/hero/abilities/StormTrooperInit.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/hero/Components.h"
#include "game/hero/abilities/Components.h"
#include "game/hero/abilities/PassiveSwitch.h"

namespace Modules::QX::PlayerHeroes {

// Switches the laser wall of each level on or off when the hero's skin is updated. Init builds two
// filters, and Run does nothing until the first of them holds an UpdatePlayerSkinSignal. It then
// asks PassiveSwitch once and gives that one answer to every LevelObjects entity.
void StormTrooperInit::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_heroesConfig);
  injector.Fill(_upgrades);
}

void StormTrooperInit::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<Hero::UpdatePlayerSkinSignal>().End();
  _targets = &_world->Filter<Components::LevelObjects>().End();
}

void StormTrooperInit::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0 || _heroesConfig == nullptr || _upgrades == nullptr) return;
  const bool on = PassiveSwitch::IsOn(*_heroesConfig, *_upgrades, Data::PlayerSkinType::StormTrooper);
  auto& levels = _world->GetPool<Components::LevelObjects>();
  for (const Engine::Ecs::Entity level : *_targets) {
    // A level whose wall handle is empty is passed over, and the others still get the switch.
    if (Engine::GameObject* wall = levels.Get(level).LaserWall.Get()) wall->SetActive(on);
  }
}

}  // namespace Modules::QX::PlayerHeroes

// The Archer's push on the hero.
#include "game/hero/abilities/ArcherInit.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/hero/Components.h"
#include "game/hero/abilities/Components.h"
#include "game/hero/abilities/PassiveSwitch.h"

namespace Modules::QX::PlayerHeroes {

// Copies the push record of the current passive level onto each Player entity when a refresh
// signal is present and the Archer's passive is on. Both injected objects are optional, and
// without either of them Run does nothing.
void ArcherInit::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_heroesConfig);
  injector.Fill(_upgrades);
}

void ArcherInit::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<Hero::UpdatePlayerSkinSignal>().End();
  _targets = &_world->Filter<Hero::Player>().End();
}

void ArcherInit::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0 || _heroesConfig == nullptr || _upgrades == nullptr) return;
  if (!PassiveSwitch::IsOn(*_heroesConfig, *_upgrades, Data::PlayerSkinType::Archer)) return;
  // Looked up once before the loop, so every hero gets the same record.
  const PushOnAttackConfig config =
      Data::PlayerUpgradesExtension::GetUpgrade(_heroesConfig->PushConfig, _heroesConfig->GetPassiveLevel(*_upgrades));
  auto& pushes = _world->GetPool<Components::PushOnAttack>();
  // GetOrAdd lets a repeated refresh, such as after a level gain, replace the record on a hero
  // that already has one.
  for (const Engine::Ecs::Entity hero : *_targets) pushes.GetOrAdd(hero).Config = config;
}

}  // namespace Modules::QX::PlayerHeroes

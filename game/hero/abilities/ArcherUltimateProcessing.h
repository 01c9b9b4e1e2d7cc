// The Archer's ultimate, the arrow barrage: on the button's call, with the Archer in use, one
// shot from the hero's shoot point at every enemy on the field, whatever its distance or
// whether it may be targeted, each carrying the barrage damage of the ultimate level and the
// barrage arrows' size and speed. The bullet spawner flies them in the same run.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerHeroesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerHeroes {

class ArcherUltimateProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::PlayerHeroesConfig* _heroesConfig = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _calls = nullptr;    // UltimateCallSignal
  Engine::Ecs::Filter* _heroes = nullptr;   // Player
  Engine::Ecs::Filter* _enemies = nullptr;  // Enemy, OrvaneView
};

}  // namespace Modules::QX::PlayerHeroes

// Gives the hero the Archer's push on attack, at the passive level, whenever the hero is
// refreshed with the Archer's passive on. The push is never taken off: it stays on the hero after
// a change to another hero, and nothing acts on it yet.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerHeroesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerHeroes {

class ArcherInit final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::PlayerHeroesConfig* _heroesConfig = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;  // UpdatePlayerSkinSignal
  Engine::Ecs::Filter* _targets = nullptr;  // Player
};

}  // namespace Modules::QX::PlayerHeroes

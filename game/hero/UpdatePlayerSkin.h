// Refreshes the hero when the hero in use, its look or its talents changed: the battle's stat
// bonus (bought talents only; hero levels do not change battle values) and the look shown.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerHeroesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

class UpdatePlayerSkin final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::PlayerHeroesConfig* _heroesConfig = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;  // UpdatePlayerSkinSignal
  Engine::Ecs::Filter* _heroes = nullptr;   // Player
};

}  // namespace Modules::QX::Hero

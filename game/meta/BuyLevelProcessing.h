// Buys the current hero's next level for each BuyLevelSignal: the step's price and rank come
// from the hero's track; without the coins or the rank nothing happens. Below MaxUpgradeLevel the
// level rises by one, the coins are paid, the caller hears of it and the levels go to the store
// (SaveHeroesLevelSignal). At or above the maximum the level is set to the maximum and nothing is
// paid, which also lowers a stored level that lies above it.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class PlayerHeroesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerHeroes {

class BuyLevelProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  const Data::PlayerHeroesConfig* _heroesConfig = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Currency::WalletsFacade* _wallets = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;  // BuyLevelSignal
};

}  // namespace Modules::QX::PlayerHeroes

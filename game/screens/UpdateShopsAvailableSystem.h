// Keeps the barrel shop's buttons telling whether the Player wallet covers a barrel
// (position 156): on the run that sees a new shop's spawn tag, and on every run in which a
// wallet changed, in the lobby and in play alike.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Screens {

class UpdateShopsAvailableSystem final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void RefreshShops();

  Currency::WalletsFacade* _wallets = nullptr;
  const Data::GameConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _currencyChanged = nullptr;  // CurrencyChangedSignal
  Engine::Ecs::Filter* _shopSpawned = nullptr;      // BarrelShopSpawnedTag
  Engine::Ecs::Filter* _shops = nullptr;            // BarrelShopUIView
};

}  // namespace Modules::QX::Screens

// Buys one barrel when a shop button asked for one (BuyBarrelSignal): when the Player wallet
// holds BarrelCost, the first free slot of the wall variant for the StrongWall level gets its
// barrel (the slot object is activated and its template spawned), the cost is paid, the bought
// count rises and every clicked button plays its completion. One barrel a frame, however many
// clicks; without the coins or without a free slot nothing happens.
//
// A slot is free while its object is inactive and still carries its template. A slot whose
// object is gone (it went with its barrel's entity at an in-place restart) is passed over.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class GameConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Enemies {

class BuyBarrelProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  // Places one barrel on a level's current wall; false when it has no free slot.
  bool PlaceBarrel(Engine::Ecs::Entity level);
  void CompleteButtons();

  const Data::GameConfig* _config = nullptr;
  const Data::PlayerUpgrades* _upgrades = nullptr;
  Currency::WalletsFacade* _wallets = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;  // BuyBarrelSignal
  Engine::Ecs::Filter* _levels = nullptr;   // Level
};

}  // namespace Modules::QX::Enemies

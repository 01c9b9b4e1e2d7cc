// A frame with any Money payment (a pick, or the replay of a Money level) pays AddMoneyBonus
// into the Player wallet once, however many payments it holds: the two replays of a world
// change pay once.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class PlayerBonusesConfig;
}

namespace Modules::QX::PlayerUpgrade {

class AddMoneyProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  const Data::PlayerBonusesConfig* _bonuses = nullptr;
  Currency::WalletsFacade* _wallets = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;  // AddMoneySignal
};

}  // namespace Modules::QX::PlayerUpgrade

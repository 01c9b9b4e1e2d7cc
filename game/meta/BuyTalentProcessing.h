// Buys the next talent of a list for each BuyTalentSignal, in order, so two requests in a frame
// buy two consecutive talents when the coins suffice. A purchase pays the coins, stores the
// list's new index at once, tells the caller, and makes the hero recompute its stats, look and
// passives (UpdatePlayerSkinSignal) and its maximum health, healed to full (AddMoreHPSignal).
// Nothing happens past the end of a list or without the coins. The rank is not tested here: the
// talents screen offers only talents the rank has reached.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class PlayerHeroesConfig;
}

namespace Modules::QX::PlayerTalents {

class BuyTalentProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  // Whether the signal's talent was bought.
  bool TryBuy(Engine::Ecs::Entity signal);

  const Data::PlayerHeroesConfig* _heroesConfig = nullptr;
  Currency::WalletsFacade* _wallets = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;  // BuyTalentSignal
};

}  // namespace Modules::QX::PlayerTalents

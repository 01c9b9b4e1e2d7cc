// Refreshes the wallet labels of the screens when an amount changed or the screens ask for an
// update. The labels are screen parts of the screen core; until those exist this system holds
// its wallets and has no label to write, so it only keeps its place in the "currency" group.
#pragma once

#include "engine/ecs/ISystem.h"
#include "engine/ecs/Injector.h"
#include "framework/currency/WalletsFacade.h"

namespace Modules::Currency {

class WalletUISystem : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override { injector.Fill(_wallets); }

  WalletsFacade* Wallets() const { return _wallets; }

 private:
  WalletsFacade* _wallets = nullptr;
};

}  // namespace Modules::Currency

LF_TYPE_NAME(Modules::Currency::WalletUISystem, "Modules.Currency.WalletUISystem");

// Refreshes the wallet labels of the screens: in every frame in which an amount changed
// (CurrencyChangedSignal) or the screens asked for an update (UIUpdate), each WalletUIView's
// label shows its wallet's amount as a plain number.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Injector.h"
#include "framework/currency/WalletsFacade.h"

namespace Modules::Currency {

class WalletUISystem : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override { injector.Fill(_wallets); }
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  WalletsFacade* Wallets() const { return _wallets; }

 private:
  Engine::Ecs::Filter* _signal = nullptr;
  Engine::Ecs::Filter* _view = nullptr;
  Engine::Ecs::Filter* _uiUpdate = nullptr;
  Engine::Ecs::World* _world = nullptr;
  WalletsFacade* _wallets = nullptr;
};

}  // namespace Modules::Currency

LF_TYPE_NAME(Modules::Currency::WalletUISystem, "Modules.Currency.WalletUISystem");

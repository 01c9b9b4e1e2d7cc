// Installer asset of the application container: binds a new facade of `_totalWallets` wallets
// (no world yet) under WalletsFacade. The game's content must ask for at least four, since the
// round reward pays diamonds into wallet 3.
#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "framework/container/ASOInstaller.h"

namespace Modules::Currency {

class CurrencyInstaller : public Container::ASOInstaller {
 public:
  void Install(Container::IContainer& container) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;

  int TotalWallets() const { return _totalWallets; }
  void SetTotalWallets(int total) { _totalWallets = total; }

 private:
  int _totalWallets = 3;
};

}  // namespace Modules::Currency

LF_TYPE_NAME(Modules::Currency::CurrencyInstaller, "Modules.Currency.CurrencyInstaller");

// The wallets' installer.
#include "framework/currency/CurrencyInstaller.h"

#include <memory>

#include "framework/container/IContainer.h"
#include "framework/currency/WalletsFacade.h"

namespace Modules::Currency {

// Creates the wallet facade at install time, sized by a field that stays 3 unless content or
// SetTotalWallets changes it.
void CurrencyInstaller::Install(Container::IContainer& container) {
  // Until BindWorld supplies a world, a wallet write is saved but raises no signal.
  container.Bind<WalletsFacade>(std::make_shared<WalletsFacade>(_totalWallets));
}

void CurrencyInstaller::VisitFields(Engine::FieldVisitor& visitor) {
  ASOInstaller::VisitFields(visitor);
  visitor.Field("_totalWallets", _totalWallets, Engine::Optional);
}

std::string_view CurrencyInstaller::GetTypeName() const { return Engine::TypeName<CurrencyInstaller>(); }

}  // namespace Modules::Currency

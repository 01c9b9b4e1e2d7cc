// Building the currency group.
#include "framework/currency/CurrencyProvider.h"

#include "engine/ecs/Systems.h"
#include "framework/container/AppContainer.h"
#include "framework/currency/CurrencyChangedSignal.h"
#include "framework/currency/WalletUISystem.h"
#include "framework/currency/WalletsFacade.h"

namespace Modules::Currency {

namespace {

// The fallback facade belongs to the group it was made for and dies with it.
class CurrencySystems : public Engine::Ecs::Systems {
 public:
  CurrencySystems(Engine::Ecs::World& world, std::string name) : Systems(world, std::move(name)) {}
  std::unique_ptr<WalletsFacade> OwnedWallets;
};

constexpr int kFallbackWallets = 3;

}  // namespace

std::unique_ptr<Engine::Ecs::Systems> CurrencyProvider::GetSystems(Engine::Ecs::World& world,
                                                                   Engine::Ecs::Systems& endFrame,
                                                                   Engine::Ecs::Systems& mainSystems) {
  auto group = std::make_unique<CurrencySystems>(world, "currency");
  group->Add<WalletUISystem>();

  WalletsFacade* wallets = nullptr;
  Container::AppContainer* app = Container::AppContainer::Instance();
  if (app != nullptr && app->SafeGetComponent(wallets) && wallets != nullptr) {
    wallets->BindWorld(&world);
  } else {
    group->OwnedWallets = std::make_unique<WalletsFacade>(kFallbackWallets, &world);
    wallets = group->OwnedWallets.get();
  }
  mainSystems.Inject<WalletsFacade>(wallets);

  // The group runs before the game's, so a wallet that a game system changes (a barrel bought,
  // a round's reward) is caught again at the end of the frame, before its signal goes; moving
  // the group would change what the first frame of a screen sees.
  endFrame.Add<WalletUISystem>();
  endFrame.DelHere<CurrencyChangedSignal>();
  return group;
}

std::string_view CurrencyProvider::GetTypeName() const { return Engine::TypeName<CurrencyProvider>(); }

}  // namespace Modules::Currency

// Wallet creation, read-back rules and the payout helpers.
#include "framework/currency/WalletsFacade.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Modules::Currency {

// Keeps the wallets in a vector where position equals wallet id. The payout helpers reach them
// through Get, so its bounds check covers payouts too, and they change amounts through the
// wallet's own write path, which saves and signals.
WalletsFacade::WalletsFacade(int amount, Engine::Ecs::World* world) {
  // Clamped before the cast, since -1 as a size_t would ask for an enormous reservation.
  Wallets.reserve(static_cast<std::size_t>(amount > 0 ? amount : 0));
  for (int id = 0; id < amount; ++id) {
    Wallet& wallet = Wallets.emplace_back(world, id);
    // The round reward and offline earnings are not carried over between runs.
    if (id != static_cast<int>(WalletType::RoundReward) &&
        id != static_cast<int>(WalletType::OfflineEarnings)) {
      wallet.Load();
    }
  }
}

WalletsFacade::WalletsFacade(int amount) : WalletsFacade(amount, nullptr) {}

Wallet& WalletsFacade::Get(WalletType type) {
  const int index = static_cast<int>(type);
  if (index >= 0 && static_cast<std::size_t>(index) < Wallets.size()) {
    return Wallets[static_cast<std::size_t>(index)];
  }
  Engine::Log::Error(fmt::format("<color=red>Wallets:</color> no wallet {} (there are {})", index,
                                 Wallets.size()));
  // Failed lookups share one object, reset each time, so an amount written to it is lost at the
  // next failure.
  _outOfRange = Wallet::Unstored(index);
  return _outOfRange;
}

void WalletsFacade::BindWorld(Engine::Ecs::World* world) {
  for (Wallet& wallet : Wallets) wallet.SetWorld(world);
}

void WalletsFacade::Save() const {
  for (const Wallet& wallet : Wallets) wallet.Save();
}

void WalletsFacade::Load() {
  for (Wallet& wallet : Wallets) wallet.Load();
}

void WalletsFacade::TransitRewardToPlayer() {
  Wallet& player = Player();
  // With 100 held and 30 earned this gives 130; calling again before ClearReward gives 160.
  player.SetAmount(player.Amount() + RoundReward().Amount());
}

void WalletsFacade::ClearReward() { RoundReward().SetAmount(0); }

void WalletsFacade::AddRoundReward(int amount) {
  Wallet& reward = RoundReward();
  reward.SetAmount(reward.Amount() + amount);
}

void WalletsFacade::ConsumeOfflineEarnings() { OfflineEarnings().TransitAll(Player()); }

}  // namespace Modules::Currency

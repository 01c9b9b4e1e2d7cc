// The game's wallets by index. Made once by the application container's installer, so it
// survives scene loads; each game-scene build binds its world so changes are announced there.
// Wallets 1 and 2 are never read back from the store: they start at 0 in every run.
#pragma once

#include <vector>

#include "engine/core/TypeName.h"
#include "engine/ecs/Fwd.h"
#include "framework/currency/Wallet.h"
#include "framework/currency/WalletType.h"

namespace Modules::Currency {

class WalletsFacade {
 public:
  WalletsFacade(int amount, Engine::Ecs::World* world);
  explicit WalletsFacade(int amount);

  std::vector<Wallet> Wallets;

  Wallet& Player() { return Get(WalletType::Player); }
  Wallet& RoundReward() { return Get(WalletType::RoundReward); }
  Wallet& OfflineEarnings() { return Get(WalletType::OfflineEarnings); }
  // An index outside the wallets logs an error and gives a stand-in that is never stored, so
  // a missing wallet is visible in the log instead of corrupting memory or other wallets.
  Wallet& Get(WalletType type);

  void BindWorld(Engine::Ecs::World* world);
  void Save() const;
  void Load();

  // Player += RoundReward; the round reward itself stays until ClearReward.
  void TransitRewardToPlayer();
  void ClearReward();
  void AddRoundReward(int amount);
  void ConsumeOfflineEarnings();

 private:
  Wallet _outOfRange = Wallet::Unstored(-1);
};

}  // namespace Modules::Currency

LF_TYPE_NAME(Modules::Currency::WalletsFacade, "Modules.Currency.WalletsFacade");

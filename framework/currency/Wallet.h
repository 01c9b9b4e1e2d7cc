// One numbered wallet: an int amount stored under "c_wallet_" + its index. Every write is
// saved and flushed at once and, once the wallet knows the world, announced with a
// CurrencyChangedSignal entity, even when the value does not change.
#pragma once

#include <string>
#include <string_view>

#include "engine/ecs/Fwd.h"

namespace Modules::Currency {

class Wallet {
 public:
  static constexpr std::string_view WALLET_SAVE_KEY = "c_wallet_";

  Wallet(Engine::Ecs::World* world, int id);
  explicit Wallet(int id);

  void SetWorld(Engine::Ecs::World* world) { _world = world; }

  int ID() const { return _id; }
  int Amount() const { return _amount; }
  // Stores, announces (when the world still exists), then saves.
  void SetAmount(int amount);

  void Save() const;
  // Reads the stored amount (0 when missing), without signal or save.
  void Load();
  // Adds everything to `target`, then empties this wallet: two signals, two saves.
  void TransitAll(Wallet& target);

  // A wallet that is never stored: what an out-of-range lookup hands back.
  static Wallet Unstored(int id);

 private:
  std::string SaveKey() const;

  int _amount = 0;
  int _id = 0;
  Engine::Ecs::World* _world = nullptr;
  bool _stored = true;
};

}  // namespace Modules::Currency

// Storage and announcement of wallet amounts.
#include "framework/currency/Wallet.h"

#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/currency/CurrencyChangedSignal.h"

namespace Modules::Currency {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

Wallet::Wallet(Engine::Ecs::World* world, int id) : _id(id), _world(world) {}

Wallet::Wallet(int id) : _id(id) {}

Wallet Wallet::Unstored(int id) {
  Wallet wallet(id);
  wallet._stored = false;
  return wallet;
}

std::string Wallet::SaveKey() const { return std::string(WALLET_SAVE_KEY) + std::to_string(_id); }

void Wallet::SetAmount(int amount) {
  _amount = amount;
  // The facade outlives the game scene's world; a world torn down since it was bound is
  // skipped rather than touched.
  if (_world != nullptr && Engine::Ecs::World::Exists(_world) && _world->IsAlive()) {
    const Engine::Ecs::Entity signal = _world->NewEntity();
    _world->GetPool<CurrencyChangedSignal>().Add(signal);
  }
  Save();
}

void Wallet::Save() const {
  if (!_stored) return;
  PlayerPrefs::SetInt(SaveKey(), _amount);
  PlayerPrefs::Save();
}

void Wallet::Load() {
  if (!_stored) return;
  _amount = PlayerPrefs::GetInt(SaveKey(), 0);
}

void Wallet::TransitAll(Wallet& target) {
  target.SetAmount(target.Amount() + _amount);
  SetAmount(0);
}

}  // namespace Modules::Currency

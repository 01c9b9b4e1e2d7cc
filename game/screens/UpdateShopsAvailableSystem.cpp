// The barrel shop's affordability.
#include "game/screens/UpdateShopsAvailableSystem.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/currency/CurrencyChangedSignal.h"
#include "framework/currency/WalletsFacade.h"
#include "game/battlefield/BarrelShopUI.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Screens {

// Compares the player's coins with the barrel price and hands the answer to the shop views. Two
// triggers lead to RefreshShops: a spawn tag, which this system removes after use, and a currency
// signal, which it only reads. When both appear in one run, the shops are refreshed twice with the
// same comparison.
void UpdateShopsAvailableSystem::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_wallets);
  injector.Fill(_config);
}

void UpdateShopsAvailableSystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _currencyChanged = &_world->Filter<Currency::CurrencyChangedSignal>().End();
  _shopSpawned = &_world->Filter<Enemies::BarrelShopSpawnedTag>().End();
  _shops = &_world->Filter<Enemies::BarrelShopUIView>().End();
}

void UpdateShopsAvailableSystem::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_shopSpawned->GetEntitiesCount() > 0) {
    RefreshShops();
    auto& tags = _world->GetPool<Enemies::BarrelShopSpawnedTag>();
    // Only the tag is deleted, not through the entity; left in place, it would refresh the shops
    // on each run.
    for (const Engine::Ecs::Entity entity : *_shopSpawned) tags.Del(entity);
  }
  if (_currencyChanged->GetEntitiesCount() > 0) RefreshShops();
}

void UpdateShopsAvailableSystem::RefreshShops() {
  if (_wallets == nullptr || _config == nullptr) return;
  // An exact match is enough: 50 coins cover a cost of 50.
  const bool available = _wallets->Player().Amount() >= _config->BarrelCost;
  auto& shops = _world->GetPool<Enemies::BarrelShopUIView>();
  for (const Engine::Ecs::Entity entity : *_shops) {
    if (Enemies::BarrelShopUI* shop = shops.Get(entity).View.Get()) shop->SetAvailable(available);
  }
}

}  // namespace Modules::QX::Screens

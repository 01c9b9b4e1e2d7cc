// The hero-level purchase.
#include "game/meta/BuyLevelProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/currency/WalletsFacade.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/meta/Components.h"

namespace Modules::QX::PlayerHeroes {

// Handles the frame's purchase signals one after another, changing the hero's level and the wallet
// in memory and then raising a signal to have the levels saved. Price, rank and level are read
// afresh for each signal, so several in one frame buy successive steps while the coins last: with
// 100 coins and a step costing 60, the first leaves 40, and the second is refused if its step
// costs more.
void BuyLevelProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_heroesConfig);
  injector.Fill(_upgrades);
  injector.Fill(_wallets);
}

void BuyLevelProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<BuyLevelSignal>().End();
}

void BuyLevelProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0 || _heroesConfig == nullptr || _upgrades == nullptr || _wallets == nullptr) {
    return;
  }
  auto& signals = _world->GetPool<BuyLevelSignal>();
  for (const Engine::Ecs::Entity entity : *_signals) {
    const auto [cost, rank] = _heroesConfig->GetNextLevelCost(*_upgrades);
    Currency::Wallet& player = _wallets->Player();
    if (player.Amount() < cost || _heroesConfig->GetCurrentRank() < rank) continue;
    // A reference, so the changes below write straight into the upgrades.
    int& level = _upgrades->GetHeroesLevel(_upgrades->CurrentSkin);
    if (level >= _heroesConfig->MaxUpgradeLevel) {
      level = _heroesConfig->MaxUpgradeLevel;
      continue;
    }
    // Copied out: paying and the callback may make entities, which can move the signal's storage.
    const std::function<void()> onSuccess = signals.Get(entity).OnSuccessBuy;
    ++level;
    player.SetAmount(player.Amount() - cost);
    // Called after the level and the coins have changed, so the caller sees the finished purchase.
    if (onSuccess) onSuccess();
    _world->GetPool<SaveHeroesLevelSignal>().Add(_world->NewEntity());
  }
}

}  // namespace Modules::QX::PlayerHeroes

// The talent purchase.
#include "game/meta/BuyTalentProcessing.h"

#include <functional>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/currency/WalletsFacade.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/hero/Components.h"
#include "game/meta/Components.h"

namespace Modules::QX::PlayerTalents {

using Components::BuyTalentSignal;
using PlayerHeroes::LevelUpgradeType;

void BuyTalentProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_heroesConfig);
  injector.Fill(_wallets);
}

void BuyTalentProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<BuyTalentSignal>().End();
}

void BuyTalentProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0 || _heroesConfig == nullptr || _wallets == nullptr) return;
  for (const Engine::Ecs::Entity signal : *_signals) {
    if (!TryBuy(signal)) continue;
    _world->GetPool<Hero::UpdatePlayerSkinSignal>().Add(_world->NewEntity());
    _world->GetPool<Hero::AddMoreHPSignal>().Add(_world->NewEntity()).IsLoaded = false;
  }
}

bool BuyTalentProcessing::TryBuy(Engine::Ecs::Entity signal) {
  const BuyTalentSignal& request = _world->GetPool<BuyTalentSignal>().Get(signal);
  const LevelUpgradeType type = request.Type;
  // Copied out: paying and the callback may make entities, which can move the signal's storage.
  const std::function<void(LevelUpgradeType)> onSuccess = request.OnSuccessBuy;
  const bool rank = type == LevelUpgradeType::RankUpgrade;
  const std::vector<PlayerHeroes::LevelUpgrade>& list =
      rank ? _heroesConfig->RankTalents.Upgrades : _heroesConfig->Talents.Upgrades;
  // The stored index is read clamped into the list: a damaged one below -1 buys the first
  // talent, one past the end reads as everything bought.
  const int next = (rank ? _heroesConfig->LastBoughtRankTalentIndex() : _heroesConfig->LastBoughtTalentIndex()) + 1;
  if (next >= static_cast<int>(list.size())) return false;
  const int cost = list[static_cast<std::size_t>(next)].MoneyCost;
  Currency::Wallet& player = _wallets->Player();
  if (player.Amount() < cost) return false;

  player.SetAmount(player.Amount() - cost);
  _wallets->Save();
  if (rank) {
    Data::PlayerDataSerializer::SavePlayerLastBoughtRankTalentIndex(next);
  } else {
    Data::PlayerDataSerializer::SavePlayerLastBoughtTalentIndex(next);
  }
  if (onSuccess) onSuccess(type);
  return true;
}

}  // namespace Modules::QX::PlayerTalents

// The chest game's payouts.
#include "game/rewarded/ChestClickedProcessing.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/levelspawner/Components.h"
#include "game/data/AdsConfig.h"
#include "game/rewarded/ChestButton.h"
#include "game/rewarded/Components.h"

namespace Modules::QX::Rewarded {

// Turns each ChestButtonPressedSignal into money: it works out an amount from the chest's number
// since the level spawn, adds it to the round-reward wallet and has the chest play its opening.
// Init must come before Run, which uses the filters unchecked.
void ChestClickedProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_adsConfig);
  injector.Fill(_wallets);
}

void ChestClickedProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _spawned = &_world->Filter<LevelSpawner::LevelSpawnedSignal>().End();
  _pressed = &_world->Filter<ChestButtonPressedSignal>().End();
}

// With a range of 10 to 50, an adder of 5 and a draw of 0.5, the addition is 2.5 rounded to 2:
// chest 1 pays 52, chest 2 pays 12 and chest 3 a draw from the range plus 2.
int ChestClickedProcessing::ChestMoney(const Data::RewardedConfig& config, int attempt) {
  Engine::Random& random = Engine::Random::Global();
  // Nearest, halves to even.
  const int addition = static_cast<int>(std::nearbyint(random.Value() * config.MoneyRandomAdder));
  int base = 0;
  if (attempt == 1) {
    base = config.ChestMoneyRange.y;
  } else if (attempt == 2) {
    base = config.ChestMoneyRange.x;
  } else {
    // An empty range gives its lower bound.
    base = random.Range(config.ChestMoneyRange.x, config.ChestMoneyRange.y);
  }
  return base + addition;
}

void ChestClickedProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // Reset before the payouts, so a press in the same run as the spawn already counts as chest 1.
  if (_spawned->GetEntitiesCount() > 0) {
    _attemptNumber = 1;
    _skinGetShown = false;
  }
  if (_pressed->GetEntitiesCount() == 0 || _adsConfig == nullptr) return;
  auto& pressed = _world->GetPool<ChestButtonPressedSignal>();
  for (const Engine::Ecs::Entity entity : *_pressed) {
    const int money = ChestMoney(_adsConfig->RewardedConfig, _attemptNumber);
    if (_wallets != nullptr) {
      Currency::Wallet& reward = _wallets->RoundReward();
      reward.SetAmount(reward.Amount() + money);
    }
    if (ChestButton* chest = pressed.Get(entity).Chest.Get()) chest->OpenMoney(money);
    // Counts on even if the chest object is gone, since its money has been paid.
    ++_attemptNumber;
  }
}

}  // namespace Modules::QX::Rewarded

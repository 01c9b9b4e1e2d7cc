// The Money upgrade's payment.
#include "game/progression/effects/AddMoneyProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/currency/WalletsFacade.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/progression/Components.h"

namespace Modules::QX::PlayerUpgrade {

void AddMoneyProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_bonuses);
  injector.Fill(_wallets);
}

void AddMoneyProcessing::Init(Engine::Ecs::Systems& systems) {
  _signals = &systems.GetWorld().Filter<Progression::AddMoneySignal>().End();
}

void AddMoneyProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // The signals are only tested for presence, never counted: with an AddMoneyBonus of 50, three
  // signals still add 50. The upgrade's level plays no part in the sum. If the config or the
  // wallets are not injected, nothing is paid.
  if (_signals->GetEntitiesCount() == 0 || _bonuses == nullptr || _wallets == nullptr) return;
  Currency::Wallet& player = _wallets->Player();
  player.SetAmount(player.Amount() + _bonuses->AddMoneyBonus);
}

}  // namespace Modules::QX::PlayerUpgrade

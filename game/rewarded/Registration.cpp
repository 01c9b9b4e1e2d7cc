// The rewarded offers' content types, and the results widget they lead to.
#include "game/rewarded/Registration.h"

#include "engine/content/Registry.h"
#include "engine/ui/Methods.h"
#include "game/rewarded/CoinParticleComponent.h"
#include "game/rewarded/MoneyMultiplierUI.h"
#include "game/rewarded/PlayerReviveUI.h"
#include "game/rewarded/RewardedButton.h"
#include "game/rewarded/RouletteSector.h"
#include "game/rewarded/SkinUnlockerUI.h"
#include "game/screens/RoundCompletedUI.h"

namespace Modules::QX::Rewarded {

void RegisterRewardedTypes() {
  using Engine::Content::Registry;
  Registry::RegisterComponent<RewardedButton>();
  Registry::RegisterComponent<RouletteSector>();
  Registry::RegisterComponent<SkinUnlockerUI>();
  Registry::RegisterComponent<MoneyMultiplierUI>();
  Registry::RegisterComponent<PlayerReviveUI>();
  Registry::RegisterComponent<CoinParticleComponent>();
  Registry::RegisterComponent<Screens::RoundCompletedUI>();

  using Engine::UI::Methods::Register;
  Register<RewardedButton>("NotifyOnEnable", &RewardedButton::NotifyOnEnable);
  Register<RewardedButton>("TryRewarded", &RewardedButton::TryRewarded);
  Register<MoneyMultiplierUI>("OnScreenShow", &MoneyMultiplierUI::OnScreenShow);
  Register<Screens::RoundCompletedUI>("OnShow", &Screens::RoundCompletedUI::OnShow);
}

}  // namespace Modules::QX::Rewarded

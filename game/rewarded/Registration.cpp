// The rewarded offers' content types, and the results widget they lead to.
#include "game/rewarded/Registration.h"

#include "engine/content/Registry.h"
#include "engine/ui/Methods.h"
#include "game/rewarded/BoostVisualComponents.h"
#include "game/rewarded/ChestButton.h"
#include "game/rewarded/ChestMiniGameUI.h"
#include "game/rewarded/CoinParticleComponent.h"
#include "game/rewarded/FreeLevelUpUI.h"
#include "game/rewarded/GetSkinUI.h"
#include "game/rewarded/InLevelBoostUI.h"
#include "game/rewarded/KeyWalletUI.h"
#include "game/rewarded/MoneyMultiplierUI.h"
#include "game/rewarded/PlayerReviveUI.h"
#include "game/rewarded/RewardedButton.h"
#include "game/rewarded/RouletteSector.h"
#include "game/rewarded/SkinUnlockerUI.h"
#include "game/screens/RoundCompletedUI.h"

namespace Modules::QX::Rewarded {

// Makes the rewarded offers and the results widget usable from content, in two steps. The first
// registers each component type with the content registry. The second binds some of their methods
// to a type and a text name, so that an event set up in the content can reach them. The name is a
// string apart from the C++ symbol, so renaming a method here leaves the content's name as it was,
// while changing the string breaks the match with content that uses it.
void RegisterRewardedTypes() {
  using Engine::Content::Registry;
  Registry::RegisterComponent<RewardedButton>();
  Registry::RegisterComponent<RouletteSector>();
  Registry::RegisterComponent<SkinUnlockerUI>();
  Registry::RegisterComponent<MoneyMultiplierUI>();
  Registry::RegisterComponent<PlayerReviveUI>();
  Registry::RegisterComponent<CoinParticleComponent>();
  Registry::RegisterComponent<FreeLevelUpUI>();
  Registry::RegisterComponent<ChestMiniGameUI>();
  Registry::RegisterComponent<ChestButton>();
  Registry::RegisterComponent<KeyWalletUI>();
  Registry::RegisterComponent<GetSkinUI>();
  Registry::RegisterComponent<InLevelBoostUI>();
  Registry::RegisterComponent<FrostVisualComponent>();
  Registry::RegisterComponent<AirStrikeVisualComponent>();
  Registry::RegisterComponent<Screens::RoundCompletedUI>();

  using Engine::UI::Methods::Register;
  // The two button methods serve content events; TryRewarded is also what Awake hooks to the
  // button's own click.
  Register<RewardedButton>("NotifyOnEnable", &RewardedButton::NotifyOnEnable);
  Register<RewardedButton>("TryRewarded", &RewardedButton::TryRewarded);
  // The show methods are spelled in two ways, OnScreenShow and OnShowScreen, and each string
  // follows its own class's spelling.
  Register<MoneyMultiplierUI>("OnScreenShow", &MoneyMultiplierUI::OnScreenShow);
  Register<FreeLevelUpUI>("OnScreenShow", &FreeLevelUpUI::OnScreenShow);
  Register<ChestMiniGameUI>("OnShowScreen", &ChestMiniGameUI::OnShowScreen);
  Register<KeyWalletUI>("OnShowScreen", &KeyWalletUI::OnShowScreen);
  Register<GetSkinUI>("OnShowScreen", &GetSkinUI::OnShowScreen);
  Register<InLevelBoostUI>("SetActive", &InLevelBoostUI::SetActive);
  Register<Screens::RoundCompletedUI>("OnShow", &Screens::RoundCompletedUI::OnShow);
}

}  // namespace Modules::QX::Rewarded

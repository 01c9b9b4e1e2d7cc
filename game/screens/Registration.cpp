// The screens' and the sound's content types.
#include "game/screens/Registration.h"

#include "engine/audio/AudioTypes.h"
#include "engine/content/Registry.h"
#include "engine/ui/Methods.h"
#include "game/flow/SoundController.h"
#include "game/flow/SoundSwitcher.h"
#include "game/screens/BonusButtonUI.h"
#include "game/screens/ChooseBonusUI.h"
#include "game/screens/CloseBonusUI.h"
#include "game/screens/ChangeTextDecider.h"
#include "game/screens/CurrentLevelPanel.h"
#include "game/screens/HeroProgressBarConfig.h"
#include "game/screens/HeroScreen.h"
#include "game/screens/HeroStats.h"
#include "game/screens/BossTextUI.h"
#include "game/screens/ButtonSelectionViewChanger.h"
#include "game/screens/ButtonSelector.h"
#include "game/screens/LevelAndExpUI.h"
#include "game/screens/LevelProgressBarUI.h"
#include "game/screens/LobbyCameraChanger.h"
#include "game/screens/ProgressElement.h"
#include "game/screens/ProgressPanelUI.h"
#include "game/screens/WaveProgressUI.h"
#include "game/screens/ProgressBar.h"
#include "game/screens/PulseAnimation.h"
#include "game/screens/RankProgressUI.h"
#include "game/screens/ShowElementDecider.h"
#include "game/screens/StateTransitionButton.h"
#include "game/screens/TTSButton.h"
#include "game/screens/TalentIcon.h"
#include "game/screens/TalentsPopup.h"
#include "game/screens/TalentsUI.h"
#include "game/screens/debug/DebugScreen.h"
#include "game/screens/debug/DebugShowLogic.h"
#include "game/screens/debug/DebugWidgets.h"
#include "game/screens/rate/RateUs.h"
#include "game/screens/settings/HomeButtonUI.h"
#include "game/screens/settings/HomePopup.h"
#include "game/screens/settings/SettingsButtons.h"
#include "game/screens/settings/SettingsSwitches.h"

namespace Modules::QX::Screens {

// Fills two tables for content to draw on: Registry learns the component and asset types, and
// Engine::UI::Methods pairs a type and a string with a member function, so that an event stored in
// a screen can reach code by name. Control runs straight through without branches, from the
// engine's audio types over the screens' widgets to the debug types. A type that has a method
// registered by name is also registered as a component in the same function. The compiler does not
// compare a string with the method beside it, so the two have to be kept in step by hand.
void RegisterScreenTypes() {
  using Engine::Content::Registry;
  // The sound controller's sources and clips are the engine's; registering them again is harmless.
  Engine::Audio::RegisterAudioTypes();
  // No method is registered by name for this type, because its press arrives through the Do
  // override it has from WordEventButton. What varies between such buttons is the stored _state
  // field.
  Registry::RegisterComponent<StateTransitionButton>();
  Registry::RegisterComponent<Flow::SoundController>();
  Registry::RegisterComponent<Flow::SoundSwitcher>();
  Registry::RegisterComponent<ChooseBonusUI>();
  Registry::RegisterComponent<BonusButtonUI>();
  Registry::RegisterComponent<UpgradeToGameObject>();
  Registry::RegisterComponent<CloseBonusUI>();
  Registry::RegisterComponent<LevelAndExpUI>();
  Registry::RegisterComponent<WaveProgressUI>();
  Registry::RegisterComponent<BossTextUI>();
  Registry::RegisterComponent<ProgressElement>();
  Registry::RegisterComponent<ProgressPanelUI>();
  Registry::RegisterComponent<CurrentLevelPanel>();
  Registry::RegisterComponent<LevelProgressBarUI>();
  Registry::RegisterComponent<ChangeTextDecider>();
  Registry::RegisterComponent<ShowElementDecider>();
  // As with StateTransitionButton, the press comes in through Do, so the type alone is enough
  // here.
  Registry::RegisterComponent<TTSButton>();
  Registry::RegisterComponent<LobbyCameraChanger>();
  Registry::RegisterComponent<ButtonSelector>();
  Registry::RegisterComponent<ButtonSelectionViewChanger>();

  // The hero and talents screens.
  Registry::RegisterAsset<PlayerHeroes::HeroProgressBarConfig>();
  Registry::RegisterComponent<PlayerHeroes::HeroScreen>();
  Registry::RegisterComponent<PlayerHeroes::HeroStats>();
  Registry::RegisterComponent<PlayerHeroes::ProgressBar>();
  Registry::RegisterComponent<PlayerHeroes::PulseAnimation>();
  Registry::RegisterComponent<PlayerTalents::UI::TalentIcon>();
  Registry::RegisterComponent<PlayerTalents::UI::TalentsPopup>();
  Registry::RegisterComponent<PlayerTalents::UI::TalentsUI>();
  Registry::RegisterComponent<PlayerTalents::UI::RankProgressUI>();
  // The strings follow each class's own method name, so there is no common name for a show
  // handler: ShowView here, OnShow on the next line, and Show or UpdateView further down. A
  // binding has to use the one registered for its type.
  Engine::UI::Methods::Register<PlayerTalents::UI::TalentsUI>("ShowView", &PlayerTalents::UI::TalentsUI::ShowView);
  Engine::UI::Methods::Register<PlayerTalents::UI::RankProgressUI>("OnShow", &PlayerTalents::UI::RankProgressUI::OnShow);
  Engine::UI::Methods::Register<PlayerHeroes::HeroScreen>("OnShow", &PlayerHeroes::HeroScreen::OnShow);
  Engine::UI::Methods::Register<PlayerHeroes::HeroScreen>("TryUpLevel", &PlayerHeroes::HeroScreen::TryUpLevel);
  Engine::UI::Methods::Register<PlayerHeroes::HeroStats>("OnShow", &PlayerHeroes::HeroStats::OnShow);

  // Buttons click through the controller; the settings screen's switch sets the sound.
  using Flow::SoundController;
  // StateTransitionButton and TTSButton call OnClick themselves through SoundController::Instance.
  // Binding it by name to one of those buttons as well would call it twice for one press.
  Engine::UI::Methods::Register<SoundController>("OnClick", &SoundController::OnClick);
  Engine::UI::Methods::Register<SoundController>("SetSoundEnabled", &SoundController::SetSoundEnabled);
  Engine::UI::Methods::Register<SoundController>("ToggleSound", &SoundController::ToggleSound);
  // Every showing of the upgrade choice draws anew; the experience widget catches up on show.
  Engine::UI::Methods::Register<ChooseBonusUI>("ShowUpgrades", &ChooseBonusUI::ShowUpgrades);
  Engine::UI::Methods::Register<LevelAndExpUI>("OnShow", &LevelAndExpUI::OnShow);
  // The HUD starts each round from the level's place in its block, with no boss warning.
  Engine::UI::Methods::Register<WaveProgressUI>("OnShow", &WaveProgressUI::OnShow);
  // Only OnShow needs a name. The warning itself is started from code, by ShowBossTextUISystem
  // calling ShowAnimation on the view.
  Engine::UI::Methods::Register<BossTextUI>("OnShow", &BossTextUI::OnShow);
  Engine::UI::Methods::Register<CurrentLevelPanel>("UpdateView", &CurrentLevelPanel::UpdateView);
  Engine::UI::Methods::Register<LevelProgressBarUI>("UpdateView", &LevelProgressBarUI::UpdateView);
  Engine::UI::Methods::Register<ChangeTextDecider>("Show", &ChangeTextDecider::Show);
  // The string "Show" is registered for several types, here and for the settings screen and the
  // home popup, so it has to be distinct only within its type. The level is compared at the moment
  // of the call, so a level gained while the screen is hidden is picked up at the next show.
  Engine::UI::Methods::Register<ShowElementDecider>("Show", &ShowElementDecider::Show);
  Engine::UI::Methods::Register<ProgressPanelUI>("UpdateView", &ProgressPanelUI::UpdateView);

  // The settings screen, its way back to the lobby and its switches.
  Registry::RegisterComponent<Settings::SettingsButtonUI>();
  Registry::RegisterComponent<Settings::CloseSettingsButtonUI>();
  Registry::RegisterComponent<Settings::SettingsUI>();
  Registry::RegisterComponent<Settings::HomeButtonUI>();
  Registry::RegisterComponent<Settings::HomePopup>();
  // The two switches are registered as types only. An event cannot reach a method of theirs by
  // name through the entries made here.
  Registry::RegisterComponent<Settings::SoundSwitchButton>();
  Registry::RegisterComponent<Settings::IndependentVibroSwitchButton>();
  Engine::UI::Methods::Register<Settings::SettingsUI>("Show", &Settings::SettingsUI::Show);
  Engine::UI::Methods::Register<Settings::HomePopup>("Show", &Settings::HomePopup::Show);
  // The popup can be both shown and hidden by name, while SettingsUI has an entry for Show alone.
  Engine::UI::Methods::Register<Settings::HomePopup>("Hide", &Settings::HomePopup::Hide);

  // The rate prompt, which the scene offers on a checkpoint's results.
  Registry::RegisterComponent<RateUs>();
  Engine::UI::Methods::Register<RateUs>("Offer", &RateUs::Offer);
  Engine::UI::Methods::Register<RateUs>("Rate", &RateUs::Rate);
  Engine::UI::Methods::Register<RateUs>("Decline", &RateUs::Decline);
  Engine::UI::Methods::Register<RateUs>("HideLayerAndShowRoundCompleted", &RateUs::HideLayerAndShowRoundCompleted);

  // No condition guards this call: wherever the screen types are registered the debug types are
  // too, so a scene that holds them finds their types known.
  RegisterDebugTypes();
}

// Follows the same pattern as RegisterScreenTypes: the four component types first, then the named
// methods on them. It uses nothing set up by its caller, as the header also offers it by itself.
void RegisterDebugTypes() {
  using Engine::Content::Registry;
  namespace Methods = Engine::UI::Methods;
  using Debug::DebugScreen;
  Registry::RegisterComponent<Debug::DebugShowLogic>();
  Registry::RegisterComponent<DebugScreen>();
  Registry::RegisterComponent<Debug::DisableRewards>();
  Registry::RegisterComponent<Debug::ShowMaxDebugScreen>();
  Methods::Register<Debug::DebugShowLogic>("ClosePasswordEvent", &Debug::DebugShowLogic::ClosePasswordEvent);
  // The lambda calls CloseScreen with no arguments, where the other entries pass a member pointer.
  // A member pointer carries no default arguments and is ambiguous for an overloaded name; a
  // lambda avoids both.
  Methods::Register<DebugScreen>("CloseScreen", [](DebugScreen& screen) { screen.CloseScreen(); });
  Methods::Register<DebugScreen>("ChangeLevel", &DebugScreen::ChangeLevel);
  Methods::Register<DebugScreen>("ChangeWorld", &DebugScreen::ChangeWorld);
  Methods::Register<DebugScreen>("GiveMoney", &DebugScreen::GiveMoney);
  Methods::Register<DebugScreen>("ChangeSkin", &DebugScreen::ChangeSkin);
  Methods::Register<DebugScreen>("ChangeRank", &DebugScreen::ChangeRank);
  Methods::Register<DebugScreen>("UnlockRank", &DebugScreen::UnlockRank);
  Methods::Register<DebugScreen>("UnlockTalents", &DebugScreen::UnlockTalents);
  // The unlock entries have closely similar names, and pairing a string with a neighbour's method
  // could still compile. Check both halves of the line when adding or renaming one.
  Methods::Register<DebugScreen>("UnlockRankTalents", &DebugScreen::UnlockRankTalents);
  Methods::Register<DebugScreen>("UnlockAllTalents", &DebugScreen::UnlockAllTalents);
  Methods::Register<DebugScreen>("UnlockTalentsToRank", &DebugScreen::UnlockTalentsToRank);
  Methods::Register<DebugScreen>("ResetAll", &DebugScreen::ResetAll);
  Methods::Register<Debug::DisableRewards>("ChangeRewardStatus", &Debug::DisableRewards::ChangeRewardStatus);
  Methods::Register<Debug::ShowMaxDebugScreen>("ShowDebug", &Debug::ShowMaxDebugScreen::ShowDebug);
}

}  // namespace Modules::QX::Screens

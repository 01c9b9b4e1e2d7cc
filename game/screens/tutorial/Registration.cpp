// The first-time hints' content types and the methods the content binds.
#include "game/screens/tutorial/Registration.h"

#include "engine/content/Registry.h"
#include "engine/ui/Methods.h"
#include "game/screens/tutorial/ArrowTemplate.h"
#include "game/screens/tutorial/HintWidgets.h"
#include "game/screens/tutorial/TalentTutorialUI.h"
#include "game/screens/tutorial/TutorialFadeComponent.h"
#include "game/screens/tutorial/TutorialHand.h"

namespace Modules::QX::Tutorial {

// Makes the hints' components known to the content registry and gives three of their methods the
// names under which content can bind them.
void RegisterTutorialTypes() {
  using Engine::Content::Registry;
  Registry::RegisterComponent<ArrowTemplate>();
  Registry::RegisterComponent<OnFirstKillUI>();
  Registry::RegisterComponent<OnFirstLadderSpawnUI>();
  Registry::RegisterComponent<OnFirstLobbyOpenUI>();
  Registry::RegisterComponent<TalentTutorialUI>();
  Registry::RegisterComponent<TutorialFadeComponent>();
  Registry::RegisterComponent<TutorialHand>();
  // The quoted names are separate from the C++ ones: renaming a method here does not rename what
  // the content binds.
  Engine::UI::Methods::Register<OnFirstLobbyOpenUI>("OnTalentOpen", &OnFirstLobbyOpenUI::OnTalentOpen);
  // The walk-through's own Init calls this same Hide, so a change to it affects both uses.
  Engine::UI::Methods::Register<TalentTutorialUI>("Hide", &TalentTutorialUI::Hide);
  Engine::UI::Methods::Register<TutorialHand>("Show", &TutorialHand::Show);
}

}  // namespace Modules::QX::Tutorial

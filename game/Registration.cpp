// The game's content types. Each feature adds its own registrations here as it lands.
#include "game/Registration.h"

#include "framework/Registration.h"
#include "game/EngineTypes.h"
#include "game/allies/Registration.h"
#include "game/allies/knights/Registration.h"
#include "game/battlefield/Registration.h"
#include "game/data/Registration.h"
#include "game/enemies/Registration.h"
#include "game/flow/Registration.h"
#include "game/hero/Registration.h"
#include "game/hero/abilities/Registration.h"
#include "game/meta/Registration.h"
#include "game/progression/Registration.h"
#include "game/progression/effects/Registration.h"
#include "game/rewarded/Registration.h"
#include "game/screens/Registration.h"
#include "game/screens/tutorial/Registration.h"

namespace Modules::QX {

// Gathers the registrations of the engine, the module kit and the game's features behind one call.
// The list runs from top to bottom, engine types first, then the kit, then the features, and a new
// feature needs its line in it.
void RegisterGameTypes() {
  // The initializer of a static local runs on the first call only, and a concurrent caller waits
  // for it to finish. If a registration throws, the static stays uninitialized and the next call
  // runs the whole list again.
  static const bool registered = [] {
    RegisterEngineTypes();
    Modules::RegisterFrameworkTypes();
    Data::RegisterDataTypes();
    Flow::RegisterFlowTypes();
    Hero::RegisterHeroTypes();
    PlayerHeroes::RegisterAbilityTypes();
    Meta::RegisterMetaTypes();
    Enemies::RegisterEnemyTypes();
    Enemies::RegisterBattlefieldTypes();
    Progression::RegisterProgressionTypes();
    PlayerUpgrade::RegisterUpgradeEffectTypes();
    PlayerAssistants::RegisterAllyTypes();
    PlayerAssistants::RegisterKnightTypes();
    Screens::RegisterScreenTypes();
    Tutorial::RegisterTutorialTypes();
    Rewarded::RegisterRewardedTypes();
    return true;
  }();
  (void)registered;
}

}  // namespace Modules::QX

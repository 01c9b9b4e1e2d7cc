// The battlefield's content types.
#include "game/battlefield/Registration.h"

#include "engine/content/Registry.h"
#include "engine/ui/Methods.h"
#include "game/battlefield/BarrelShopUI.h"
#include "game/battlefield/BarrelTemplate.h"
#include "game/battlefield/BuyBarrelButton.h"
#include "game/battlefield/EnemyProjectileTemplate.h"
#include "game/battlefield/HitArea.h"
#include "game/battlefield/IcePuddleSpawnerTemplate.h"
#include "game/battlefield/IcePuddleTemplate.h"
#include "game/battlefield/IcePuddleTriggerListener.h"
#include "game/battlefield/KillEnemyOnTouch.h"
#include "game/battlefield/LadderDangerUI.h"
#include "game/battlefield/LadderTemplate.h"
#include "game/battlefield/PlayerInteractedListener.h"

namespace Modules::QX::Enemies {

// The list is written out by hand, so a new battlefield component needs its own line here.
// Component types are registered first, then the methods that are reached by name.
void RegisterBattlefieldTypes() {
  using Engine::Content::Registry;
  // Enemy projectiles and their landing markers.
  Registry::RegisterComponent<EnemyProjectileTemplate>();
  // The marker is a separate script from the projectile that refers to it, so it needs its own
  // entry.
  Registry::RegisterComponent<HitArea>();
  // Ice puddles.
  Registry::RegisterComponent<IcePuddleSpawnerTemplate>();
  Registry::RegisterComponent<IcePuddleTemplate>();
  Registry::RegisterComponent<IcePuddleTriggerListener>();
  // Ladders.
  Registry::RegisterComponent<LadderTemplate>();
  // Battlefield items: the hold timer, barrels and their shop, the ladder danger arrows.
  Registry::RegisterComponent<PlayerInteractedListener>();
  Registry::RegisterComponent<BarrelTemplate>();
  Registry::RegisterComponent<KillEnemyOnTouch>();
  Registry::RegisterComponent<BarrelShopUI>();
  Registry::RegisterComponent<BuyBarrelButton>();
  Registry::RegisterComponent<LadderDangerUI>();
  // The string is a key of its own beside the method pointer: renaming the C++ method does not
  // change it, and changing the string breaks whatever looks it up.
  Engine::UI::Methods::Register<BarrelShopUI>("OnShow", &BarrelShopUI::OnShow);
  Engine::UI::Methods::Register<LadderDangerUI>("OnShow", &LadderDangerUI::OnShow);
}

}  // namespace Modules::QX::Enemies

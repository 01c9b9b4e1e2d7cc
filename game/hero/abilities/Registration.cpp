// The hero abilities' content types.
#include "game/hero/abilities/Registration.h"

#include "engine/content/Registry.h"
#include "engine/ui/Methods.h"
#include "game/hero/abilities/DetachAndPlayVfx.h"
#include "game/hero/abilities/LaserWallOnTouch.h"
#include "game/hero/abilities/LevelObjectsComponent.h"
#include "game/hero/abilities/SlowTrap.h"
#include "game/hero/abilities/UltimateBulletTemplate.h"
#include "game/hero/abilities/UltimateButtonUI.h"

namespace Modules::QX::PlayerHeroes {

// Registers the abilities' components with the content registry, and two of their methods by name
// with the UI method table. It has to run before content that uses these types or names is loaded.
void RegisterAbilityTypes() {
  using Engine::Content::Registry;
  // The level's objects of the passives and the laser.
  Registry::RegisterComponent<LevelObjectsComponent>();
  Registry::RegisterComponent<OrvaneComponents::LaserWallOnTouch>();
  Registry::RegisterComponent<SlowTrap>();
  Registry::RegisterComponent<DetachAndPlayVfx>();
  // The string is the name an event in content uses to reach the method, so renaming it here
  // breaks the events bound to it; the C++ method may be renamed freely.
  Engine::UI::Methods::Register<DetachAndPlayVfx>("Play", &DetachAndPlayVfx::Play);
  // The ultimates' projectiles and button.
  Registry::RegisterComponent<EntityTemplates::UltimateBulletTemplate>();
  Registry::RegisterComponent<UI::UltimateButtonUI>();
  // Bound by name in the same way, for the event that shows the button.
  Engine::UI::Methods::Register<UI::UltimateButtonUI>("OnShow", &UI::UltimateButtonUI::OnShow);
}

}  // namespace Modules::QX::PlayerHeroes

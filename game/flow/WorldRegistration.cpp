// The level content's and the small scene scripts' content types.
#include "game/flow/WorldRegistration.h"

#include "engine/content/Registry.h"
#include "game/flow/CameraFollowTemplate.h"
#include "game/flow/ChangeWorldButtonUI.h"
#include "game/flow/EnterExitTriggerListener.h"
#include "game/flow/EventSystemEnabler.h"
#include "game/flow/FollowObjectXAxis.h"
#include "game/flow/LevelTemplate.h"
#include "game/flow/LevelVisualCollector.h"
#include "game/flow/LocalPositionDependOnWall.h"
#include "game/flow/PreviewCollector.h"
#include "game/flow/RotationAnimation.h"
#include "game/flow/Wall.h"
#include "game/flow/WorldSpaceCanvasHelper.h"
#include "game/flow/iOSDisableObject.h"
#include "game/screens/StartLevelButtonUI.h"
#include "game/screens/WorldNameUI.h"

namespace Modules::QX::Flow {

// Registers component types with the content registry, one call per type, and keeps no state of
// its own. A further type needs its header included above and its own call here. Not every
// component of this namespace is in the list: SoundController, SoundSwitcher and
// UpdateOnLoadCollector are not registered by this function.
void RegisterWorldTypes() {
  using Engine::Content::Registry;
  Registry::RegisterComponent<LevelTemplate>();
  Registry::RegisterComponent<Wall>();
  Registry::RegisterComponent<LevelVisualCollector>();
  Registry::RegisterComponent<PreviewCollector>();
  Registry::RegisterComponent<ChangeWorldButtonUI>();
  Registry::RegisterComponent<FollowObjectXAxis>();
  Registry::RegisterComponent<CameraFollowTemplate>();
  // This type and the next come from the Screens namespace, unlike the rest of the list, yet are
  // registered together with the world arrows.
  Registry::RegisterComponent<Screens::StartLevelButtonUI>();
  Registry::RegisterComponent<Screens::WorldNameUI>();

  // From here on come the small general scene scripts, apart from the level and lobby types above.
  Registry::RegisterComponent<EnterExitTriggerListener>();
  Registry::RegisterComponent<EventSystemEnabler>();
  Registry::RegisterComponent<iOSDisableObject>();
  Registry::RegisterComponent<LocalPositionDependOnWall>();
  Registry::RegisterComponent<RotationAnimation>();
  Registry::RegisterComponent<WorldSpaceCanvasHelper>();
}

}  // namespace Modules::QX::Flow

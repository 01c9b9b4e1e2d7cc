// Building the "UICore" group.
#include "framework/uicore/UICoreSystemsProvider.h"

#include "engine/ecs/Systems.h"
#include "framework/uicore/Components.h"
#include "framework/uicore/ScreenSwitchSystem.h"

namespace Modules::UICore {

std::unique_ptr<Engine::Ecs::Systems> UICoreSystemsProvider::GetSystems(Engine::Ecs::World& world,
                                                                        Engine::Ecs::Systems& endFrame,
                                                                        Engine::Ecs::Systems& /*mainSystems*/) {
  auto group = std::make_unique<Engine::Ecs::Systems>(world, GroupName);
  // At the head, so a screen shown after this point keeps its tag until here next frame and
  // every system of every group sees it once.
  group->DelHere<ScreenUpdateTag>();
  group->Add<ScreenSwitchSystem>(_screens.Get(), _uiRoot.Get());
  endFrame.DelHere<UIUpdate>();
  return group;
}

void UICoreSystemsProvider::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_uiRoot", _uiRoot.ObjectRef(), Engine::Optional);
  visitor.Field("_screens", _screens, Engine::Optional);
}

}  // namespace Modules::UICore

// The screen core's systems provider, a scene object of the game scene: the group "UICore"
// with the removal of ScreenUpdateTag at its head and then the ScreenSwitchSystem, and the
// end-of-frame removal of UIUpdate. Screens are made under `_uiRoot` from `_screens`.
#pragma once

#include <memory>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/TransformRef.h"
#include "framework/ecs/ISystemsProvider.h"
#include "framework/uicore/ScreensCollection.h"

namespace Modules::UICore {

class UICoreSystemsProvider : public Engine::CloneComponent<UICoreSystemsProvider>, public Ecs::ISystemsProvider {
 public:
  static constexpr const char* GroupName = "UICore";

  std::unique_ptr<Engine::Ecs::Systems> GetSystems(Engine::Ecs::World& world, Engine::Ecs::Systems& endFrame,
                                                   Engine::Ecs::Systems& mainSystems) override;

  void SetScreens(ScreensCollection* screens, Engine::Transform* uiRoot) {
    _screens = screens;
    _uiRoot = uiRoot;
  }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Render::TransformRef _uiRoot;
  Engine::Ref<ScreensCollection> _screens;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::UICoreSystemsProvider, "Modules.UICore.UICoreSystemsProvider");

// The screen core's system: handles every ShowScreenTag request of the frame in filter order.
// On the request's layer it shows the requested screen (creating it from the collection on its
// first request) and hides the one that was active; ID -100 only hides. Each handled request
// makes a UIUpdate and is destroyed. A request whose screen has no template is reported and
// consumed without creating anything.
#pragma once

#include "engine/ecs/ISystem.h"
#include "engine/ecs/Fwd.h"
#include "engine/render/TransformRef.h"
#include "framework/uicore/Components.h"

namespace Modules::UICore {

class ScreensCollection;

class ScreenSwitchSystem final : public Engine::Ecs::ISystem {
 public:
  // The screens are copied under `screensRoot` (or at the active scene's root when it is null).
  ScreenSwitchSystem(const ScreensCollection* screensCollection, Engine::Transform* screensRoot)
      : _screensCollection(screensCollection), _screensRoot(screensRoot) {}

  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Handle(const ShowScreenTag& request);
  void ApplyToCreatedScreens(const ShowScreenTag& request);
  void CreateScreen(const ShowScreenTag& request);

  Engine::Ecs::Filter* _filter = nullptr;
  Engine::Ecs::Filter* _screens = nullptr;
  Engine::Ecs::World* _world = nullptr;
  bool _screenFound = false;
  const ScreensCollection* _screensCollection;
  Engine::Render::TransformRef _screensRoot;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::ScreenSwitchSystem, "Modules.UICore.ScreenSwitchSystem");

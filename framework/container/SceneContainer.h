// The scene container of the game scene: its parent is the application container (when one
// exists at install time), and object containers default to it as their parent.
#pragma once

#include "engine/core/Handle.h"
#include "framework/container/MonoContainer.h"

namespace Modules::Container {

class SceneContainer : public Engine::CloneComponent<SceneContainer, MonoContainer> {
 public:
  // The container that installed last, or null when none exists (or it was destroyed).
  static SceneContainer* Instance() { return _instance.Get(); }

  void Install() override;

 protected:
  std::unique_ptr<IContainer> CreateContainer() override;

 private:
  static inline Engine::Ref<SceneContainer> _instance;
};

}  // namespace Modules::Container

LF_TYPE_NAME(Modules::Container::SceneContainer, "Modules.Container.SceneContainer");

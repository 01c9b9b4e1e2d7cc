// The application container of the start-up scene: the top of every chain, surviving scene
// loads, so the services it binds (wallets, vibration setting) outlive the game scene.
#pragma once

#include "engine/core/Handle.h"
#include "framework/container/MonoContainer.h"

namespace Modules::Container {

class AppContainer : public Engine::CloneComponent<AppContainer, MonoContainer> {
 public:
  // The container that installed last, or null when none exists (or it was destroyed).
  static AppContainer* Instance() { return _instance.Get(); }

  void Install() override;

 protected:
  std::unique_ptr<IContainer> CreateContainer() override;

 private:
  static inline Engine::Ref<AppContainer> _instance;
};

}  // namespace Modules::Container

LF_TYPE_NAME(Modules::Container::AppContainer, "Modules.Container.AppContainer");

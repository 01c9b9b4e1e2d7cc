// The application container's install: it becomes the instance and survives scene loads.
#include "framework/container/AppContainer.h"

#include "engine/core/GameObject.h"
#include "framework/container/Container.h"

namespace Modules::Container {

void AppContainer::Install() {
  _instance = this;
  if (Engine::GameObject* self = GetGameObject()) Engine::DontDestroyOnLoad(*self);
  MonoContainer::Install();
}

std::unique_ptr<IContainer> AppContainer::CreateContainer() {
  // Normally unset: the application container is the top of every chain.
  return std::make_unique<Container>(static_cast<IContainer*>(CustomTopContainer()));
}

}  // namespace Modules::Container

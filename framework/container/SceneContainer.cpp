// The scene container's install: it becomes the instance; its parent is the application
// container as it stands at install time.
#include "framework/container/SceneContainer.h"

#include "framework/container/AppContainer.h"
#include "framework/container/Container.h"

namespace Modules::Container {

void SceneContainer::Install() {
  _instance = this;
  MonoContainer::Install();
}

std::unique_ptr<IContainer> SceneContainer::CreateContainer() {
  IContainer* parent = UseCustomTopContainer() ? static_cast<IContainer*>(CustomTopContainer())
                                               : static_cast<IContainer*>(AppContainer::Instance());
  return std::make_unique<Container>(parent);
}

}  // namespace Modules::Container

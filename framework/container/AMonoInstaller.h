// Base of installers that are scripts on scene objects, listed on a scene object's container.
#pragma once

#include "engine/core/Object.h"
#include "framework/container/IInstaller.h"

namespace Modules::Container {

class AMonoInstaller : public Engine::Behaviour, public IInstaller {
 public:
  void Install(IContainer& container) override = 0;
};

}  // namespace Modules::Container

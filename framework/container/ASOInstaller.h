// Base of installers that are configuration assets, listed on a scene object's container.
#pragma once

#include "engine/core/Object.h"
#include "framework/container/IInstaller.h"

namespace Modules::Container {

class ASOInstaller : public Engine::Asset, public IInstaller {
 public:
  void Install(IContainer& container) override = 0;
};

}  // namespace Modules::Container

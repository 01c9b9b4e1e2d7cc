// Something that fills a container with bindings when the container installs.
#pragma once

namespace Modules::Container {

class IContainer;

class IInstaller {
 public:
  virtual ~IInstaller() = default;
  virtual void Install(IContainer& container) = 0;
};

}  // namespace Modules::Container

// An object that binds itself into a container (usually under its own type).
#pragma once

namespace Modules::Container {

class IContainer;

class IComponent {
 public:
  virtual ~IComponent() = default;
  virtual void Register(IContainer& container) = 0;
};

}  // namespace Modules::Container

// Called once by a container after it injected every bound object.
#pragma once

namespace Modules::Container {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Init() = 0;
};

}  // namespace Modules::Container

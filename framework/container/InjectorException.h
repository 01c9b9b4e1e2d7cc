// Thrown when a lookup reaches the top of a container chain without finding the type. The
// message is the type's full dotted name followed by " is not at container".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Modules::Container {

class InjectorException : public std::runtime_error {
 public:
  explicit InjectorException(std::string_view typeName)
      : std::runtime_error(std::string(typeName) + " is not at container") {}
};

}  // namespace Modules::Container

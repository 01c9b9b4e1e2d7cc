// Demangling for type names that were not given a registered full name.
#include "framework/container/TypeKey.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Modules::Container {

std::string DottedTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
  for (std::size_t pos = name.find("::"); pos != std::string::npos; pos = name.find("::", pos)) {
    name.replace(pos, 2, ".");
    pos += 1;
  }
  return name;
}

}  // namespace Modules::Container

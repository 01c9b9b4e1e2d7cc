// The key a container binds an object under: the C++ type, plus its full dotted name for
// messages. Types named with LF_TYPE_NAME report that name; others (engine classes) report
// their demangled C++ name with "::" turned into ".".
#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/TypeName.h"

namespace Modules::Container {

// "Engine.GameObject" for Engine::GameObject.
std::string DottedTypeName(const std::type_info& type);

template <class T>
std::string_view FullTypeName() {
  if constexpr (Engine::NamedType<T>) {
    return Engine::TypeName<T>();
  } else {
    static const std::string name = DottedTypeName(typeid(T));
    return name;
  }
}

struct TypeKey {
  std::type_index Index;
  std::string_view Name;

  template <class T>
  static TypeKey Of() {
    return TypeKey{std::type_index(typeid(T)), FullTypeName<T>()};
  }
};

}  // namespace Modules::Container

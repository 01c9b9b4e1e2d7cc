// Registered full type names. C++ has no reflection, so every type that is named at run time
// (by content, by the container's error message, by injection) declares its dotted full name
// once, next to the type, with LF_TYPE_NAME.
#pragma once

#include <string_view>

namespace Engine {

template <class T>
struct TypeNameOf;  // specialised by LF_TYPE_NAME; a missing name is a compile error

template <class T>
constexpr std::string_view TypeName() {
  return TypeNameOf<T>::Value;
}

template <class T>
concept NamedType = requires { TypeNameOf<T>::Value; };

}  // namespace Engine

// Use at namespace scope (outside any namespace): LF_TYPE_NAME(Modules::Currency::WalletsFacade,
// "Modules.Currency.WalletsFacade").
#define LF_TYPE_NAME(Type, Name)                                   \
  template <>                                                      \
  struct Engine::TypeNameOf<Type> {                                \
    static constexpr std::string_view Value = Name;                \
  }

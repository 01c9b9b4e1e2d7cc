// The types that content may name. C++ cannot make an object from a type name, so every
// component and asset type that appears in content is registered once by its LF_TYPE_NAME,
// usually by the module that defines it, before the loader runs.
//
//   Engine::Content::Registry::RegisterComponent<Modules::QX::Hero::HeroView>();
//   Engine::Content::Registry::RegisterAsset<Modules::QX::Data::GameConfig>();
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Engine::Content {

template <class T>
concept ContentComponent = std::derived_from<T, Component> && std::default_initializable<T> && NamedType<T>;
template <class T>
concept ContentAsset = std::derived_from<T, Asset> && std::default_initializable<T> && NamedType<T>;

class Registry {
 public:
  // Registering the same type again is harmless; another type under a taken name throws
  // std::logic_error (two types would otherwise fight over the same content).
  template <ContentComponent T>
  static void RegisterComponent() {
    AddComponent(TypeName<T>(), typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
  }
  template <ContentAsset T>
  static void RegisterAsset() {
    AddAsset(TypeName<T>(), typeid(T), [] { return std::unique_ptr<Asset>(std::make_unique<T>()); });
  }

  // A new default-constructed object of the named type, or nullptr when the name is unknown.
  static std::unique_ptr<Component> CreateComponent(std::string_view typeName);
  static std::unique_ptr<Asset> CreateAsset(std::string_view typeName);
  static bool HasComponent(std::string_view typeName);
  static bool HasAsset(std::string_view typeName);
  // Every registered asset type name, sorted (for tools that try each type).
  static std::vector<std::string> AssetTypeNames();

  // The registered name of an object's dynamic type; for unregistered types its GetTypeName(),
  // else the compiler's (demangled) name. Used to say what a reference actually points at.
  static std::string DisplayName(const Object& object);
  // The same for a type given by its compiler name (std::type_info::name(), as RefTarget has it).
  static std::string DisplayTypeName(std::string_view mangledName);

 private:
  using ComponentFactory = std::function<std::unique_ptr<Component>()>;
  using AssetFactory = std::function<std::unique_ptr<Asset>()>;
  static void AddComponent(std::string_view name, std::type_index type, ComponentFactory factory);
  static void AddAsset(std::string_view name, std::type_index type, AssetFactory factory);
};

// The compiler's name of a type made readable ("Engine::GameObject" rather than "N6Engine10GameObjectE").
std::string Demangle(const char* mangled);

}  // namespace Engine::Content

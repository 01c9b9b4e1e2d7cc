// Storage of the type registry: one table per kind, keyed by full type name, plus a reverse
// table from the C++ type to its name for error messages.
#include "engine/content/Registry.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

namespace Engine::Content {

namespace {

// Turns type names found in content into new objects, and C++ types back into names for messages.
// Registration goes through Add, which stores a type identity and a factory under the name and
// fills the reverse map as well; creation looks the name up and runs the stored factory, giving
// null when there is none. Components and assets have separate tables, so a name taken in one is
// still free in the other, but both kinds share the one reverse map.
template <class Factory>
struct Entry {
  std::type_index Type;
  Factory Make;
};

template <class Factory>
using Table = std::map<std::string, Entry<Factory>, std::less<>>;

// Function-local statics: registration may run from other translation units' static
// initialisers, before this file's globals would exist.
std::map<std::type_index, std::string>& NamesByType() {
  static std::map<std::type_index, std::string> names;
  return names;
}

template <class Factory>
void Add(Table<Factory>& table, const char* kind, std::string_view name, std::type_index type,
         Factory factory) {
  const auto found = table.find(name);
  if (found != table.end()) {
    // The same type again keeps the first factory and changes nothing, so modules may repeat a
    // registration.
    if (found->second.Type == type) return;
    throw std::logic_error(fmt::format("{} type name \"{}\" is registered for two types: {} and {}", kind,
                                       name, Demangle(found->second.Type.name()), Demangle(type.name())));
  }
  table.emplace(std::string{name}, Entry<Factory>{type, std::move(factory)});
  // Should one type arrive under two names, both names create it, but messages use the later one.
  NamesByType().insert_or_assign(type, std::string{name});
}

// The return type is whatever the factory returns, here a unique_ptr, which is why nullptr can
// stand for an unknown name.
template <class Factory>
auto Create(const Table<Factory>& table, std::string_view name) -> decltype(std::declval<Factory>()()) {
  const auto found = table.find(name);
  if (found == table.end()) return nullptr;
  return found->second.Make();
}

using ComponentTable = Table<std::function<std::unique_ptr<Component>()>>;
using AssetTable = Table<std::function<std::unique_ptr<Asset>()>>;

ComponentTable& Components() {
  static ComponentTable table;
  return table;
}

AssetTable& Assets() {
  static AssetTable table;
  return table;
}

}  // namespace

void Registry::AddComponent(std::string_view name, std::type_index type, ComponentFactory factory) {
  Add(Components(), "component", name, type, std::move(factory));
}

void Registry::AddAsset(std::string_view name, std::type_index type, AssetFactory factory) {
  Add(Assets(), "asset", name, type, std::move(factory));
}

std::unique_ptr<Component> Registry::CreateComponent(std::string_view typeName) {
  return Create(Components(), typeName);
}

std::unique_ptr<Asset> Registry::CreateAsset(std::string_view typeName) { return Create(Assets(), typeName); }

bool Registry::HasComponent(std::string_view typeName) { return Components().contains(typeName); }

bool Registry::HasAsset(std::string_view typeName) { return Assets().contains(typeName); }

std::vector<std::string> Registry::AssetTypeNames() {
  std::vector<std::string> names;
  // The map iterates in key order, so the names come out sorted without a further step.
  for (const auto& entry : Assets()) names.push_back(entry.first);
  return names;
}

std::string Registry::DisplayName(const Object& object) {
  const auto found = NamesByType().find(std::type_index(typeid(object)));
  if (found != NamesByType().end()) return found->second;
  if (const std::string_view own = object.GetTypeName(); !own.empty()) return std::string{own};
  return Demangle(typeid(object).name());
}

std::string Registry::DisplayTypeName(std::string_view mangledName) {
  // The map is keyed by type_index, which can't be built from a name, so this walks all entries
  // and compares the text.
  for (const auto& [type, name] : NamesByType()) {
    if (std::string_view{type.name()} == mangledName) return name;
  }
  // A string_view need not end in a null character, which Demangle's C string must, hence the
  // temporary string.
  return Demangle(std::string{mangledName}.c_str());
}

std::string Demangle(const char* mangled) {
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // A name that can't be demangled is returned as it came, so messages still have something to
  // show.
  if (status != 0 || readable == nullptr) return mangled;
  std::string result{readable};
  std::free(readable);  // NOLINT: the ABI hands out malloc'd memory
  return result;
}

}  // namespace Engine::Content

// The template store: detached trees by key, owned here until replaced or cleared.
#include "engine/core/Templates.h"

#include <map>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace Engine::Templates {
namespace {

using Store = std::map<std::string, std::unique_ptr<GameObject>, std::less<>>;

Store& Get() {
  static Store store;
  return store;
}

}  // namespace

GameObject& Register(std::string key, std::unique_ptr<GameObject> root) {
  if (root == nullptr) throw std::invalid_argument("Templates::Register: no root object for '" + key + "'");
  std::unique_ptr<GameObject>& slot = Get()[std::move(key)];
  slot = std::move(root);
  return *slot;
}

GameObject* Find(std::string_view key) {
  Store& store = Get();
  auto it = store.find(key);
  return it != store.end() ? it->second.get() : nullptr;
}

void Clear() { Get().clear(); }

}  // namespace Engine::Templates

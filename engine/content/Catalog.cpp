// Lookup tables of one load. Keys are paths relative to the content root without ".json".
#include "engine/content/Catalog.h"

#include "engine/core/Templates.h"

namespace Engine::Content {

// Holds the assets and templates of one load by path. FindTemplate looks among the load's own
// templates before the shared store, so a key being loaded hides a published one until
// PublishTemplates moves the roots over.
Asset& Catalog::AddAsset(std::string path, std::unique_ptr<Asset> asset) {
  Asset& added = *asset;
  _assets.insert_or_assign(std::move(path), std::move(asset));
  _assetOrder.push_back(&added);
  return added;
}

Asset* Catalog::FindAsset(std::string_view path) const {
  const auto found = _assets.find(path);
  return found == _assets.end() ? nullptr : found->second.get();
}

GameObject& Catalog::AddTemplate(std::string key, std::unique_ptr<GameObject> root) {
  // Taken before the move, which leaves the pointer null.
  GameObject& added = *root;
  _templates.insert_or_assign(std::move(key), std::move(root));
  return added;
}

GameObject* Catalog::FindTemplate(std::string_view key) const {
  const auto found = _templates.find(key);
  if (found != _templates.end()) return found->second.get();
  return Templates::Find(key);
}

void Catalog::PublishTemplates() {
  for (auto& [key, root] : _templates) Templates::Register(key, std::move(root));
  // The moves left null roots under their keys; kept, they would make FindTemplate return null
  // instead of asking the store.
  _templates.clear();
}

}  // namespace Engine::Content

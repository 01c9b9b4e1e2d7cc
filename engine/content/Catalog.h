// What one load made, by path: the assets (owned here for as long as any scene builder may
// still read content) and the templates that are read but not yet handed to Engine::Templates.
// References in content resolve against it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::Content {

class Catalog {
 public:
  Catalog() = default;
  Catalog(const Catalog&) = delete;
  Catalog& operator=(const Catalog&) = delete;

  Asset& AddAsset(std::string path, std::unique_ptr<Asset> asset);
  Asset* FindAsset(std::string_view path) const;
  // Assets in the order they were added (file order), for the after-load step.
  const std::vector<Asset*>& GetAssetsInOrder() const { return _assetOrder; }

  GameObject& AddTemplate(std::string key, std::unique_ptr<GameObject> root);
  // Templates of this load first, then those already in Engine::Templates.
  GameObject* FindTemplate(std::string_view key) const;
  // Hands every template of this load to Engine::Templates under its key.
  void PublishTemplates();

 private:
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> _assets;
  std::vector<Asset*> _assetOrder;
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> _templates;
};

}  // namespace Engine::Content

// Loads the editor-made content under a content root (the app's --content DIR): configuration
// assets, templates (into Engine::Templates) and scenes (as builders registered with the scene
// manager). Content is checked completely at start, scenes included, so that broken content
// stops the game at once with one ContentError instead of failing later in play.
// The file formats are described in engine/content/README.md.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/Catalog.h"
#include "engine/content/ContentError.h"
#include "engine/content/Registry.h"

namespace Engine::Content {

class Loader {
 public:
  explicit Loader(std::filesystem::path root);
  ~Loader();
  Loader(const Loader&) = delete;
  Loader& operator=(const Loader&) = delete;

  // Reads every *.json file under the root: assets, then templates, then scenes (built once on
  // trial, then registered). All or nothing: on a ContentError no template or scene has been
  // registered. On success this loader serves Assets().
  void LoadAll();

  // An asset by its path: the file's path under the root without ".json" ("config/game").
  Asset* FindAsset(std::string_view path) const;
  // The asset at `path` as a T; a missing or differently typed asset is a ContentError.
  template <class T>
  T& GetAsset(std::string_view path) const;

  const std::filesystem::path& GetRoot() const { return _root; }

 private:
  [[noreturn]] void FailAsset(std::string_view path, const Asset* found, std::string expectedType) const;

  std::filesystem::path _root;
  std::shared_ptr<Catalog> _catalog;  // shared with registered scene builders
};

// The loader of the running game (the last one whose LoadAll succeeded and that still lives).
// Throws std::logic_error when there is none.
Loader& Assets();

template <class T>
T& Loader::GetAsset(std::string_view path) const {
  Asset* found = FindAsset(path);
  if (T* typed = dynamic_cast<T*>(found)) return *typed;
  if constexpr (NamedType<T>) {
    FailAsset(path, found, std::string{TypeName<T>()});
  } else {
    FailAsset(path, found, Demangle(typeid(T).name()));
  }
}

}  // namespace Engine::Content

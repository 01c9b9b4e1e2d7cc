// The objects of one file's trees by path ("Root/Child/Grandchild"), so that references
// inside a template or a scene can name any object of it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace Engine::Content {

class ObjectIndex {
 public:
  // The first object at a path wins, as a path lookup in the tree would find it first.
  void Add(std::string path, GameObject& object) { _objects.emplace(std::move(path), &object); }
  GameObject* Find(std::string_view path) const {
    const auto found = _objects.find(path);
    return found == _objects.end() ? nullptr : found->second;
  }

 private:
  std::map<std::string, GameObject*, std::less<>> _objects;
};

}  // namespace Engine::Content

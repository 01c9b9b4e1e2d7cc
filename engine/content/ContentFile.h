// Finding and parsing the files under a content root. Only *.json files are content; other
// files (sound clips, notes) are left to whoever names them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/JsonPointer.h"

namespace Engine::Content {

struct ContentFile {
  std::string Display;  // the file as messages name it: root/relative path
  std::string Key;      // relative path without ".json", with '/' separators: "templates/hero"
  std::string Stem;     // the file name without ".json": "hero"
  Json Data;
};

// Every content file under `root`, parsed, in path order (so loads are repeatable). A missing
// root, an unreadable file or invalid JSON is a ContentError.
std::vector<ContentFile> ReadContentFiles(const std::filesystem::path& root);

}  // namespace Engine::Content

// Walks the content root and parses each file with nlohmann::json.
#include "engine/content/ContentFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/content/ContentError.h"

namespace Engine::Content {

namespace {

namespace fs = std::filesystem;

// If the marker text is missing, the library's whole message is kept, so no detail is lost.
std::string ParseFailure(const Json::parse_error& error) {
  // The library's text already names line and column; drop its "[json.exception...]" prefix.
  std::string text = error.what();
  if (const auto at = text.find("parse error"); at != std::string::npos) text = text.substr(at);
  return "valid JSON (" + text + ")";
}

// With root "content", the file content/templates/hero.json gets Display
// "content/templates/hero.json", Key "templates/hero" and Stem "hero". Only the last extension is
// dropped, so a.b.json has the stem "a.b".
ContentFile ReadOne(const fs::path& root, const fs::path& file) {
  ContentFile content;
  content.Display = file.generic_string();
  fs::path relative = file.lexically_relative(root);
  relative.replace_extension();
  content.Key = relative.generic_string();
  content.Stem = file.stem().string();

  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(content.Display, "", "a readable file");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    content.Data = Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw ContentError(content.Display, "", ParseFailure(error));
  }
  return content;
}

}  // namespace

std::vector<ContentFile> ReadContentFiles(const fs::path& root) {
  // The error_code overload returns false for a missing root instead of throwing a
  // filesystem_error, so the fault comes out as a ContentError.
  std::error_code error;
  if (!fs::is_directory(root, error)) throw ContentError(root.generic_string(), "", "a content directory");
  std::vector<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path());
  }
  // Directory iteration has no specified order. Sorting fixes the order in which the loader adds
  // assets, and so the order of their OnAfterLoad calls and which of two clashing scenes is
  // reported.
  std::sort(paths.begin(), paths.end());
  std::vector<ContentFile> files;
  files.reserve(paths.size());
  for (const auto& path : paths) files.push_back(ReadOne(root, path));
  return files;
}

}  // namespace Engine::Content

// Formats the message of a content error once, so every reader reports faults the same way.
#include "engine/content/ContentError.h"

#include <fmt/format.h>

namespace Engine::Content {

namespace {

std::string Describe(const std::string& file, const std::string& path, const std::string& expected) {
  if (path.empty()) return fmt::format("{}: expected {}", file, expected);
  return fmt::format("{}: at {}: expected {}", file, path, expected);
}

}  // namespace

ContentError::ContentError(std::string file, std::string path, std::string expected)
    : std::runtime_error(Describe(file, path, expected)),
      _file(std::move(file)),
      _path(std::move(path)),
      _expected(std::move(expected)) {}

}  // namespace Engine::Content

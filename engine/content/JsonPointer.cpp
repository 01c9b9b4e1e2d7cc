// JSON pointers and value descriptions for content error messages.
#include "engine/content/JsonPointer.h"

#include <fmt/format.h>

namespace Engine::Content {

namespace {

// Content authors need to recognise the value, not read all of it.
constexpr std::size_t MaxShownLength = 40;

// The limit counts bytes before the dots are added, so a cut text is 43 long. For a string value
// it includes the opening quote.
std::string Shorten(std::string text) {
  if (text.size() > MaxShownLength) text = text.substr(0, MaxShownLength) + "...";
  return text;
}

}  // namespace

std::string ChildPointer(std::string_view parent, std::string_view key) {
  std::string result{parent};
  result += '/';
  // One pass over the original key keeps the two escapes apart: "a/b~c" becomes "a~1b~0c", and the
  // '~' that an escape adds is not escaped again.
  for (const char c : key) {
    if (c == '~') {
      result += "~0";
    } else if (c == '/') {
      result += "~1";
    } else {
      result += c;
    }
  }
  return result;
}

// Digits need no escaping, so the index is appended directly: "/objects" and 2 give "/objects/2".
std::string ChildPointer(std::string_view parent, std::size_t index) {
  return fmt::format("{}/{}", parent, index);
}

std::string DescribeJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return fmt::format("the boolean {}", value.get<bool>());
    case Json::value_t::string:
      // Dumping the value keeps its quotes and escapes line breaks, so the message stays on one
      // line.
      return fmt::format("the string {}", Shorten(value.dump()));
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return fmt::format("the number {}", value.dump());
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return fmt::format("an array of {}", value.size());
    default:
      return "an unsupported value";
  }
}

}  // namespace Engine::Content

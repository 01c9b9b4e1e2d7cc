// Small helpers shared by the content readers: JSON pointers (RFC 6901) that name where in a
// file a fault is, and a short description of a JSON value for "got ..." in messages.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine::Content {

using Json = nlohmann::json;

// "/components" + "fields" -> "/components/fields"; '~' and '/' in keys are escaped.
std::string ChildPointer(std::string_view parent, std::string_view key);
std::string ChildPointer(std::string_view parent, std::size_t index);

// "a string \"fast\"", "the number 3", "an object", ... (long values are shortened).
std::string DescribeJson(const Json& value);

}  // namespace Engine::Content

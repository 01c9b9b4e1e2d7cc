// The standard Base64 text of a byte sequence (RFC 4648 alphabet, '=' padding to a multiple of
// four characters), as the preferences store keeps its arrays. Decoding is strict: a wrong
// length, a character outside the alphabet or padding anywhere but at the end is no Base64.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Modules::PlayerLevel::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
// nullopt for text that is not valid Base64.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace Modules::PlayerLevel::Base64

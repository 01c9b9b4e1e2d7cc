// Int arrays in the preferences store, which only knows ints, floats and strings. An array is
// kept as the Base64 text of one type byte (1 for ints; the codes 0 and 2 to 7 are reserved
// for other element types) followed by each element as 4 bytes, least significant first, so
// {1, 2} is "AQEAAAACAAAA" and an empty array "AQ==" on every device.
//
// A damaged or mistyped entry is survived: the error is logged and the array reads as empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Modules::PlayerLevel::StoredArrays {

inline constexpr std::uint8_t IntArrayType = 1;

// Stores the text under `key`; does not flush the store (callers do).
void SetIntArray(std::string_view key, const std::vector<int>& values);
// A missing key reads as an empty array.
std::vector<int> GetIntArray(std::string_view key);
// A missing key reads as `defaultSize` entries of `defaultValue`.
std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);

}  // namespace Modules::PlayerLevel::StoredArrays

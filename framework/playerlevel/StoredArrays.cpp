// The stored int-array format. Bytes are put together by shifts, never by copying memory, so
// the text does not depend on the device's byte order.
#include "framework/playerlevel/StoredArrays.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/Base64.h"

namespace Modules::PlayerLevel::StoredArrays {
namespace {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

constexpr std::size_t ElementSize = 4;

void LogCorrupt(std::string_view key) { Engine::Log::Error("Corrupt preference file for " + std::string(key)); }

std::string EncodeIntArray(const std::vector<int>& values) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(1 + ElementSize * values.size());
  bytes.push_back(IntArrayType);
  for (const int value : values) {
    const auto bits = static_cast<std::uint32_t>(value);  // two's complement by definition
    for (std::size_t shift = 0; shift < 32; shift += 8) {
      bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
  }
  return Base64::Encode(bytes);
}

std::vector<int> DecodeIntArray(std::string_view key, std::string_view text) {
  const auto bytes = Base64::Decode(text);
  // No type byte at all is as corrupt as a partial element.
  if (!bytes || bytes->empty() || (bytes->size() - 1) % ElementSize != 0) {
    LogCorrupt(key);
    return {};
  }
  if ((*bytes)[0] != IntArrayType) {
    Engine::Log::Error(std::string(key) + " is not a " + "Int32" + " array");
    return {};
  }
  std::vector<int> values((bytes->size() - 1) / ElementSize);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < ElementSize; ++b) {
      bits |= std::uint32_t{(*bytes)[1 + i * ElementSize + b]} << (8 * b);
    }
    values[i] = static_cast<int>(bits);
  }
  return values;
}

}  // namespace

void SetIntArray(std::string_view key, const std::vector<int>& values) {
  PlayerPrefs::SetString(key, EncodeIntArray(values));
}

std::vector<int> GetIntArray(std::string_view key) {
  if (!PlayerPrefs::HasKey(key)) return {};
  // An entry stored as an int or float reads as "" here, which is corrupt like any bad text.
  return DecodeIntArray(key, PlayerPrefs::GetString(key));
}

std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
  if (!PlayerPrefs::HasKey(key)) {
    return std::vector<int>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue);
  }
  return GetIntArray(key);
}

}  // namespace Modules::PlayerLevel::StoredArrays

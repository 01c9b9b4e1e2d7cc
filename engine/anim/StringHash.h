// The hash that addresses animator parameters and states by name. Game code hashes its
// parameter names once (Animator::StringToHash) and passes the ints every frame, so the hash is
// computed at compile time where it can be. It is the CRC-32 (IEEE) of the name's bytes, the
// hash the classic engine uses, so content-side tools agree with it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine::Anim {

namespace Detail {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

inline constexpr std::array<std::uint32_t, 256> CrcTable = MakeCrcTable();

}  // namespace Detail

constexpr int HashName(std::string_view name) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : name) crc = Detail::CrcTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
  return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

}  // namespace Engine::Anim

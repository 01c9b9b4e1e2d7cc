// Base64 both ways, four characters to three bytes.
#include "framework/playerlevel/Base64.h"

#include <array>

namespace Modules::PlayerLevel::Base64 {
namespace {

// Packs bytes into 24-bit groups read as four 6-bit values, and back. Encode looks the values up
// in the alphabet; Decode uses the reverse table built from it at compile time, so the two cannot
// drift apart.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Real values end at 63, so 0xFF cannot be mistaken for one.
constexpr std::uint8_t NotInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(NotInAlphabet);
  for (std::size_t i = 0; i < Alphabet.size(); ++i) {
    table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return table;
}
constexpr std::array<std::uint8_t, 256> DecodeTable = MakeDecodeTable();

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    std::uint32_t group = std::uint32_t{bytes[i]} << 16;
    if (left > 1) group |= std::uint32_t{bytes[i + 1]} << 8;
    if (left > 2) group |= bytes[i + 2];
    text += Alphabet[(group >> 18) & 0x3F];
    text += Alphabet[(group >> 12) & 0x3F];
    // The single byte 0x4D gives the values 19 and 16, then two pads: TQ==.
    text += left > 1 ? Alphabet[(group >> 6) & 0x3F] : '=';
    text += left > 2 ? Alphabet[group & 0x3F] : '=';
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;

  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  // Characters from here on are padding and count as zero bits below.
  const std::size_t dataChars = text.size() - padding;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      std::uint8_t sextet = 0;
      if (i + j < dataChars) {
        sextet = DecodeTable[static_cast<unsigned char>(text[i + j])];
        if (sextet == NotInAlphabet) return std::nullopt;  // '=' inside the text lands here too
      }
      group = (group << 6) | sextet;
    }
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    bytes.push_back(static_cast<std::uint8_t>(group));
  }
  // TQ== decodes to 4D 00 00 and loses two bytes. Padding is found only in text of at least four
  // characters, so the size cannot go below zero.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace Modules::PlayerLevel::Base64

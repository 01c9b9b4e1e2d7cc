// Rich-text tags and UTF-8.
#include "engine/render/RichText.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace Engine::Render {

namespace {

// Parses label mark-up and decodes UTF-8, keeping no state between calls. ReadTag looks at a
// single '<' and either reports a whole tag with its length or returns 0, which leaves the caller
// to read the '<' as a character through NextCodePoint. Colour values go on to ParseColor, where
// hex and named forms both end as a packed 0xRRGGBBAA number that FromRgba turns into floats.
struct NamedColor {
  std::string_view Name;
  std::uint32_t Rgba;
};

constexpr std::array<NamedColor, 22> NamedColors{{
    {"aqua", 0x00ffffff},     {"black", 0x000000ff},   {"blue", 0x0000ffff},     {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},     {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
    {"grey", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},   {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff},   {"navy", 0x000080ff},    {"olive", 0x808000ff},    {"orange", 0xffa500ff},
    {"purple", 0x800080ff},   {"red", 0xff0000ff},     {"silver", 0xc0c0c0ff},   {"teal", 0x008080ff},
    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
}};

// Red sits in the top byte and alpha in the lowest: orange, 0xffa500ff, gives about (1, 0.65, 0,
// 1).
glm::vec4 FromRgba(std::uint32_t rgba) {
  return glm::vec4{static_cast<float>((rgba >> 24) & 0xff), static_cast<float>((rgba >> 16) & 0xff),
                   static_cast<float>((rgba >> 8) & 0xff), static_cast<float>(rgba & 0xff)} /
         255.0f;
}

std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The end check refuses trailing characters, so "12g4" fails although its first two digits parse.
// Empty text and values past 32 bits fail too.
bool ParseHex(std::string_view digits, std::uint32_t& out) {
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out, 16);
  return error == std::errc{} && end == digits.data() + digits.size();
}

bool ParseNumber(std::string_view text, float& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

bool ParseColor(std::string_view value, glm::vec4& color) {
  value = Unquoted(value);
  if (!value.empty() && value.front() == '#') {
    const std::string_view digits = value.substr(1);
    std::uint32_t rgba = 0;
    if (!ParseHex(digits, rgba)) return false;
    // The digit count has to pick the form, as "00f" and "00000f" parse to the same number.
    if (digits.size() == 3) {
      // #RGB: each digit stands for a doubled pair.
      const std::uint32_t r = (rgba >> 8) & 0xf, g = (rgba >> 4) & 0xf, b = rgba & 0xf;
      // 0xf * 0x11 is 0xff, so "#f80" becomes 0xff8800ff, opaque like the six-digit form.
      rgba = (r * 0x11u) << 24 | (g * 0x11u) << 16 | (b * 0x11u) << 8 | 0xffu;
    } else if (digits.size() == 6) {
      rgba = rgba << 8 | 0xffu;
    } else if (digits.size() != 8) {
      return false;
    }
    color = FromRgba(rgba);
    return true;
  }
  for (const NamedColor& named : NamedColors) {
    if (named.Name == value) {
      color = FromRgba(named.Rgba);
      return true;
    }
  }
  return false;
}

// The first '>' after `at` ends the tag, whatever lies between. A stray '<' may therefore reach as
// far as a later tag's '>', but its body then matches nothing and the later tag is still read by
// its own call. Names are case-sensitive.
std::size_t ReadTag(std::string_view text, std::size_t at, MarkupTag& tag) {
  if (at >= text.size() || text[at] != '<') return 0;
  const std::size_t close = text.find('>', at + 1);
  if (close == std::string_view::npos) return 0;
  const std::string_view body = text.substr(at + 1, close - at - 1);
  const std::size_t length = close - at + 1;
  if (body == "b" || body == "/b" || body == "i" || body == "/i") {
    tag.Type = MarkupTag::Kind::Style;
    return length;
  }
  if (body == "/color") {
    tag.Type = MarkupTag::Kind::EndColor;
    return length;
  }
  if (body == "/size") {
    tag.Type = MarkupTag::Kind::EndSize;
    return length;
  }
  if (body.starts_with("color=")) {
    if (!ParseColor(body.substr(6), tag.Color)) return 0;
    tag.Type = MarkupTag::Kind::Color;
    return length;
  }
  if (body.starts_with("size=")) {
    std::string_view value = Unquoted(body.substr(5));
    // "50%" gives Size 50 with SizeIsPercent set; the caller decides what it is a percentage of.
    tag.SizeIsPercent = !value.empty() && value.back() == '%';
    if (tag.SizeIsPercent) value.remove_suffix(1);
    if (!ParseNumber(value, tag.Size) || tag.Size <= 0.0f) return 0;
    tag.Type = MarkupTag::Kind::Size;
    return length;
  }
  return 0;
}

// Needs at < text.size(), as the lead byte is read unchecked. That byte gives the length and the
// top bits, and each further byte adds six: C3 A9 gives 3 << 6 | 0x29, which is U+00E9.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 1;
  char32_t code = lead;
  if (lead >= 0xf0 && lead < 0xf8) {
    length = 4;
    code = lead & 0x07u;
  } else if (lead >= 0xe0) {
    length = lead < 0xf0 ? 3 : 0;
    code = lead & 0x0fu;
  } else if (lead >= 0xc0) {
    length = 2;
    code = lead & 0x1fu;
  } else if (lead >= 0x80) {
    length = 0;  // a continuation byte out of place
  }
  if (length == 0 || at + length > text.size()) {
    ++at;
    return U'\uFFFD';
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0u) != 0x80u) {
      // Only the lead byte is skipped, so C3 41 gives U+FFFD and then 'A' instead of losing the
      // letter.
      ++at;
      return U'\uFFFD';
    }
    code = code << 6 | (byte(at + i) & 0x3fu);
  }
  at += length;
  return code;
}

}  // namespace Engine::Render

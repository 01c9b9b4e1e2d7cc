// The labels' rich-text mark-up: <color=NAME|#RRGGBB|#RRGGBBAA>…</color>, <size=N|N%>…</size>,
// and <b>, <i> (read, drawn plain). Anything else between angle brackets is ordinary text.
// Also UTF-8 decoding, since labels carry the game's texts as UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

#include <glm/vec4.hpp>

namespace Engine::Render {

struct MarkupTag {
  enum class Kind { Color, EndColor, Size, EndSize, Style };
  Kind Type = Kind::Style;
  glm::vec4 Color{1.0f};
  float Size = 0.0f;
  bool SizeIsPercent = false;
};

// Reads the tag that starts at text[at] (a '<'). Returns its length including the brackets, or
// 0 when it is no tag of ours (the '<' is then text).
std::size_t ReadTag(std::string_view text, std::size_t at, MarkupTag& tag);

// A colour by name (the usual rich-text names: red, white, yellow, ...) or as #RGB, #RRGGBB or
// #RRGGBBAA; quotes around it are allowed.
bool ParseColor(std::string_view value, glm::vec4& color);

// The code point at text[at], moving `at` past it; a malformed sequence gives U+FFFD and moves
// one byte on.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

}  // namespace Engine::Render

// Lays a label's text out in its rect: mark-up read (RichText.h), words wrapped at the rect's
// width (a word longer than a line runs over), lines stacked from the font's line height, and
// the block aligned as the label says. Text taller than its rect runs over too, as a label that
// does not fit should still be readable. The glyph quads come out in screen pixels; no GL.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace Engine::Render {

struct TextSettings {
  UI::Rect Rect;
  float FontSize = 36.0f;  // pixels per em
  UI::TextAlignment Alignment = UI::TextAlignment::TopLeft;
  glm::vec4 Color{1.0f};  // of text outside any <color> tag
};

struct PlacedGlyph {
  glm::vec2 Min{0.0f};
  glm::vec2 Max{0.0f};
  glm::vec2 UvMin{0.0f};  // at Min
  glm::vec2 UvMax{0.0f};  // at Max
  glm::vec4 Color{1.0f};
};

class TextLayout {
 public:
  // The glyphs of `text`, valid until the next call. Buffers are kept between calls, so laying
  // out the same labels frame after frame does not allocate.
  const std::vector<PlacedGlyph>& Layout(Font& font, std::string_view text, const TextSettings& settings);
  // How many lines the last layout made.
  std::size_t LineCount() const { return _lines.size(); }

 private:
  struct StyledChar {
    char32_t Code = 0;
    const Glyph* Shape = nullptr;
    glm::vec4 Color{1.0f};
    float Size = 0.0f;
  };
  struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0;  // one past the last character drawn on the line
    float Width = 0.0f;
    float Size = 0.0f;  // the largest font size on it
  };

  void Decode(Font& font, std::string_view text, const TextSettings& settings);
  void BreakLines(Font& font, float maxWidth, float baseSize);
  float Advance(Font& font, std::size_t index, std::size_t lineBegin) const;
  void AddLine(Font& font, std::size_t begin, std::size_t end, float baseSize);
  void Place(Font& font, const TextSettings& settings);

  std::vector<StyledChar> _chars;
  std::vector<Line> _lines;
  std::vector<PlacedGlyph> _glyphs;
};

}  // namespace Engine::Render

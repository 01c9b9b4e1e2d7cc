// Text layout: decoding with mark-up, greedy word wrap, alignment.
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <array>

#include "engine/render/RichText.h"

namespace Engine::Render {

namespace {

// Nested colour and size tags deeper than this keep the innermost ones they can.
constexpr std::size_t MaxNesting = 8;

// A push onto a full stack is dropped and a pop of an empty one does nothing, so unbalanced tags
// cannot move Count outside 0 to MaxNesting.
template <class T>
struct TagStack {
  std::array<T, MaxNesting> Values{};
  std::size_t Count = 0;
  void Push(T value) {
    if (Count < MaxNesting) Values[Count++] = value;
  }
  void Pop() {
    if (Count > 0) --Count;
  }
  T Top(T fallback) const { return Count > 0 ? Values[Count - 1] : fallback; }
};

bool IsBlank(char32_t code) { return code == U' ' || code == U'\t'; }

}  // namespace

// The passes depend on each other in this order: Decode fills _chars, BreakLines cuts them into
// _lines, Place turns both into _glyphs. With no loaded font or no positive size, all three stay
// empty and LineCount is 0.
const std::vector<PlacedGlyph>& TextLayout::Layout(Font& font, std::string_view text, const TextSettings& settings) {
  _chars.clear();
  _lines.clear();
  _glyphs.clear();
  if (!font.IsLoaded() || settings.FontSize <= 0.0f) return _glyphs;
  Decode(font, text, settings);
  BreakLines(font, settings.Rect.Width(), settings.FontSize);
  Place(font, settings);
  return _glyphs;
}

void TextLayout::Decode(Font& font, std::string_view text, const TextSettings& settings) {
  TagStack<glm::vec4> colors;
  TagStack<float> sizes;
  std::size_t at = 0;
  while (at < text.size()) {
    // Fresh for each position, since a refused size tag may already have written Size or
    // SizeIsPercent.
    MarkupTag tag;
    if (const std::size_t length = ReadTag(text, at, tag); length > 0) {
      switch (tag.Type) {
        case MarkupTag::Kind::Color: colors.Push(tag.Color); break;
        case MarkupTag::Kind::EndColor: colors.Pop(); break;
        case MarkupTag::Kind::Size:
          // A percentage scales the size in force, not the label's: at FontSize 40 a 50% tag gives
          // 20, and another inside it 10.
          sizes.Push(tag.SizeIsPercent ? sizes.Top(settings.FontSize) * tag.Size / 100.0f : tag.Size);
          break;
        case MarkupTag::Kind::EndSize: sizes.Pop(); break;
        case MarkupTag::Kind::Style: break;
      }
      at += length;
      continue;
    }
    StyledChar c;
    c.Code = NextCodePoint(text, at);
    if (c.Code == U'\r') continue;
    // A line break keeps a null Shape, which Advance and Place test for. The pointer is used until
    // Place ends, so the font must keep its glyphs where they are during a layout.
    if (c.Code != U'\n') c.Shape = &font.GetGlyph(IsBlank(c.Code) ? U' ' : c.Code);
    c.Color = colors.Top(settings.Color);
    c.Size = sizes.Top(settings.FontSize);
    _chars.push_back(c);
  }
}

// Gives the pen movement in pixels, kerned against the previous character unless this one starts
// the line. The font's figures are at BakeSize: an advance of 20 with kerning -2 at half that size
// gives 9.
float TextLayout::Advance(Font& font, std::size_t index, std::size_t lineBegin) const {
  const StyledChar& c = _chars[index];
  if (c.Shape == nullptr) return 0.0f;
  float advance = c.Shape->Advance;
  if (index > lineBegin && _chars[index - 1].Shape != nullptr) {
    advance += font.Kerning(*_chars[index - 1].Shape, *c.Shape);
  }
  return advance * c.Size / Font::BakeSize;
}

void TextLayout::AddLine(Font& font, std::size_t begin, std::size_t end, float baseSize) {
  Line line{begin, end, 0.0f, 0.0f};
  // Blanks at the end of a line take no room in its alignment.
  std::size_t visibleEnd = end;
  while (visibleEnd > begin && IsBlank(_chars[visibleEnd - 1].Code)) --visibleEnd;
  for (std::size_t i = begin; i < end; ++i) {
    if (i < visibleEnd) line.Width += Advance(font, i, begin);
    line.Size = std::max(line.Size, _chars[i].Size);
  }
  // An empty line has no character to take a size from, yet needs a height in Place.
  if (line.Size <= 0.0f) line.Size = baseSize;
  _lines.push_back(line);
}

void TextLayout::BreakLines(Font& font, float maxWidth, float baseSize) {
  std::size_t begin = 0;
  std::size_t lastBlank = 0;
  bool haveBlank = false;
  float x = 0.0f;
  for (std::size_t i = 0; i < _chars.size(); ++i) {
    const char32_t code = _chars[i].Code;
    if (code == U'\n') {
      AddLine(font, begin, i, baseSize);
      begin = i + 1;
      haveBlank = false;
      x = 0.0f;
      continue;
    }
    const float advance = Advance(font, i, begin);
    // Blanks never cause a break, and a word with no blank before it on the line runs on. With
    // 10-pixel characters and maxWidth 50, "ab cdef" breaks on reaching 'e' (50 + 10 > 50),
    // leaving "ab " and "cdef".
    if (!IsBlank(code) && haveBlank && x + advance > maxWidth) {
      // Break at the last blank: the blank itself ends the line, the rest starts the next.
      AddLine(font, begin, lastBlank + 1, baseSize);
      begin = lastBlank + 1;
      haveBlank = false;
      x = 0.0f;
      // Measured again from the new start, as the first character of a line is not kerned against
      // the blank before it.
      for (std::size_t j = begin; j < i; ++j) x += Advance(font, j, begin);
      x += Advance(font, i, begin);
      continue;
    }
    if (IsBlank(code)) {
      lastBlank = i;
      haveBlank = true;
    }
    x += advance;
  }
  // Runs even when nothing is left, so empty text makes one line and text ending in a line break
  // gets an empty last one.
  AddLine(font, begin, _chars.size(), baseSize);
}

void TextLayout::Place(Font& font, const TextSettings& settings) {
  // Relies on the enum running row by row, three columns each: 5 gives row 1 and column 2, middle
  // right.
  const auto alignment = static_cast<int>(settings.Alignment);
  const int row = alignment / 3;  // 0 top, 1 middle, 2 bottom
  const int column = alignment % 3;
  float total = 0.0f;
  for (const Line& line : _lines) total += font.LineHeight() * line.Size / Font::BakeSize;
  const UI::Rect& rect = settings.Rect;
  float top = rect.Max().y;
  // y grows upwards, so a 60-pixel block centred on 100 starts at 130 and ends at 70.
  if (row == 1) top = rect.Center().y + total * 0.5f;
  if (row == 2) top = rect.Min.y + total;

  for (const Line& line : _lines) {
    const float scale = line.Size / Font::BakeSize;
    // Taken from the line's largest size, so that smaller text beside it sits on the same
    // baseline.
    const float baseline = top - font.Ascent() * scale;
    top -= font.LineHeight() * scale;
    float x = rect.Min.x;
    if (column == 1) x = rect.Center().x - line.Width * 0.5f;
    if (column == 2) x = rect.Max().x - line.Width;
    for (std::size_t i = line.Begin; i < line.End; ++i) {
      const StyledChar& c = _chars[i];
      const float advance = Advance(font, i, line.Begin);
      if (c.Shape != nullptr && c.Shape->Size.x > 0.0f) {
        const float glyphScale = c.Size / Font::BakeSize;
        // Kerning moves the pen before the glyph, so it is part of where this one starts.
        const float kerning = advance - c.Shape->Advance * glyphScale;
        PlacedGlyph placed;
        placed.Min = glm::vec2{x + kerning, baseline} + c.Shape->Offset * glyphScale;
        placed.Max = placed.Min + c.Shape->Size * glyphScale;
        placed.UvMin = c.Shape->UvMin;
        placed.UvMax = c.Shape->UvMax;
        placed.Color = c.Color;
        _glyphs.push_back(placed);
      }
      x += advance;
    }
  }
}

}  // namespace Engine::Render

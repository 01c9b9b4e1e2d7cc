// Loading the typeface and baking glyph fields into the atlas.
#include "engine/render/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine::Render {

namespace {

constexpr int WhitePatch = 4;  // texels a side, so that filtering never reaches a glyph
constexpr int Gap = 1;         // between glyphs in the atlas
constexpr char32_t Replacement = U'\uFFFD';
// The field value on the outline itself; values fall below it outside the glyph and rise above it
// inside.
constexpr unsigned char OnEdge = 128;

}  // namespace

// The ASCII table gets all 128 slots here and is not resized afterwards, so references that
// GetGlyph hands out stay valid.
Font::Font() : _atlas(static_cast<std::size_t>(AtlasSize) * AtlasSize, 0), _ascii(128), _asciiBaked(128, false) {}

// Defined here because the header only forward-declares stbtt_fontinfo, and unique_ptr needs the
// complete type to delete it.
Font::~Font() = default;

bool Font::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fmt::format("cannot read the font file {}", file.string());
    return false;
  }
  // stb_truetype keeps a pointer to these bytes instead of copying them, so they have to live as
  // long as _info.
  _file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  auto info = std::make_unique<stbtt_fontinfo>();
  const int offset = stbtt_GetFontOffsetForIndex(_file.data(), 0);
  if (offset < 0 || stbtt_InitFont(info.get(), _file.data(), offset) == 0) {
    error = fmt::format("{} is not a TrueType font", file.string());
    return false;
  }
  _info = std::move(info);
  _scale = stbtt_ScaleForMappingEmToPixels(_info.get(), BakeSize);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(_info.get(), &ascent, &descent, &lineGap);
  _ascent = static_cast<float>(ascent) * _scale;
  _descent = static_cast<float>(descent) * _scale;
  // Descent is negative below the baseline, so subtracting it adds its depth.
  _lineHeight = static_cast<float>(ascent - descent + lineGap) * _scale;

  glm::ivec2 white{0};
  // Reserved ahead of the glyphs so that it lands at the atlas origin, where WhiteUv expects it.
  Reserve(WhitePatch, WhitePatch, white);
  for (int y = 0; y < WhitePatch; ++y) {
    std::memset(&_atlas[static_cast<std::size_t>((white.y + y) * AtlasSize + white.x)], 255, WhitePatch);
  }
  for (char32_t c = U' '; c < 127; ++c) GetGlyph(c);
  ++_atlasVersion;
  return true;
}

// The patch's middle, 2 / 1024 on both axes, leaves two white texels on every side for filtering.
glm::vec2 Font::WhiteUv() const { return glm::vec2(WhitePatch * 0.5f) / static_cast<float>(AtlasSize); }

const Glyph& Font::GetGlyph(char32_t codePoint) {
  if (codePoint < 128) {
    const auto at = static_cast<std::size_t>(codePoint);
    if (!_asciiBaked[at]) {
      _ascii[at] = Bake(codePoint);
      _asciiBaked[at] = true;
    }
    return _ascii[at];
  }
  if (const auto found = _others.find(codePoint); found != _others.end()) return found->second;
  // Bake may itself add a fallback glyph to this map; the result is stored under the requested
  // code point too, so a missing character is resolved only once.
  return _others.emplace(codePoint, Bake(codePoint)).first->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
  if (!_info) return 0.0f;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(_info.get(), left.Index, right.Index)) * _scale;
}

Glyph Font::Bake(char32_t codePoint) {
  Glyph glyph;
  if (!_info) return glyph;
  int index = stbtt_FindGlyphIndex(_info.get(), static_cast<int>(codePoint));
  // Index 0 means the font has no such glyph. The two fallback characters are exempt, which ends
  // the recursion through GetGlyph.
  if (index == 0 && codePoint != Replacement && codePoint != U'?') {
    return GetGlyph(stbtt_FindGlyphIndex(_info.get(), static_cast<int>(Replacement)) != 0 ? Replacement : U'?');
  }
  glyph.Index = index;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(_info.get(), index, &advance, &bearing);
  glyph.Advance = static_cast<float>(advance) * _scale;

  int width = 0, height = 0, xOffset = 0, yOffset = 0;
  // The distance scale is 128 / 5 = 25.6 per pixel, so the field reaches 0 just at the padding's
  // outer edge.
  unsigned char* field = stbtt_GetGlyphSDF(_info.get(), _scale, index, FieldPadding, OnEdge,
                                           static_cast<float>(OnEdge) / FieldPadding, &width, &height, &xOffset,
                                           &yOffset);
  if (field == nullptr) return glyph;  // a blank: it only moves the pen
  glm::ivec2 at{0};
  if (!Reserve(width, height, at)) {
    stbtt_FreeSDF(field, nullptr);
    // The flag only keeps the warning from repeating; a smaller glyph may still find room later.
    if (!_full) Log::Warning("Font: the glyph atlas is full; further new characters show as '?'");
    _full = true;
    // If '?' itself does not fit, it keeps its advance but has no quad, instead of asking for
    // itself again.
    return codePoint == U'?' ? glyph : GetGlyph(U'?');
  }
  for (int row = 0; row < height; ++row) {
    std::memcpy(&_atlas[static_cast<std::size_t>((at.y + row) * AtlasSize + at.x)],
                field + static_cast<std::ptrdiff_t>(row) * width, static_cast<std::size_t>(width));
  }
  stbtt_FreeSDF(field, nullptr);
  ++_atlasVersion;
  // The field's first row is the glyph's top; atlas rows run up the texture, so the quad's lower
  // edge samples the field's last row.
  glyph.Offset = {static_cast<float>(xOffset), -static_cast<float>(yOffset + height)};
  glyph.Size = {static_cast<float>(width), static_cast<float>(height)};
  const float texel = 1.0f / static_cast<float>(AtlasSize);
  glyph.UvMin = glm::vec2(at.x, at.y + height) * texel;
  glyph.UvMax = glm::vec2(at.x + width, at.y) * texel;
  return glyph;
}

// Packs left to right in rows. With the shelf at x = 1000, a width of 40 passes 1024, so a new row
// starts one gap below the tallest glyph of the current one. On failure `at` is left untouched.
bool Font::Reserve(int width, int height, glm::ivec2& at) {
  if (width > AtlasSize || height > AtlasSize) return false;
  if (_shelf.x + width > AtlasSize) {
    _shelf = {0, _shelf.y + _shelfHeight + Gap};
    _shelfHeight = 0;
  }
  if (_shelf.y + height > AtlasSize) return false;
  at = _shelf;
  _shelf.x += width + Gap;
  _shelfHeight = std::max(_shelfHeight, height);
  return true;
}

}  // namespace Engine::Render

// The UI's typeface (DejaVu Sans): glyphs rasterised by stb_truetype as signed distance fields
// into one single-channel atlas, so that one bake draws crisply at every label size. Common
// glyphs (ASCII and Latin-1) are baked on load, others the first time they are asked for; the
// atlas also keeps a white patch, which plain-colour UI quads sample. No GL here: the renderer
// uploads the atlas whenever it has changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

struct stbtt_fontinfo;

namespace Engine::Render {

inline constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Glyph {
  // At BakeSize pixels, y up from the baseline: the quad's lower-left corner relative to the pen
  // and its size (zero for blanks), and how far the pen moves on.
  glm::vec2 Offset{0.0f};
  glm::vec2 Size{0.0f};
  float Advance = 0.0f;
  glm::vec2 UvMin{0.0f};
  glm::vec2 UvMax{0.0f};
  int Index = 0;  // in the font, for kerning
};

class Font {
 public:
  static constexpr float BakeSize = 48.0f;  // pixels of height the fields are made at
  static constexpr int AtlasSize = 1024;
  // Field values: 0.5 is the outline; one unit is this many pixels at BakeSize either side.
  static constexpr int FieldPadding = 5;

  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // False, with the reason in `error`, when the file cannot be read or is no font.
  bool Load(const std::filesystem::path& file, std::string& error);
  bool IsLoaded() const { return _info != nullptr; }

  // The glyph of a code point, baked now if it is new. A code point the font lacks, or one that
  // no longer fits in the atlas, gets the font's replacement glyph.
  const Glyph& GetGlyph(char32_t codePoint);
  // Extra advance between two glyphs, at BakeSize.
  float Kerning(const Glyph& left, const Glyph& right) const;
  // At BakeSize: above and below (negative) the baseline, and from one baseline to the next.
  float Ascent() const { return _ascent; }
  float Descent() const { return _descent; }
  float LineHeight() const { return _lineHeight; }

  const std::vector<std::uint8_t>& Atlas() const { return _atlas; }
  glm::vec2 WhiteUv() const;
  // Bumped whenever the atlas changes, so the renderer knows to upload it again.
  std::uint64_t AtlasVersion() const { return _atlasVersion; }

 private:
  Glyph Bake(char32_t codePoint);
  bool Reserve(int width, int height, glm::ivec2& at);

  std::vector<unsigned char> _file;
  std::unique_ptr<stbtt_fontinfo> _info;
  float _scale = 1.0f;
  float _ascent = 0.0f;
  float _descent = 0.0f;
  float _lineHeight = 0.0f;
  std::vector<std::uint8_t> _atlas;
  std::uint64_t _atlasVersion = 0;
  glm::ivec2 _shelf{0};  // where the next glyph goes on the current row
  int _shelfHeight = 0;
  bool _full = false;
  std::vector<Glyph> _ascii;  // code points below 128, looked up without hashing
  std::vector<bool> _asciiBaked;
  std::unordered_map<char32_t, Glyph> _others;
};

}  // namespace Engine::Render

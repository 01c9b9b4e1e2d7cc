// Labels: rich-text mark-up, UTF-8, and laying text out in a rect (with the real DejaVu Sans).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Font.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace {

using Engine::Render::Font;
using Engine::Render::PlacedGlyph;
using Engine::Render::TextLayout;
using Engine::Render::TextSettings;
using Engine::UI::Rect;
using Engine::UI::TextAlignment;

TEST(RichText, ColoursByNameAndHex) {
  struct Case {
    const char* Text;
    bool Ok;
    glm::vec4 Color;
  };
  // The hex forms accepted here have three, six or eight digits; the last pair of eight is alpha,
  // so 80 gives 128 / 255, about 0.5. Five digits, a digit past f and an unknown name are refused.
  const Case cases[] = {
      {"red", true, {1, 0, 0, 1}},
      {"\"yellow\"", true, {1, 1, 0, 1}},
      {"#00ff00", true, {0, 1, 0, 1}},
      {"#0000FF80", true, {0, 0, 1, 128.0f / 255.0f}},
      {"#fff", true, {1, 1, 1, 1}},
      {"#12345", false, {}},
      {"#gg0000", false, {}},
      {"crimsonish", false, {}},
  };
  for (const Case& c : cases) {
    // No case expects -1, so a parser that reports success without writing the colour fails the
    // comparison below.
    glm::vec4 color{-1.0f};
    EXPECT_EQ(Engine::Render::ParseColor(c.Text, color), c.Ok) << c.Text;
    if (c.Ok) {
      EXPECT_TRUE(glm::all(glm::epsilonEqual(color, c.Color, 1e-5f))) << c.Text;
    }
  }
}

// The text holds one character each of one, two, three and four bytes, then the stray byte ff and
// a euro sign cut off after two bytes. Each of those last three bytes gives its own U+FFFD, so
// seven codes are expected.
TEST(RichText, DecodesUtf8AndReplacesMalformedBytes) {
  const std::string text = "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xff\xe2\x82";
  std::vector<char32_t> codes;
  // The loop has no step of its own: NextCodePoint moves the offset, and must do so on malformed
  // bytes too or the loop would never end.
  for (std::size_t at = 0; at < text.size();) codes.push_back(Engine::Render::NextCodePoint(text, at));
  const std::vector<char32_t> expected{U'a', U'\u00e9', U'\u20ac', U'\U0001F600', U'\uFFFD', U'\uFFFD', U'\uFFFD'};
  EXPECT_EQ(codes, expected);
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // Both the skip and a failed load end SetUp early, and GoogleTest then leaves out the test body,
  // so no test runs with an unloaded font.
  void SetUp() override {
    std::string error;
    if (!std::filesystem::exists(Engine::Render::DefaultFontPath)) GTEST_SKIP() << "DejaVu Sans is not installed";
    ASSERT_TRUE(font.Load(Engine::Render::DefaultFontPath, error)) << error;
  }

  const std::vector<PlacedGlyph>& Lay(const std::string& text, TextAlignment alignment = TextAlignment::TopLeft,
                                      float size = 36.0f, Rect rect = {{100.0f, 200.0f}, {400.0f, 300.0f}}) {
    settings = TextSettings{rect, size, alignment, glm::vec4{1.0f}};
    return layout.Layout(font, text, settings);
  }
  // Starts from an inverted box so that the first glyph sets both corners. With no glyphs the size
  // comes out negative, -2e9 each way, so callers need text that draws.
  static Rect Bounds(const std::vector<PlacedGlyph>& glyphs) {
    glm::vec2 low{1e9f}, high{-1e9f};
    for (const auto& g : glyphs) {
      low = glm::min(low, g.Min);
      high = glm::max(high, g.Max);
    }
    return Rect{low, high - low};
  }

  Font font;
  TextLayout layout;
  TextSettings settings;
};

TEST_F(TextLayoutTest, TheAtlasHasAWhitePatchAndGlyphsWithin) {
  // Scaling the UV by the atlas size gives a texel position; the casts drop the fraction, and row
  // times width plus column finds its byte.
  const glm::vec2 white = font.WhiteUv() * static_cast<float>(Font::AtlasSize);
  EXPECT_EQ(font.Atlas()[static_cast<std::size_t>(white.y) * Font::AtlasSize + static_cast<std::size_t>(white.x)], 255);
  const auto& a = font.GetGlyph(U'A');
  EXPECT_GT(a.Size.x, 0.0f);
  EXPECT_GT(a.Advance, 0.0f);
  EXPECT_GT(a.UvMin.y, a.UvMax.y);  // the quad's bottom samples the field's last row
  EXPECT_EQ(font.GetGlyph(U' ').Size, glm::vec2(0.0f));
  // Read after A and the blank were fetched, so only the accented letter can raise the version.
  const auto version = font.AtlasVersion();
  font.GetGlyph(U'\u00e9');  // baked on first use
  EXPECT_GT(font.AtlasVersion(), version);
}

TEST_F(TextLayoutTest, AlignsTheBlockInItsRect) {
  // Rect from (100, 200) to (500, 500).
  const Rect topLeft = Bounds(Lay("Wall", TextAlignment::TopLeft));
  EXPECT_NEAR(topLeft.Min.x, 100.0f, 4.0f);
  // y grows upwards, so top-aligned text has its upper edge within one text size of the top,
  // between 464 and 500.
  EXPECT_LT(topLeft.Max().y, 500.0f);
  EXPECT_GT(topLeft.Max().y, 500.0f - 36.0f);

  const Rect centred = Bounds(Lay("Wall", TextAlignment::Center));
  EXPECT_NEAR(centred.Center().x, 300.0f, 3.0f);
  EXPECT_NEAR(centred.Center().y, 350.0f, 8.0f);
  EXPECT_NEAR(centred.Width(), topLeft.Width(), 1e-3f);

  const Rect bottomRight = Bounds(Lay("Wall", TextAlignment::BottomRight));
  EXPECT_NEAR(bottomRight.Max().x, 500.0f, 4.0f);
  EXPECT_GT(bottomRight.Min.y, 200.0f);
  EXPECT_LT(bottomRight.Min.y, 200.0f + 36.0f);
}

TEST_F(TextLayoutTest, WrapsAtBlanksAndBreaksAtNewlines) {
  Lay("one two three", TextAlignment::TopLeft, 36.0f, Rect{{0, 0}, {120.0f, 400.0f}});
  EXPECT_EQ(layout.LineCount(), 3u);
  const auto& glyphs = Lay("one\ntwo", TextAlignment::TopLeft, 36.0f);
  EXPECT_EQ(layout.LineCount(), 2u);
  // The newline draws no glyph, so index 3 is the t that opens the second line.
  ASSERT_EQ(glyphs.size(), 6u);
  EXPECT_LT(glyphs[3].Max.y, glyphs[0].Min.y + 10.0f);  // the second line lies below the first
  EXPECT_NEAR(glyphs[3].Min.x, glyphs[0].Min.x, 4.0f);
  // A word longer than the line stays whole and runs over.
  Lay("Unbreakable", TextAlignment::TopLeft, 36.0f, Rect{{0, 0}, {40.0f, 400.0f}});
  EXPECT_EQ(layout.LineCount(), 1u);
}

TEST_F(TextLayoutTest, MarkupColoursAndSizesAndDrawsNoTags) {
  const auto& glyphs = Lay("<color=#ff0000>R</color>G<b>B</b><i></i>");
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[0].Color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(glyphs[1].Color, glm::vec4(1.0f));
  EXPECT_EQ(glyphs[2].Color, glm::vec4(1.0f));

  // Unknown tags are text.
  EXPECT_EQ(Lay("<foo>").size(), 5u);

  // 72 is an absolute size, twice Lay's default of 36, while 50% is taken of that default and
  // gives 18.
  const float plain = Bounds(Lay("H")).Height();
  EXPECT_NEAR(Bounds(Lay("<size=72>H</size>")).Height(), plain * 2.0f, 1.0f);
  EXPECT_NEAR(Bounds(Lay("<size=50%>H</size>")).Height(), plain * 0.5f, 1.0f);
}

}  // namespace

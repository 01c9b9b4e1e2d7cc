// The stored int-array format: its exact text (it is shared with saves made on other devices),
// round trips through Base64 of every padding length, and what a damaged or mistyped entry
// reads as and says.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/Base64.h"
#include "framework/playerlevel/StoredArrays.h"
#include "playerlevel_Fixture.h"

namespace {

using namespace Modules::PlayerLevel;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
using Bytes = std::vector<std::uint8_t>;

// Input lengths of 0 to 4 bytes cover each remainder modulo 3: one byte left over takes two
// padding signs, two take one, none takes none. Empty data is valid both ways, so its decoded
// result is present but empty, unlike a refusal.
TEST(Base64, EncodesWithPaddingAndDecodesBack) {
  const struct {
    Bytes Data;
    const char* Text;
  } cases[] = {
      {{}, ""},
      {{'f'}, "Zg=="},
      {{'f', 'o'}, "Zm8="},
      {{'f', 'o', 'o'}, "Zm9v"},
      {{'f', 'o', 'o', 'b'}, "Zm9vYg=="},
      {{0xFB, 0xFF, 0xBF}, "+/+/"},
      {{0x00, 0x00}, "AAA="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(c.Data), c.Text);
    const auto decoded = Base64::Decode(c.Text);
    // An assertion that stops the test is needed here, because the next line dereferences the
    // optional.
    ASSERT_TRUE(decoded.has_value()) << c.Text;
    EXPECT_EQ(*decoded, c.Data) << c.Text;
  }
}

// The texts fail in different ways: a length that is no multiple of four, padding in the middle or
// too much of it, and characters outside the alphabet. Whitespace is not skipped, not even a
// trailing newline.
TEST(Base64, RefusesWhatIsNotBase64) {
  for (const char* text : {"Zg", "Zg=", "Zm9vY", "Zg==Zg==", "Z===", "====", "Zm9v!A==", "Zm 9", "Zm9v\n"}) {
    EXPECT_FALSE(Base64::Decode(text).has_value()) << '"' << text << '"';
  }
}

using StoredArraysTest = PlayerLevelTest::ProgressFixture;

// An array of n ints takes 1 + 4n bytes before encoding. An empty array is therefore one byte, not
// an empty text, which is what keeps it apart from a damaged entry.
TEST_F(StoredArraysTest, WritesTheTypeByteAndLittleEndianInts) {
  const struct {
    std::vector<int> Values;
    const char* Text;
  } cases[] = {
      {{1, 2}, "AQEAAAACAAAA"},
      {{}, "AQ=="},
      {{-1}, "Af////8="},
      {{0x04030201}, "AQECAwQ="},
  };
  for (const auto& c : cases) {
    StoredArrays::SetIntArray("array", c.Values);
    EXPECT_EQ(PlayerPrefs::GetString("array"), c.Text);
    EXPECT_EQ(StoredArrays::GetIntArray("array"), c.Values) << c.Text;
  }
  EXPECT_TRUE(Errors.empty());
}

TEST_F(StoredArraysTest, RoundTripsTheWholeIntRange) {
  // The values sit on the edges of the four bytes: 255 and 256 cross the first, 65536 reaches the
  // third, and the two limits together with -35 exercise the sign.
  const std::vector<int> values{INT_MIN, -35, 0, 7, 255, 256, 65536, INT_MAX};
  StoredArrays::SetIntArray("array", values);
  EXPECT_EQ(StoredArrays::GetIntArray("array"), values);
}

TEST_F(StoredArraysTest, MissingKeyReadsAsTheCallersDefault) {
  EXPECT_TRUE(StoredArrays::GetIntArray("missing").empty());
  // The arguments after the key are the fill value and the count, used only when the key is
  // missing. The present array below comes back with its single entry and is not filled up to
  // three.
  EXPECT_EQ(StoredArrays::GetIntArray("missing", 7, 3), (std::vector<int>{7, 7, 7}));
  EXPECT_TRUE(StoredArrays::GetIntArray("missing", 7, 0).empty());
  StoredArrays::SetIntArray("present", {4});
  EXPECT_EQ(StoredArrays::GetIntArray("present", 7, 3), (std::vector<int>{4}));
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));  // reading never writes a default
  EXPECT_TRUE(Errors.empty());
}

// Size is checked before type, so an entry that fails both is reported as corrupt. The type
// message needs a whole number of four-byte elements first.
TEST_F(StoredArraysTest, DamagedOrMistypedEntryLogsAndReadsAsEmpty) {
  const struct {
    const char* Name;
    std::string Text;
    std::string Error;
  } cases[] = {
      {"partial element", "AQEA", "Corrupt preference file for saved"},
      {"no type byte", "", "Corrupt preference file for saved"},
      {"not Base64", "not base64!", "Corrupt preference file for saved"},
      {"float array", "AAAAgD8=", "saved is not a Int32 array"},
      {"bool array", "AgE=", "Corrupt preference file for saved"},  // 2 bytes: a partial element first
      {"string array", "AwEAAAA=", "saved is not a Int32 array"},
  };
  for (const auto& c : cases) {
    Errors.clear();
    PlayerPrefs::SetString("saved", c.Text);
    EXPECT_TRUE(StoredArrays::GetIntArray("saved").empty()) << c.Name;
    // A damaged entry does not fall back to the caller's default of 35 zeros; it reads as empty.
    // Each of the two reads logs, hence two equal errors.
    EXPECT_TRUE(StoredArrays::GetIntArray("saved", 0, 35).empty()) << c.Name;
    EXPECT_EQ(Errors, (std::vector<std::string>{c.Error, c.Error})) << c.Name;
  }
}

// The key exists, so this is not the missing case: an int under an array's key gives the corrupt
// error, not a silent default.
TEST_F(StoredArraysTest, EntryOfAnotherStoreTypeIsCorrupt) {
  PlayerPrefs::SetInt("saved", 5);
  EXPECT_TRUE(StoredArrays::GetIntArray("saved").empty());
  EXPECT_EQ(Errors, (std::vector<std::string>{"Corrupt preference file for saved"}));
}

}  // namespace

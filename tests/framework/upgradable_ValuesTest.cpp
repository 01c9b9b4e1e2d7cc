// Level tables and mapping ranges: growth past the table, the text form with "," decimals and
// "." groups, and the guards for empty tables and entries with equal bounds.
#include <gtest/gtest.h>

#include "framework/upgradable/MappingRange.h"
#include "framework/upgradable/UpgradableValue.h"

namespace {

using Modules::Upgradable::MappingRange;
using Modules::Upgradable::MappingRangeEntry;
using Modules::Upgradable::NumbersFromText;
using Modules::Upgradable::UpgradableValue;
using Modules::Upgradable::UpgradableVector;

TEST(UpgradableValue, ReadsTheTableThenGrowsFromItsLastEntryByTheRatePerLevel) {
  UpgradableValue value;
  EXPECT_EQ(value.Value(0), 0.0f) << "an empty table";
  EXPECT_EQ(value.Value(7), 0.0f);
  value.AddValue(10.0f);
  value.AddValue(20.0f);
  value.SetValueIncreaseRate(1.5f);
  // A negative level reads the first entry. Past the table the last entry is multiplied by the
  // rate once per level: level 2 gives 20 * 1.5 = 30 and level 3 gives 20 * 1.5 * 1.5 = 45.
  const struct {
    int Level;
    float Expected;
  } cases[] = {{-1, 10.0f}, {0, 10.0f}, {1, 20.0f}, {2, 30.0f}, {3, 45.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(value.Value(c.Level), c.Expected) << "level " << c.Level;

  value.DeleteValue(5);  // outside: nothing
  value.DeleteValue(0);
  ASSERT_EQ(value.Values(), std::vector<float>{20.0f});
  // Growth starts from whatever entry is last now: 20 * 1.5 = 30.
  EXPECT_FLOAT_EQ(value.Value(1), 30.0f) << "one level past a table of one";
}

TEST(UpgradableValue, TextUsesCommaDecimalsAndDotGroupsAndLeavesOutWhatIsNoNumber) {
  // Spaces, tabs and line breaks separate numbers. In "1.000,5" the dot is dropped and the comma
  // becomes the decimal point, giving 1000.5. "1,2,3" has two commas and is left out whole, not
  // split into parts.
  const struct {
    const char* Text;
    std::vector<float> Expected;
  } cases[] = {
      {"1,5 2 3,25", {1.5f, 2.0f, 3.25f}},
      {"  1.000,5\t-2,5\n7  ", {1000.5f, -2.5f, 7.0f}},
      {"", {}},
      {"abc 4 1,2,3 nan", {4.0f}},
  };
  for (const auto& c : cases) EXPECT_EQ(NumbersFromText(c.Text), c.Expected) << '"' << c.Text << '"';

  UpgradableValue value;
  value.AddValue(99.0f);
  // This only sets the text; the table changes when ValuesFromString is called, and the 99 is gone
  // then.
  value.SetValuesRange("1,5 2 3,25");
  value.ValuesFromString();
  EXPECT_EQ(value.Values(), (std::vector<float>{1.5f, 2.0f, 3.25f})) << "the text replaces the table";
}

TEST(UpgradableVector, BuildsFromTwoListsTheShorterRepeatingAndGrowsComponentWise) {
  UpgradableVector vector;
  EXPECT_EQ(vector.Value(3), glm::vec3(0.0f)) << "an empty table";
  // The first list fills y and the second fills z, while x stays 0. The single 7 is used again for
  // each of the three entries.
  vector.SetRanges("1 2 3", "7");
  vector.ValuesFromString();
  EXPECT_EQ(vector.Values(), (std::vector<glm::vec3>{{0, 1, 7}, {0, 2, 7}, {0, 3, 7}}));

  vector.SetRanges("", "4,5");
  vector.ValuesFromString();
  EXPECT_EQ(vector.Values(), (std::vector<glm::vec3>{{0, 0, 4.5f}})) << "an empty list gives 0";

  vector.SetValueIncreaseRate({1.0f, 2.0f, 3.0f});
  vector.AddValue({1.0f, 1.0f, 1.0f});
  EXPECT_EQ(vector.Value(1), glm::vec3(1.0f, 1.0f, 1.0f));
  // The last entry is at level 1, so each component is multiplied by its own rate twice: 1, 2 * 2
  // = 4 and 3 * 3 = 9.
  EXPECT_EQ(vector.Value(3), glm::vec3(1.0f, 4.0f, 9.0f)) << "two levels past the table";
}

TEST(MappingRange, PicksTheLastEntryBelowTheValueClampsAndMapsLinearly) {
  MappingRange range;
  EXPECT_EQ(range.GetRange(1.0f), nullptr);
  EXPECT_EQ(range.GetRangedValue(1.0f), 0.0f) << "no entries";
  // Added out of order: the mapping keeps them sorted by Min.
  range.AddEntry({"high", 10.0f, 20.0f, 1.0f, 5.0f});
  range.AddEntry({"low", 0.0f, 10.0f, 0.0f, 1.0f});
  ASSERT_EQ(range.GetEntries().front().Id, "low");
  // 15 lies halfway through "high", so it gives 1 + 0.5 * (5 - 1) = 3. 25 is held at the top
  // value, 5. -3 is below both entries and takes the first, held at 0. At 10 the two entries meet,
  // and both give 1.
  const struct {
    float Value;
    float Expected;
  } cases[] = {{15.0f, 3.0f}, {25.0f, 5.0f}, {-3.0f, 0.0f}, {5.0f, 0.5f}, {10.0f, 1.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(range.GetRangedValue(c.Value), c.Expected) << "value " << c.Value;

  // The index counts in sorted order, so 0 removes "low" although it was added second.
  range.DeleteEntry(0);
  EXPECT_EQ(range.GetEntries().front().Id, "high");
  EXPECT_FLOAT_EQ(range.GetRangedValue(-3.0f), 1.0f) << "the first entry, clamped";
}

TEST(MappingRange, AnEntryWithEqualBoundsGivesItsLowValueAndEqualMinsKeepTheirOrder) {
  const MappingRangeEntry flat{"flat", 4.0f, 4.0f, 2.0f, 9.0f};
  // With Min equal to Max there is no width to divide by, so the low value is returned even for
  // 100, far above the bounds.
  for (const float value : {0.0f, 4.0f, 100.0f}) EXPECT_EQ(flat.GetRangedValue(value), 2.0f);

  MappingRange range;
  range.AddEntry({"first", 1.0f, 2.0f, 0.0f, 1.0f});
  range.AddEntry({"second", 1.0f, 3.0f, 0.0f, 1.0f});
  // Added last but sorted to the front, which moves the other two to places 1 and 2 without
  // swapping them.
  range.AddEntry({"zero", 0.0f, 1.0f, 0.0f, 1.0f});
  ASSERT_EQ(range.GetEntries().size(), 3u);
  EXPECT_EQ(range.GetEntries()[1].Id, "first");
  EXPECT_EQ(range.GetEntries()[2].Id, "second");
  EXPECT_EQ(range.GetRange(2.0f)->Id, "second") << "the last of equal Mins below the value";
}

}  // namespace

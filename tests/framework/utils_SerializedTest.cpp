// The two-list dictionary of configuration content, and the id shuffle.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/JsonFieldReader.h"
#include "engine/core/Random.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "framework/utils/RandomIDShuffle.h"

namespace {

using Dictionary = Modules::Utils::OrvaneSerializedDictionary<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

// Checks a dictionary against the key and value lists it is loaded from and saved to, and a
// shuffled run of ids against the ids it was built from. EntriesOf copies the entries in iteration
// order, so the comparisons that use it fail on a wrong order as well as on a wrong value. The
// shuffle tests compare sorted copies, which shows that no id is lost or repeated whatever order
// was drawn.
Entries EntriesOf(const Dictionary& dictionary) { return {dictionary.begin(), dictionary.end()}; }

TEST(OrvaneSerializedDictionary, RebuildsFromTheListsPairwise) {
  struct Case {
    const char* Name;
    std::vector<std::string> Keys;
    std::vector<int> Values;
    Entries Expected;
  };
  // A repeated key keeps its first place but takes its last value: A 1, B 2, A 3 gives A 3, then B
  // 2. Lists of unequal length are read up to the shorter one.
  const Case cases[] = {
      {"later duplicate wins in the first one's place", {"A", "B", "A"}, {1, 2, 3}, {{"A", 3}, {"B", 2}}},
      {"the lists' order, not the keys'", {"c", "a", "b"}, {1, 2, 3}, {{"c", 1}, {"a", 2}, {"b", 3}}},
      {"surplus keys ignored", {"A", "B"}, {1}, {{"A", 1}}},
      {"surplus values ignored", {"A"}, {1, 2, 3}, {{"A", 1}}},
      {"empty", {}, {}, {}},
  };
  for (const Case& c : cases) {
    Dictionary dictionary;
    dictionary["stale"] = 9;  // whatever was there before a load is gone after it
    dictionary.keyData = c.Keys;
    dictionary.valueData = c.Values;
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(EntriesOf(dictionary), c.Expected) << c.Name;
  }
}

TEST(OrvaneSerializedDictionary, SavingWritesTheListsInTheOrderKeysWereAdded) {
  Dictionary dictionary;
  // Stale lists of unequal length: a save that appended to them would fail the comparisons below.
  dictionary.keyData = {"old"};
  dictionary.valueData = {1, 2};
  dictionary["b"] = 2;
  dictionary["a"] = 1;
  dictionary["c"] = 0;
  dictionary.erase("c");
  dictionary["c"] = 3;  // erased and added again: last
  dictionary["b"] = 4;  // overwritten in place
  dictionary.OnBeforeSerialize();
  EXPECT_EQ(dictionary.keyData, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(dictionary.valueData, (std::vector<int>{4, 1, 3}));

  // A copy keeps the order and its own index.
  Dictionary copy = dictionary;
  // Emptying the original shows that lookups in the copy do not lean on it.
  dictionary.clear();
  copy["d"] = 5;
  EXPECT_EQ(EntriesOf(copy), (Entries{{"b", 4}, {"a", 1}, {"c", 3}, {"d", 5}}));
  EXPECT_EQ(copy.at("a"), 1);

  int value = 0;
  EXPECT_TRUE(copy.TryGetValue("b", value));
  EXPECT_EQ(value, 4);
  EXPECT_FALSE(copy.TryGetValue("e", value));
  EXPECT_FALSE(copy.ContainsKey("old"));
}

enum class Lane { Left = 0, Center = 1, Right = 2 };

TEST(OrvaneSerializedDictionary, ReadingContentRebuildsTheDictionary) {
  // Enum keys are read from their numbers: 2, 0, 2 is Right, Left, Right, so the last vector
  // replaces (1, 0, 0) under Right and two entries remain.
  const auto json = Engine::Content::Json::parse(R"({
    "points": {"keyData": [2, 0, 2], "valueData": [[1, 0, 0], [0, 0, 5], [3, 0, 0]]}
  })");
  Modules::Utils::OrvaneSerializedDictionary<Lane, glm::vec3> points;
  points[Lane::Center] = {9, 9, 9};  // a default that content replaces
  Engine::Content::ReadScope scope{"test.json"};
  Engine::Content::JsonFieldReader reader(scope, json, "", "Test");
  EXPECT_TRUE(reader.Field("points", points));
  reader.Finish();

  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points.at(Lane::Left), glm::vec3(0, 0, 5));
  EXPECT_EQ(points.at(Lane::Right), glm::vec3(3, 0, 0));
  EXPECT_FALSE(points.ContainsKey(Lane::Center));
}

TEST(RandomIDShuffle, ServesAPermutationThenReshuffles) {
  // The seed makes a failure repeatable; the checks hold for any order.
  Engine::Random::Global().InitState(5);
  Modules::Utils::RandomIDShuffle shuffle(5);
  EXPECT_EQ(shuffle.Current, 0);
  std::vector<int> sorted = shuffle.IDS;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));

  // Index 0 is taken as served at construction: Next walks 1..4, then reshuffles and serves 0.
  const std::vector<int> first = shuffle.IDS;
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(shuffle.Next(), first[static_cast<std::size_t>(i)]);
    EXPECT_EQ(shuffle.Current, i);
  }
  // This fifth call runs past the last index and reshuffles IDS, so its result is compared with
  // the new list and not with `first`.
  const int afterReshuffle = shuffle.Next();
  EXPECT_EQ(shuffle.Current, 0);
  EXPECT_EQ(afterReshuffle, shuffle.IDS[0]);
}

TEST(RandomIDShuffle, ShufflesACopyOfTheGivenIds) {
  const std::vector<int> ids{10, 20, 30};
  Modules::Utils::RandomIDShuffle shuffle(ids);
  std::vector<int> sorted = shuffle.IDS;
  std::sort(sorted.begin(), sorted.end());
  // ids is already ascending, so it serves as the sorted result too.
  EXPECT_EQ(sorted, ids);
  EXPECT_EQ(Modules::Utils::RandomIDShuffle(std::vector<int>{}).Next(), 0) << "an empty shuffle serves 0";
}

}  // namespace

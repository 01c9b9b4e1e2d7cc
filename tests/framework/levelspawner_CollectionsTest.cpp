// Level collections: how a global level index maps onto a finite list, the shuffled repetition
// beyond it, and the shuffle's stored position surviving a restart.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/levelspawner/AdditiveSceneModeSpawnConfig.h"
#include "framework/levelspawner/LevelsCollection.h"

namespace {

using Modules::LevelSpawner::AdditiveSceneModeSpawnConfig;
using Modules::LevelSpawner::LevelsCollection;
using Modules::LevelSpawner::OverfillStrategy;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// The two prefs keys a LevelsCollection saves its shuffle under. The id key holds the index
// counted from the shuffle start, and the value key holds the number picked there, counted from
// the same start. With start 3, index 12 is stored as 9 and a stored value of 2 stands for
// "levels/5".
constexpr const char* kIdKey = "M_ZD_SHUFFLE_last_id_value_levels_collection_a";
constexpr const char* kValueKey = "M_ZD_SHUFFLE_last_value_levels_collection_a";

std::string Key(int i) { return "levels/" + std::to_string(i); }

// Half-open range: Keys(3, 10) gives the seven keys "levels/3" to "levels/9", and Keys(0, 0) an
// empty list. The tests compare sorted results with this list, which works while the numbers have
// one digit; "levels/10" would sort before "levels/2".
std::vector<std::string> Keys(int from, int to) {
  std::vector<std::string> keys;
  for (int i = from; i < to; ++i) keys.push_back(Key(i));
  return keys;
}

class LevelCollections : public ::testing::Test {
 protected:
  // The generator is global, so it is seeded again before each test; otherwise the draws would
  // depend on which tests ran earlier. The store belongs to the fixture object and starts empty
  // for each test.
  void SetUp() override {
    PlayerPrefs::SetStore(_store.get());
    Engine::Random::Global().InitState(7);
  }
  // PlayerPrefs was handed a plain pointer, so it is detached here, before the fixture destroys
  // the store.
  void TearDown() override { PlayerPrefs::SetStore(nullptr); }

  // The list, strategy and start are set before Init. A saved position must already be in
  // PlayerPrefs when this is called, because tests read the restored shuffle position straight
  // after it returns.
  static std::unique_ptr<LevelsCollection> Collection(int count, OverfillStrategy strategy, int shuffleStartId = 0) {
    auto collection = std::make_unique<LevelsCollection>();
    collection->Levels = Keys(0, count);
    collection->SetOverfillStrategy(strategy);
    collection->SetShuffleStartId(shuffleStartId);
    collection->Init();
    return collection;
  }

 private:
  std::unique_ptr<Engine::Prefs::PrefsStore> _store = Engine::Prefs::PrefsStore::InMemory();
};

// Within the list all three strategies agree on the entry. Beyond it Loop takes the remainder by
// the list length: 7 % 5 = 2 and 10 % 5 = 0.
TEST_F(LevelCollections, IndexesWithinTheListSelectTheirOwnEntryAndLoopBeyondIt) {
  const struct {
    OverfillStrategy Strategy;
    int Id;
    int Expected;
  } cases[] = {
      {OverfillStrategy::Loop, 3, 3},       {OverfillStrategy::Loop, 7, 2},
      {OverfillStrategy::Loop, 10, 0},      {OverfillStrategy::PureRandom, 4, 4},
      {OverfillStrategy::Shuffled, 4, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Collection(5, c.Strategy)->Get(c.Id), Key(c.Expected)) << "index " << c.Id;
  }
  // With no entries there is no length to take a remainder by, so the answer is an empty string.
  EXPECT_EQ(Collection(0, OverfillStrategy::Loop)->Get(3), "") << "an empty list gives no key";
}

TEST_F(LevelCollections, PureRandomBeyondTheListDrawsAtEveryCall) {
  auto collection = Collection(5, OverfillStrategy::PureRandom);
  std::set<std::string> seen;
  // The same index is asked 30 times, so a second distinct key can come only from a new draw and
  // not from the index.
  for (int i = 0; i < 30; ++i) seen.insert(collection->Get(8));
  EXPECT_GT(seen.size(), 1u);
  const std::set<std::string> all(collection->Levels.begin(), collection->Levels.end());
  // std::includes needs both ranges sorted, which the two sets provide.
  EXPECT_TRUE(std::includes(all.begin(), all.end(), seen.begin(), seen.end()));
}

// Ten keys shuffled from the fourth: the first pass plays all ten in order, then the keys 3..9
// repeat, each pass a fresh order that never opens with the key that closed the last one.
TEST_F(LevelCollections, ShuffledPassesRepeatTheTailInFreshOrders) {
  auto collection = Collection(10, OverfillStrategy::Shuffled, 3);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(collection->Get(i), Key(i));

  std::string lastOfPass;
  for (int pass = 0; pass < 12; ++pass) {
    std::vector<std::string> played;
    // Ten keys from start 3 leave a tail of seven, so pass p covers the indexes 10 + 7p to 16 +
    // 7p; pass 1 is 17 to 23.
    for (int i = 0; i < 7; ++i) played.push_back(collection->Get(10 + 7 * pass + i));
    // Read after the seven calls and before the next pass, because the order changes with the
    // pass. The ids count from the shuffle start, so id 0 is "levels/3".
    const std::vector<int>& ids = collection->GetShuffle()->IDS;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(played[static_cast<std::size_t>(i)], Key(3 + ids[static_cast<std::size_t>(i)]));
    // Pass 0 has no shuffled pass before it to compare with; lastOfPass is still empty then.
    if (pass > 0) {
      EXPECT_NE(played.front(), lastOfPass) << "pass " << pass;
    }
    lastOfPass = played.back();
    // Sorting destroys the play order, so the first and last keys have to be read before this.
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, Keys(3, 10)) << "pass " << pass << " plays each key from the start id once";
  }
}

// Four keys allow starts from 0 to 3. A start equal to the length, past it or negative falls back
// to 0, so the indexes 4 to 7 form one full pass over all four keys.
TEST_F(LevelCollections, AShuffleStartOutsideTheListShufflesTheWholeList) {
  for (const int start : {4, 9, -2}) {
    auto collection = Collection(4, OverfillStrategy::Shuffled, start);
    EXPECT_EQ(collection->GetShuffleStartId(), 0) << "start " << start;
    std::vector<std::string> played;
    for (int i = 4; i < 8; ++i) played.push_back(collection->Get(i));
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, Keys(0, 4)) << "start " << start;
  }
}

TEST_F(LevelCollections, AskingTheSameIndexAgainGivesTheSameKeyAndSavesAgain) {
  auto collection = Collection(10, OverfillStrategy::Shuffled, 3);
  const std::string first = collection->Get(12);
  // Wiping the store between the two calls shows that the repeated call writes both values again;
  // without a new save the reads below would return -1.
  PlayerPrefs::DeleteAll();
  EXPECT_EQ(collection->Get(12), first);
  EXPECT_EQ(PlayerPrefs::GetInt(kIdKey, -1), 12 - 3);
  EXPECT_EQ(Key(3 + PlayerPrefs::GetInt(kValueKey, -1)), first);
}

TEST_F(LevelCollections, TheLastIndexServedGivesTheSameKeyAfterARestart) {
  auto before = Collection(10, OverfillStrategy::Shuffled, 3);
  // Counted from start 3, these indexes are the positions 7 to 12, which all lie in one seven-key
  // pass.
  for (int i = 10; i <= 15; ++i) before->Get(i);
  const std::string key = before->Get(15);

  Engine::Random::Global().InitState(12345);  // the restarted game draws other numbers
  auto after = Collection(10, OverfillStrategy::Shuffled, 3);
  // Checked before any Get, so the position 12 can come only from the store.
  EXPECT_EQ(after->GetShuffle()->Current, 15 - 3);
  EXPECT_EQ(after->Get(15), key);
}

// Both kinds hold identical lists, and only the last letter of the prefs key separates them. The
// shuffle starts at 0 in both, so the ids are stored unshifted as 6 and 5.
TEST_F(LevelCollections, EachListKindKeepsItsOwnSave) {
  auto levels = Collection(4, OverfillStrategy::Shuffled);
  AdditiveSceneModeSpawnConfig scenes;
  scenes.SceneNames = Keys(0, 4);
  scenes.Init();
  levels->Get(6);
  scenes.GetWithShuffle(5);
  EXPECT_EQ(PlayerPrefs::GetInt(kIdKey, -1), 6);
  EXPECT_EQ(PlayerPrefs::GetInt("M_ZD_SHUFFLE_last_id_value_levels_collection_s", -1), 5);
  EXPECT_TRUE(PlayerPrefs::HasKey("M_ZD_SHUFFLE_last_value_levels_collection_s"));
}

// A stored position restores its value; a negative one (a damaged store) or a value that is not
// in the list counts as no save, and the pass starts from its beginning.
TEST_F(LevelCollections, AStoredPositionIsRestoredOnlyWhenItFits) {
  // The tail has seven entries, so valid values are 0 to 6. Stored 9/2 means slot 9 % 7 = 2 must
  // hold the value 2, and 5/6 means slot 5 must hold 6. The value 99 is not in the list, so its
  // position 4 is dropped as well.
  const struct {
    int StoredId;
    int StoredValue;
    int Current;
  } cases[] = {{9, 2, 9}, {5, 6, 5}, {-5, 2, 0}, {-1, 0, 0}, {4, 99, 0}};
  for (const auto& c : cases) {
    // The cases share one store, so what the previous collection saved has to go first.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(kIdKey, c.StoredId);
    PlayerPrefs::SetInt(kValueKey, c.StoredValue);
    auto collection = Collection(10, OverfillStrategy::Shuffled, 3);
    const auto& shuffle = *collection->GetShuffle();
    EXPECT_EQ(shuffle.Current, c.Current) << "stored " << c.StoredId << "/" << c.StoredValue;
    // In these cases a position of 0 means the save was rejected, so there is no restored value to
    // look for.
    if (c.Current > 0) {
      EXPECT_EQ(shuffle.IDS[static_cast<std::size_t>(c.Current % 7)], c.StoredValue);
    }
    const std::string next = collection->Get(10);
    EXPECT_GE(std::find(collection->Levels.begin(), collection->Levels.end(), next) - collection->Levels.begin(), 3);
  }
}

// Writing puts a semicolon after each name, the last one too. Reading splits at semicolons, trims
// blanks and drops empty pieces, so " x ; ;y;" gives two names.
TEST_F(LevelCollections, SceneNamesGoToTextAndBack) {
  AdditiveSceneModeSpawnConfig config;
  config.SceneNames = {"a", "b"};
  EXPECT_EQ(config.ToConfigString(), "a;b;");

  const struct {
    const char* Text;
    std::vector<std::string> Names;
  } cases[] = {
      {" x ; ;y;", {"x", "y"}},
      {"solo", {"solo"}},
      {"; ;\t;", {"x", "y"}},  // no name in it: the list stays
      {"", {"x", "y"}},
  };
  config.SceneNames = {"x", "y"};
  for (const auto& c : cases) {
    config.ApplyConfigFromString(c.Text);
    EXPECT_EQ(config.SceneNames, c.Names) << "'" << c.Text << "'";
    // Put back so that a text without names is checked against a known list and not against the
    // previous case's result.
    config.SceneNames = {"x", "y"};
  }
}

}  // namespace

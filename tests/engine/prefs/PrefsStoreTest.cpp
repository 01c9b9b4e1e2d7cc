// The store's contract with its callers: values by type, presence, deletion, and what reaches the
// file and when.
#include "engine/prefs/PrefsStore.h"

#include "tests/engine/prefs/PrefsTestSupport.h"

#include <climits>
#include <cmath>
#include <limits>

using Engine::Prefs::PrefsStore;
using PrefsTest::PrefsFileTest;
using PrefsTest::Sql;

namespace {

using PrefsStoreFile = PrefsFileTest;

// Drives the store through its typed calls and, for the file tests, looks at the same file with
// plain SQL, so that what the getters say and what is on disk are checked separately. Setters and
// deletions show in the getters at once and reach the file with Save or when the store is
// destroyed. Inner blocks end a store's life before the file is read or opened again. Counted log
// messages show which problems are reported, and how loudly.
TEST_F(PrefsStoreFile, ReopenReadsBackEveryTypeExactly) {
  // The length is given because the string would otherwise end at the first zero byte, as "a".
  const std::string withNul("a\0b", 3);
  {
    auto store = PrefsStore::Open(_path);
    store->SetInt("min", INT_MIN);
    store->SetInt("max", INT_MAX);
    store->SetFloat("tenth", 0.1f);
    store->SetFloat("down", -std::numeric_limits<float>::infinity());
    store->SetString("empty", "");
    store->SetString("utf8", "Ærø \xE2\x9C\x93");
    store->SetString("nul", withNul);
    store->Save();
  }
  // Each kind keeps its own storage class, so a save reads plainly in the sqlite3 tool.
  EXPECT_EQ(Sql(_path, "SELECT key, type, typeof(value) FROM prefs WHERE key IN ('max','tenth','utf8') ORDER BY key"),
            (std::vector<std::string>{"max|int|integer", "tenth|float|real", "utf8|string|text"}));

  auto store = PrefsStore::Open(_path);
  EXPECT_EQ(store->GetInt("min"), INT_MIN);
  EXPECT_EQ(store->GetInt("max"), INT_MAX);
  EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
  EXPECT_EQ(store->GetFloat("down"), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(store->HasKey("empty"));
  // A stored empty string is a value, so the default is not used.
  EXPECT_EQ(store->GetString("empty", "def"), "");
  EXPECT_EQ(store->GetString("utf8"), "Ærø \xE2\x9C\x93");
  EXPECT_EQ(store->GetString("nul"), withNul);
  EXPECT_TRUE(Messages(Engine::Log::Level::Error).empty());
}

// Reads each key as all three types. Nothing is converted, not even the int 7 to a float: a getter
// of another type answers as if the key were missing.
TEST(PrefsStore, ReadingAnotherTypeGivesTheDefault) {
  auto store = PrefsStore::InMemory();
  store->SetInt("i", 7);
  store->SetFloat("f", 2.5f);
  store->SetString("s", "12");
  struct Case { const char* key; int asInt; float asFloat; std::string asString; };
  const Case cases[] = {
      {"i", 7, -1.f, "def"},
      {"f", -1, 2.5f, "def"},
      {"s", -1, -1.f, "12"},   // text that looks like a number is still text
      {"none", -1, -1.f, "def"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(store->GetFloat(c.key, -1.f), c.asFloat);
    EXPECT_EQ(store->GetString(c.key, "def"), c.asString);
  }
}

TEST_F(PrefsStoreFile, SettingAnotherTypeReplacesTheKeyInTheFileToo) {
  {
    auto store = PrefsStore::Open(_path);
    store->SetInt("k", 3);
    store->Save();
    store->SetString("k", "three");
    // The int is gone before any save, so the default comes back.
    EXPECT_EQ(store->GetInt("k", -1), -1);
    store->Save();
  }
  // One row means the key was replaced, with its type, rather than added a second time.
  EXPECT_EQ(Sql(_path, "SELECT type, value FROM prefs"), (std::vector<std::string>{"string|three"}));
  EXPECT_EQ(PrefsStore::Open(_path)->GetString("k"), "three");
}

TEST_F(PrefsStoreFile, ChangesAreSeenAtOnceButReachTheFileOnlyOnSave) {
  auto store = PrefsStore::Open(_path);
  store->SetInt("coins", 10);
  store->SetString("name", "x");
  EXPECT_EQ(store->GetInt("coins"), 10);
  // The count works because opening has already created the table; it is 0 because nothing is
  // saved yet.
  EXPECT_EQ(Sql(_path, "SELECT count(*) FROM prefs"), (std::vector<std::string>{"0"}));

  store->Save();
  EXPECT_EQ(Sql(_path, "SELECT key, value FROM prefs ORDER BY key"),
            (std::vector<std::string>{"coins|10", "name|x"}));

  store->SetInt("coins", 11);
  store->DeleteKey("name");
  EXPECT_FALSE(store->HasKey("name"));
  // Both the new value and the deletion are held back, so the file still shows the previous save.
  EXPECT_EQ(Sql(_path, "SELECT key, value FROM prefs ORDER BY key"),
            (std::vector<std::string>{"coins|10", "name|x"}));
  store->Save();
  EXPECT_EQ(Sql(_path, "SELECT key, value FROM prefs ORDER BY key"), (std::vector<std::string>{"coins|11"}));
}

TEST_F(PrefsStoreFile, DeletionsAreCommittedBySave) {
  {
    auto store = PrefsStore::Open(_path);
    for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
    store->Save();

    store->DeleteKey("b");
    store->DeleteKey("missing");  // nothing to delete is not an error
    store->DeleteKey("c");
    store->SetInt("c", 2);        // deleted and set again before the save: the new value wins
    EXPECT_FALSE(store->HasKey("b"));
    store->Save();
  }
  EXPECT_EQ(Sql(_path, "SELECT key, value FROM prefs ORDER BY key"),
            (std::vector<std::string>{"a|1", "c|2"}));
  {
    auto store = PrefsStore::Open(_path);
    // The clear has to be applied before the later write. In the opposite order "after" would be
    // deleted along with the old keys.
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    store->SetFloat("after", 1.5f);  // written after the clear, in the same transaction
    store->Save();
  }
  auto store = PrefsStore::Open(_path);
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetFloat("after"), 1.5f);
}

TEST_F(PrefsStoreFile, ReadsValuesPreparedByHandAndSkipsRowsThatCannotBeRead) {
  Sql(_path, PrefsTest::kCreateTable);
  // 'whole' is a float written without a decimal point and still reads as 3. The last three rows
  // do not fit their declared type: text for an int, 2^40, which exceeds INT_MAX, and a number for
  // a string.
  Sql(_path,
      "INSERT INTO prefs VALUES ('zd_current_level', 'int', 42), ('zd_wall_player_hp', 'float', 12.5),"
      " ('whole', 'float', 3), ('zd_vantorel_rate_decline_date', 'string', '-8585000000000000000'),"
      " ('as_text', 'int', '5'), ('too_big', 'int', 1099511627776), ('as_number', 'string', 7)");

  auto store = PrefsStore::Open(_path);
  EXPECT_EQ(store->GetInt("zd_current_level"), 42);
  EXPECT_EQ(store->GetFloat("zd_wall_player_hp", -999.f), 12.5f);
  EXPECT_EQ(store->GetFloat("whole"), 3.f);
  EXPECT_EQ(store->GetString("zd_vantorel_rate_decline_date"), "-8585000000000000000");
  for (const char* bad : {"as_text", "too_big", "as_number"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(store->HasKey(bad));
  }
  // One warning for each skipped row and no error: bad rows do not make the file a damaged one, so
  // it is not moved aside.
  EXPECT_EQ(Messages(Engine::Log::Level::Warning).size(), 3u);
  EXPECT_TRUE(Messages(Engine::Log::Level::Error).empty());
  EXPECT_FALSE(std::filesystem::exists(_path + ".damaged-1"));
}

TEST_F(PrefsStoreFile, NanIsRefusedAndTheOldValueKept) {
  auto store = PrefsStore::Open(_path);
  store->SetFloat("hp", 4.f);
  // SQLite has no NaN and turns one into NULL, so it has to be stopped before it reaches a save.
  store->SetFloat("hp", std::nanf(""));
  EXPECT_EQ(store->GetFloat("hp"), 4.f);
  EXPECT_EQ(Messages(Engine::Log::Level::Warning).size(), 1u);
  store->Save();  // a NaN in the batch would have failed the whole transaction
  EXPECT_EQ(Sql(_path, "SELECT value FROM prefs"), (std::vector<std::string>{"4.0"}));
}

TEST_F(PrefsStoreFile, ACleanExitSavesAndAMissingFolderIsCreated) {
  const std::string nested = (_dir / "data" / "lanternfold" / "prefs.db").string();
  // The temporary store dies at the end of this statement, and its destructor does the saving. The
  // folders above the file do not exist yet.
  PrefsStore::Open(nested)->SetInt("vibro_enabled", 0);  // destroyed without an explicit Save
  auto store = PrefsStore::Open(nested);
  EXPECT_TRUE(store->IsPersistent());
  // The default differs from the saved 0, so a lost value would show up as 1.
  EXPECT_EQ(store->GetInt("vibro_enabled", 1), 0);
}

TEST_F(PrefsStoreFile, AnUnusableLocationKeepsValuesInMemory) {
  // A plain file stands where a folder is needed, so the path can be neither created nor opened.
  PrefsTest::WriteBytes(_dir / "file", "x");
  auto store = PrefsStore::Open((_dir / "file" / "prefs.db").string());  // under a plain file
  EXPECT_FALSE(store->IsPersistent());
  store->SetInt("k", 5);
  // Saving with no file behind the store keeps the value and adds no second error to the one from
  // opening.
  store->Save();
  EXPECT_EQ(store->GetInt("k"), 5);
  EXPECT_EQ(Messages(Engine::Log::Level::Error).size(), 1u);
}

}  // namespace

// A preferences file that is not a sound database of ours is kept, renamed aside, never
// overwritten; the game carries on with empty preferences on a fresh file.
#include "engine/prefs/PrefsStore.h"

#include "tests/engine/prefs/PrefsTestSupport.h"

#include <random>

using Engine::Prefs::PrefsStore;
using PrefsTest::PrefsFileTest;
using PrefsTest::ReadBytes;
using PrefsTest::Sql;
using PrefsTest::WriteBytes;

namespace {

// Puts a file the store cannot use at its path, opens a store there and checks three things: the
// old bytes survive under a numbered name, one error names both paths, and the fresh file works
// and reopens. MakeDamaged produces each kind of damage, and the parameter picks the kind. The
// random bytes come from a fixed seed, so each run sees the same file.
std::string RandomBytes(std::size_t count) {
  std::mt19937 random(7);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

// The first two were never databases and the third is one with broken pages. The last two are
// sound SQLite files whose prefs table has the wrong columns.
enum class Damage { Text, RandomBytes, ScribbledPages, OtherLayout, PrefsWithoutType };

struct DamageCase {
  const char* name;
  Damage damage;
};

class PrefsDamage : public PrefsFileTest, public ::testing::WithParamInterface<DamageCase> {
 protected:
  void MakeDamaged(Damage damage) {
    switch (damage) {
      case Damage::Text:
        WriteBytes(_path, "this is not a database, just some text\n");
        break;
      case Damage::RandomBytes:
        WriteBytes(_path, RandomBytes(8192));
        break;
      // 400 values of 100 digits take some 40,000 bytes, enough for several pages. Bytes 4096 to
      // 12287 are then overwritten, while the start of the file, with SQLite's header and schema,
      // stays intact: a look at the header alone would not find this damage.
      case Damage::ScribbledPages: {
        Sql(_path, PrefsTest::kCreateTable);
        Sql(_path,
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
            "INSERT INTO prefs SELECT 'key' || i, 'string', printf('%0100d', i) FROM n");
        std::string bytes = ReadBytes(_path);
        ASSERT_GT(bytes.size(), 3 * 4096u);
        for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = '\x5a';
        WriteBytes(_path, bytes);
        break;
      }
      case Damage::OtherLayout:
        Sql(_path, "CREATE TABLE prefs(k TEXT, v INTEGER); INSERT INTO prefs VALUES ('coins', 5)");
        break;
      case Damage::PrefsWithoutType:
        Sql(_path, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value NOT NULL)");
        break;
    }
  }
};

TEST_P(PrefsDamage, IsMovedAsideReportedAndReplacedByAnEmptyStore) {
  MakeDamaged(GetParam().damage);
  // Read before the store is opened, since opening moves the file away.
  const std::string original = ReadBytes(_path);
  const std::string aside = _path + ".damaged-1";

  {
    auto store = PrefsStore::Open(_path);
    EXPECT_TRUE(store->IsPersistent());
    // The OtherLayout file does hold a 'coins' row, and nothing of it may show through.
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetInt("coins", 3), 3);
    store->SetInt("coins", 9);
    store->Save();
  }

  EXPECT_EQ(ReadBytes(aside), original) << "the damaged file is kept as it was";
  const auto errors = Messages(Engine::Log::Level::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'" + _path + "'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("'" + aside + "'"), std::string::npos) << errors[0];

  // The fresh file is a sound one: it opens again without another move.
  EXPECT_EQ(PrefsStore::Open(_path)->GetInt("coins"), 9);
  EXPECT_FALSE(std::filesystem::exists(_path + ".damaged-2"));
  // Counts the second opening as well, which therefore has to stay silent.
  EXPECT_EQ(Engine::Log::ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsDamage,
                         ::testing::Values(DamageCase{"Text", Damage::Text},
                                           DamageCase{"RandomBytes", Damage::RandomBytes},
                                           DamageCase{"ScribbledPages", Damage::ScribbledPages},
                                           DamageCase{"OtherLayout", Damage::OtherLayout},
                                           DamageCase{"PrefsWithoutType", Damage::PrefsWithoutType}),
                         [](const auto& param) { return std::string(param.param.name); });

using PrefsDamageTwice = PrefsFileTest;

// Number 1 is taken by a file and number 2 only by a leftover "-wal". SQLite finds a write-ahead
// log by the database's name plus that suffix, so a file moved to ".damaged-2" would be paired
// with a log that is not its own. The first free number is 3.
TEST_F(PrefsDamageTwice, NeverOverwritesAnEarlierDamagedFile) {
  WriteBytes(_path + ".damaged-1", "first");
  WriteBytes(_path + ".damaged-2-wal", "a companion of an earlier one");
  WriteBytes(_path, "second");

  // The returned store is dropped at once; opening alone has to do the move.
  PrefsStore::Open(_path);

  EXPECT_EQ(ReadBytes(_path + ".damaged-1"), "first");
  EXPECT_EQ(ReadBytes(_path + ".damaged-2-wal"), "a companion of an earlier one");
  EXPECT_EQ(ReadBytes(_path + ".damaged-3"), "second");
  // The replacement left by the first opening is accepted, so no fourth name appears.
  EXPECT_TRUE(PrefsStore::Open(_path)->IsPersistent());
  EXPECT_FALSE(std::filesystem::exists(_path + ".damaged-4"));
}

}  // namespace

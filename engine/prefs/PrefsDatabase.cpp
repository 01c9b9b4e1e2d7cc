// The preferences file on SQLite. Every statement is prepared once with bound parameters; the
// journal is a write-ahead log synced in full on each commit, so a process killed in the middle of
// a save leaves the previous commit readable and the next open recovers it.
#include "engine/prefs/PrefsDatabase.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <strings.h>
#include <utility>

namespace Engine::Prefs {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
    "('int','float','string')), value NOT NULL)";

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

enum class Outcome { Ok, Damaged, Failed };

struct Verdict {
  Outcome Result = Outcome::Ok;
  std::string Reason;
};

// Only what says "this file is not a sound database" counts as damage. Anything else (no
// permission, a full disk, a lock held elsewhere) is about the surroundings, and moving the file
// aside for it would lose a good save.
Verdict Classify(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  return {damaged ? Outcome::Damaged : Outcome::Failed, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

StatementHandle Prepare(sqlite3* db, std::string_view sql, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                          &raw, nullptr);
  return StatementHandle(raw);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  if (!text) return {};
  return {reinterpret_cast<const char*>(text),
          static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

Verdict CheckIntegrity(sqlite3* db) {
  int rc = SQLITE_OK;
  auto statement = Prepare(db, "PRAGMA integrity_check", rc);
  if (rc != SQLITE_OK) return Classify(db, rc);
  rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) return Classify(db, rc);
  const std::string_view first = ColumnText(statement.get(), 0);
  if (first != "ok") return {Outcome::Damaged, fmt::format("integrity check: {}", first)};
  return {};
}

// A prefs table laid out otherwise was not written by this store; reading it as ours would
// misread every value, and writing into it would fail on every save.
Verdict CheckLayout(sqlite3* db) {
  struct Column {
    std::string_view Name;
    std::string_view Type;
    int NotNull;
    int PrimaryKey;
  };
  static constexpr std::array<Column, 3> kExpected{{
      {"key", "TEXT", 0, 1}, {"type", "TEXT", 1, 0}, {"value", "", 1, 0}}};

  int rc = SQLITE_OK;
  auto statement = Prepare(
      db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid", rc);
  if (rc != SQLITE_OK) return Classify(db, rc);
  std::size_t count = 0;
  bool matches = true;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    if (count < kExpected.size()) {
      const Column& want = kExpected[count];
      matches = matches && SameWord(ColumnText(statement.get(), 0), want.Name) &&
                SameWord(ColumnText(statement.get(), 1), want.Type) &&
                sqlite3_column_int(statement.get(), 2) == want.NotNull &&
                sqlite3_column_int(statement.get(), 3) == want.PrimaryKey;
    }
    ++count;
  }
  if (rc != SQLITE_DONE) return Classify(db, rc);
  if (count != 0 && (count != kExpected.size() || !matches))
    return {Outcome::Damaged, "its prefs table has another layout"};
  return {};
}

// The files SQLite keeps beside a database. Any still there when the file is judged damaged belong
// to it and travel with it, so the fresh file never starts next to another file's log.
constexpr std::array<std::string_view, 3> kCompanions{"-wal", "-shm", "-journal"};

bool Taken(const std::string& candidate) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(candidate, ec))) return true;
  for (std::string_view suffix : kCompanions)
    if (fs::exists(fs::symlink_status(candidate + std::string(suffix), ec))) return true;
  return false;
}

// Returns the new name, or empty when the file could not be moved.
std::string MoveAside(const std::string& path) {
  for (int n = 1; n < 100000; ++n) {
    std::string aside = fmt::format("{}.damaged-{}", path, n);
    if (Taken(aside)) continue;
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return {};
    for (std::string_view suffix : kCompanions) {
      const std::string companion = path + std::string(suffix);
      if (fs::exists(fs::symlink_status(companion, ec)))
        fs::rename(companion, aside + std::string(suffix), ec);
    }
    return aside;
  }
  return {};
}

}  // namespace

struct PrefsConnection {
  DbHandle Db;  // declared first: the statements below are finalised before it closes
  StatementHandle Begin;
  StatementHandle Commit;
  StatementHandle Rollback;
  StatementHandle DeleteAll;
  StatementHandle Delete;
  StatementHandle Put;
  StatementHandle SelectAll;
};

namespace {

std::unique_ptr<PrefsConnection> TryOpen(const std::string& path, Verdict& verdict) {
  auto connection = std::make_unique<PrefsConnection>();
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection->Db.reset(raw);
  if (rc != SQLITE_OK) {
    verdict = {Outcome::Failed, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    return nullptr;
  }
  sqlite3* db = raw;
  sqlite3_busy_timeout(db, 2000);

  verdict = CheckIntegrity(db);
  if (verdict.Result == Outcome::Ok) verdict = CheckLayout(db);
  if (verdict.Result != Outcome::Ok) return nullptr;

  for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kCreateTable}) {
    rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      verdict = Classify(db, rc);
      return nullptr;
    }
  }

  PrefsConnection& c = *connection;
  const std::pair<StatementHandle*, std::string_view> statements[] = {
      {&c.Begin, "BEGIN IMMEDIATE"},
      {&c.Commit, "COMMIT"},
      {&c.Rollback, "ROLLBACK"},
      {&c.DeleteAll, "DELETE FROM prefs"},
      {&c.Delete, "DELETE FROM prefs WHERE key = ?1"},
      {&c.Put,
       "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&c.SelectAll, "SELECT key, type, value FROM prefs ORDER BY key"},
  };
  for (const auto& [slot, sql] : statements) {
    *slot = Prepare(db, sql, rc);
    if (rc != SQLITE_OK) {
      verdict = Classify(db, rc);
      return nullptr;
    }
  }
  verdict = {};
  return connection;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path) {
  // The data directory may not exist on a first run; SQLite creates files, not folders.
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  Verdict verdict;
  auto connection = TryOpen(path, verdict);
  if (verdict.Result == Outcome::Damaged) {
    const std::string aside = MoveAside(path);
    if (aside.empty()) {
      Log::Error(fmt::format(
          "Preferences file '{}' is damaged ({}) and could not be moved aside; preferences are "
          "kept in memory only",
          path, verdict.Reason));
      return nullptr;
    }
    Log::Error(fmt::format(
        "Preferences file '{}' is damaged ({}); moved it aside to '{}' and started with empty "
        "preferences",
        path, verdict.Reason, aside));
    connection = TryOpen(path, verdict);
  }
  if (!connection) {
    Log::Error(fmt::format("Cannot open preferences file '{}' ({}); preferences are kept in memory only",
                           path, verdict.Reason));
    return nullptr;
  }
  return std::unique_ptr<PrefsDatabase>(new PrefsDatabase(path, std::move(connection)));
}

PrefsDatabase::PrefsDatabase(std::string path, std::unique_ptr<PrefsConnection> connection)
    : _path(std::move(path)), _connection(std::move(connection)) {}

PrefsDatabase::~PrefsDatabase() = default;

void PrefsDatabase::Load(const std::function<void(std::string, PrefsValue)>& visit) const {
  sqlite3_stmt* select = _connection->SelectAll.get();
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    if (sqlite3_column_type(select, 0) == SQLITE_NULL) continue;
    std::string key(ColumnText(select, 0));
    const std::string_view type = ColumnText(select, 1);
    const int storage = sqlite3_column_type(select, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
      const std::int64_t wide = sqlite3_column_int64(select, 2);
      if (wide >= INT_MIN && wide <= INT_MAX) {
        visit(std::move(key), PrefsValue(std::in_place_type<int>, static_cast<int>(wide)));
        continue;
      }
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      // A whole number typed by hand for a float is still that number.
      visit(std::move(key),
            PrefsValue(std::in_place_type<float>, static_cast<float>(sqlite3_column_double(select, 2))));
      continue;
    } else if (type == "string" && storage == SQLITE_TEXT) {
      visit(std::move(key), PrefsValue(std::in_place_type<std::string>, ColumnText(select, 2)));
      continue;
    }
    Log::Warning(fmt::format("Preferences entry '{}' in '{}' does not hold a valid {} value; ignored",
                             key, _path, type));
  }
  if (rc != SQLITE_DONE)
    Log::Error(fmt::format("Reading preferences from '{}' failed: {}", _path,
                           sqlite3_errmsg(_connection->Db.get())));
  sqlite3_reset(select);
}

bool PrefsDatabase::Run(sqlite3_stmt* statement, std::string_view what) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE) return true;
  Log::Error(fmt::format("Saving preferences to '{}' failed while {}: {}", _path, what,
                         sqlite3_errmsg(_connection->Db.get())));
  return false;
}

namespace {

// SQLite reads a null text pointer as SQL NULL, and an empty view may carry one.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                    SQLITE_STATIC);
}

}  // namespace

bool PrefsDatabase::Begin() { return Run(_connection->Begin.get(), "starting the transaction"); }

bool PrefsDatabase::DeleteAllRows() { return Run(_connection->DeleteAll.get(), "deleting every key"); }

bool PrefsDatabase::Delete(std::string_view key) {
  sqlite3_stmt* statement = _connection->Delete.get();
  BindText(statement, 1, key);
  return Run(statement, "deleting a key");
}

bool PrefsDatabase::Put(std::string_view key, const PrefsValue& value) {
  sqlite3_stmt* statement = _connection->Put.get();
  BindText(statement, 1, key);
  if (const int* number = std::get_if<int>(&value)) {
    BindText(statement, 2, "int");
    sqlite3_bind_int(statement, 3, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    BindText(statement, 2, "float");
    sqlite3_bind_double(statement, 3, static_cast<double>(*real));
  } else {
    BindText(statement, 2, "string");
    BindText(statement, 3, std::get<std::string>(value));
  }
  return Run(statement, "writing a key");
}

bool PrefsDatabase::Commit() { return Run(_connection->Commit.get(), "committing"); }

void PrefsDatabase::Rollback() {
  // SQLite has already rolled back after some failures (a full disk, an I/O error).
  if (sqlite3_get_autocommit(_connection->Db.get()) == 0) {
    sqlite3_step(_connection->Rollback.get());
    sqlite3_reset(_connection->Rollback.get());
  }
}

}  // namespace Engine::Prefs

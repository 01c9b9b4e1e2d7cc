// The SQLite file behind a PrefsStore: opening it (and moving a damaged one aside), reading every
// entry, and the few statements a save runs inside one transaction. The store keeps the values in
// memory; this class only moves them to and from the file.
#pragma once

#include "engine/prefs/PrefsValue.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine::Prefs {

struct PrefsConnection;  // the open file and its prepared statements, in the .cpp

class PrefsDatabase {
 public:
  // Opens (creating) the file and its table. A damaged file is renamed to "<path>.damaged-<n>"
  // with the first n not taken, and a fresh file is started in its place; the log names both.
  // Returns nullptr (after logging why) only when no usable file can be had at all.
  static std::unique_ptr<PrefsDatabase> Open(const std::string& path);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  const std::string& Path() const { return _path; }

  // Every readable entry. Rows that cannot be what they claim (an int stored as text, an int
  // out of range) are reported as warnings and skipped, so their key reads as absent.
  void Load(const std::function<void(std::string key, PrefsValue value)>& visit) const;

  // A save: Begin, any number of changes, Commit. On a false return the caller calls Rollback.
  bool Begin();
  bool DeleteAllRows();
  bool Delete(std::string_view key);
  bool Put(std::string_view key, const PrefsValue& value);
  bool Commit();
  void Rollback();

 private:
  PrefsDatabase(std::string path, std::unique_ptr<PrefsConnection> connection);
  bool Run(sqlite3_stmt* statement, std::string_view what);

  std::string _path;
  std::unique_ptr<PrefsConnection> _connection;
};

}  // namespace Engine::Prefs

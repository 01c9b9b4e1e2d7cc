// The key-value preferences store: int, float and string values by key, kept in memory and
// written to an SQLite file only on Save, all changes since the last Save in one transaction.
//
// Reads see every change at once. A key holds one type at a time: setting it with another type
// replaces the old value, and reading it as a type it does not hold returns the caller's default
// (an int read as float included), as the classic engine store does; the game never depends on
// reading across types. Main thread only.
#pragma once

#include "engine/prefs/PrefsValue.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Engine::Prefs {

class PrefsDatabase;

class PrefsStore {
 public:
  // Opens (creating) the file and reads every entry. A damaged file is moved aside to
  // "<path>.damaged-<n>" and the store starts empty on a fresh file; when no file can be used at
  // all the store keeps its values in memory only. Both are reported in the log; neither throws.
  static std::unique_ptr<PrefsStore> Open(const std::string& path);
  // A store without a file (tests, tools): Save only forgets what was dirty.
  static std::unique_ptr<PrefsStore> InMemory();

  // A clean exit saves, so the destructor does.
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int         GetInt(std::string_view key, int def = 0) const;
  float       GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;

  void SetInt(std::string_view key, int value);
  // NaN cannot be stored (SQLite keeps it as NULL); it is refused with a warning and the key
  // keeps its previous value. Infinities are kept.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits every change since the last Save in one transaction; nothing changed, nothing written.
  // On failure the log says why, the file keeps its last commit and the changes stay pending for
  // the next Save.
  void Save();

  // Whether a file is behind the store (false for InMemory and for a file that could not be used).
  bool IsPersistent() const { return _db != nullptr; }

 private:
  struct Entry {
    PrefsValue Value;
    bool Dirty = false;
  };

  explicit PrefsStore(std::unique_ptr<PrefsDatabase> db);
  bool Holds(std::string_view key, const PrefsValue& value) const;
  Entry& Slot(std::string_view key);  // the entry to write, created if absent, marked dirty
  bool WriteChanges();

  std::map<std::string, Entry, std::less<>> _values;
  std::set<std::string, std::less<>> _deleted;  // keys removed since the last Save
  bool _clearAll = false;                       // DeleteAll since the last Save
  bool _pending = false;                        // anything to write at all
  std::unique_ptr<PrefsDatabase> _db;
};

}  // namespace Engine::Prefs

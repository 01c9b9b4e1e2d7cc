// The in-memory side of the preferences store: values, what changed since the last save, and
// the save that hands those changes to the file in one transaction.
#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsDatabase.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine::Prefs {

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path) {
  std::unique_ptr<PrefsStore> store(new PrefsStore(PrefsDatabase::Open(path)));
  if (store->_db) {
    store->_db->Load([&store](std::string key, PrefsValue value) {
      store->_values.emplace(std::move(key), Entry{std::move(value), false});
    });
  }
  return store;
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
  return std::unique_ptr<PrefsStore>(new PrefsStore(nullptr));
}

PrefsStore::PrefsStore(std::unique_ptr<PrefsDatabase> db) : _db(std::move(db)) {}

PrefsStore::~PrefsStore() { Save(); }

int PrefsStore::GetInt(std::string_view key, int def) const {
  const auto it = _values.find(key);
  if (it == _values.end()) return def;
  const int* value = std::get_if<int>(&it->second.Value);
  return value ? *value : def;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
  const auto it = _values.find(key);
  if (it == _values.end()) return def;
  const float* value = std::get_if<float>(&it->second.Value);
  return value ? *value : def;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) const {
  const auto it = _values.find(key);
  if (it == _values.end()) return std::string(def);
  const std::string* value = std::get_if<std::string>(&it->second.Value);
  return value ? *value : std::string(def);
}

bool PrefsStore::Holds(std::string_view key, const PrefsValue& value) const {
  const auto it = _values.find(key);
  return it != _values.end() && it->second.Value == value;
}

PrefsStore::Entry& PrefsStore::Slot(std::string_view key) {
  _pending = true;
  auto it = _values.find(key);
  if (it == _values.end()) {
    // A key deleted and set again before a save is simply written anew.
    if (const auto gone = _deleted.find(key); gone != _deleted.end()) _deleted.erase(gone);
    it = _values.emplace(std::string(key), Entry{}).first;
  }
  it->second.Dirty = true;
  return it->second;
}

// Writing the value a key already holds changes nothing, so a caller that saves after every
// change (the wallets do) costs no transaction when nothing moved.
void PrefsStore::SetInt(std::string_view key, int value) {
  if (Holds(key, PrefsValue(std::in_place_type<int>, value))) return;
  Slot(key).Value.emplace<int>(value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Warning(fmt::format("Preferences: NaN refused for '{}'", key));
    return;
  }
  if (Holds(key, PrefsValue(std::in_place_type<float>, value))) return;
  Slot(key).Value.emplace<float>(value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  const auto it = _values.find(key);
  const std::string* held = it == _values.end() ? nullptr : std::get_if<std::string>(&it->second.Value);
  if (held && *held == value) return;
  PrefsValue& slot = Slot(key).Value;
  // Reuse the string already held, so rewriting a key does not allocate again.
  if (std::string* old = std::get_if<std::string>(&slot))
    old->assign(value);
  else
    slot.emplace<std::string>(value);
}

bool PrefsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
  const auto it = _values.find(key);
  if (it == _values.end()) return;
  _deleted.insert(it->first);
  _values.erase(it);
  _pending = true;
}

void PrefsStore::DeleteAll() {
  _values.clear();
  _deleted.clear();
  _clearAll = true;
  _pending = true;
}

void PrefsStore::Save() {
  if (!_pending) return;
  if (_db && !WriteChanges()) {
    _db->Rollback();
    return;
  }
  for (auto& [key, entry] : _values) entry.Dirty = false;
  _deleted.clear();
  _clearAll = false;
  _pending = false;
}

bool PrefsStore::WriteChanges() {
  if (!_db->Begin()) return false;
  if (_clearAll && !_db->DeleteAllRows()) return false;
  for (const std::string& key : _deleted)
    if (!_db->Delete(key)) return false;
  for (const auto& [key, entry] : _values)
    if (entry.Dirty && !_db->Put(key, entry.Value)) return false;
  return _db->Commit();
}

}  // namespace Engine::Prefs

// The process-wide preferences facade: forwards to the current store.
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"

namespace Engine::Prefs::PlayerPrefs {
namespace {

// Every function below reaches its store through this pointer, which is not owned here. Store()
// reads it afresh on each call, so SetStore takes effect from the next access; null selects the
// fallback.
PrefsStore* gStore = nullptr;

// The static is initialised on the first call only, so the warning appears once and every later
// call shares one store. Values written to it are not carried over by a later SetStore.
PrefsStore& Fallback() {
  static const std::unique_ptr<PrefsStore> fallback = [] {
    Log::Warning("Preferences used before a store was set; using a temporary in-memory store");
    return PrefsStore::InMemory();
  }();
  return *fallback;
}

}  // namespace

void SetStore(PrefsStore* store) { gStore = store; }

PrefsStore& Store() { return gStore ? *gStore : Fallback(); }

int GetInt(std::string_view key, int def) { return Store().GetInt(key, def); }
float GetFloat(std::string_view key, float def) { return Store().GetFloat(key, def); }
std::string GetString(std::string_view key, std::string_view def) { return Store().GetString(key, def); }
void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool HasKey(std::string_view key) { return Store().HasKey(key); }
void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void DeleteAll() { Store().DeleteAll(); }
void Save() { Store().Save(); }

}  // namespace Engine::Prefs::PlayerPrefs

// The process-wide preferences: the store the app opened at start (tests set their own), reached
// by game code through these free functions. The caller keeps ownership of the store and clears
// it (SetStore(nullptr)) before destroying it.
#pragma once

#include "engine/prefs/PrefsStore.h"

#include <string>
#include <string_view>

namespace Engine::Prefs::PlayerPrefs {

// nullptr goes back to the fallback: an in-memory store that warns once when first used, so a
// forgotten set-up shows in the log instead of crashing or writing somewhere unexpected.
void SetStore(PrefsStore* store);
PrefsStore& Store();

int         GetInt(std::string_view key, int def = 0);
float       GetFloat(std::string_view key, float def = 0);
std::string GetString(std::string_view key, std::string_view def = "");
void        SetInt(std::string_view key, int value);
void        SetFloat(std::string_view key, float value);
void        SetString(std::string_view key, std::string_view value);
bool        HasKey(std::string_view key);
void        DeleteKey(std::string_view key);
void        DeleteAll();
void        Save();

}  // namespace Engine::Prefs::PlayerPrefs

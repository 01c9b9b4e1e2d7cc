// The run cache and the order in which it meets the store.
#include "game/data/PlayerDataSerializer.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/playerlevel/StoredArrays.h"
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::Data {
namespace {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
namespace StoredArrays = PlayerLevel::StoredArrays;
using PlayerLevel::ProgressionInfo;

// Lies below any list index, so "nothing bought" cannot be mistaken for entry 0.
constexpr int NoTalent = -1;
constexpr auto BonusesLength = PlayerUpgradeTypeCount;
constexpr auto HeroesLength = PlayerSkinTypeCount;

std::string WithWorld(std::string_view key, int world) { return std::string(key) + std::to_string(world); }
// The world is read at each call, so after a change of world the same getter addresses another
// entry. ExpKey works the same way.
std::string BonusesKey() { return WithWorld(PlayerDataSerializer::BONUSES_SAVE_KEY, ProgressionInfo::CurrentWorld); }
std::string ExpKey() { return WithWorld(PlayerDataSerializer::PLAYER_EXP_SAVE_KEY, ProgressionInfo::CurrentWorld); }
std::string WorldCompletedKey(WorldType world) {
  return WithWorld(PlayerDataSerializer::WORLD_COMPLETED_SAVE_KEY, static_cast<int>(world));
}

// Everything that reads these arrays indexes them by type, so they must hold one entry per
// type: a shorter one is padded with zeros, a longer one cut.
void FitLength(std::vector<int>& values, std::size_t length, std::string_view key) {
  // With 35 types, an array of 33 gains two zeros and one of 40 loses its last five. Growing may
  // move the elements, so hold the vector by reference, not a pointer into it.
  if (values.size() == length) return;
  Engine::Log::Error(fmt::format("{} has {} entries instead of {}; kept as {}", key, values.size(), length, length));
  values.resize(length, 0);
}

bool IsSkin(int value) { return value >= 0 && static_cast<std::size_t>(value) < PlayerSkinTypeCount; }

// The fallback's type decides the result type. A missing key is not added to the map, so reading
// leaves the cache unchanged.
template <class Map, class T>
T CachedOr(const Map& map, std::string_view key, T fallback) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

}  // namespace

float PlayerDataSerializer::GetHP() { return CachedOr(_temporaryStorage.FloatStorage, PLAYER_HP_SAVE_KEY, NON_HP); }

void PlayerDataSerializer::SaveHP(float hp) { _temporaryStorage.FloatStorage[std::string(PLAYER_HP_SAVE_KEY)] = hp; }

// Goes to the cache and the store at once, where SaveHP alone waits for the next Save().
void PlayerDataSerializer::ForceSaveHP(float hp) {
  SaveHP(hp);
  PlayerPrefs::SetFloat(PLAYER_HP_SAVE_KEY, GetHP());
}

int PlayerDataSerializer::GetBarrelsBought() {
  return CachedOr(_temporaryStorage.IntStorage, BOUGHT_BARREL_SAVE_KEY, 0);
}

void PlayerDataSerializer::AddBarrelsBought(int count) {
  _temporaryStorage.IntStorage[std::string(BOUGHT_BARREL_SAVE_KEY)] = GetBarrelsBought() + count;
}

// Checked again on reading because SaveSkin caches whatever value it is given.
PlayerSkinType PlayerDataSerializer::GetSkin() {
  const int skin = CachedOr(_temporaryStorage.IntStorage, SKIN_SAVE_KEY, 0);
  return IsSkin(skin) ? static_cast<PlayerSkinType>(skin) : PlayerSkinType::Archer;
}

// Without upgrades only the cached hero changes; with them the running round's current skin
// follows too.
void PlayerDataSerializer::SaveSkin(PlayerSkinType skin, PlayerUpgrades* upgrades) {
  if (upgrades != nullptr) upgrades->CurrentSkin = skin;
  _temporaryStorage.IntStorage[std::string(SKIN_SAVE_KEY)] = static_cast<int>(skin);
}

int PlayerDataSerializer::GetKeys() { return CachedOr(_temporaryStorage.IntStorage, KEYS_SAVE_KEY, 0); }

void PlayerDataSerializer::SaveKeys(int keys) { _temporaryStorage.IntStorage[std::string(KEYS_SAVE_KEY)] = keys; }

// Hands out the live array of the current world: changes made through the reference to a cached
// entry reach the store at the next Save() in that world.
std::vector<int>& PlayerDataSerializer::GetBonuses() {
  const std::string key = BonusesKey();
  const auto found = _temporaryStorage.IntArrStorage.find(key);
  if (found != _temporaryStorage.IntArrStorage.end()) {
    // Callers index it by type; whoever changed it in place may have changed its length too.
    FitLength(found->second, BonusesLength, key);
    return found->second;
  }
  // Each world its own scratch array, so a world's zeros never stand in for another's.
  std::vector<int>& unkept = _unkeptBonuses[key];
  // Zeroed at each call, so values written into it are lost at the next one. Only SaveBonuses or
  // LoadBonuses creates an entry that keeps them.
  unkept.assign(BonusesLength, 0);
  return unkept;
}

void PlayerDataSerializer::SaveBonuses(const std::vector<int>& bonuses) {
  const std::string key = BonusesKey();
  std::vector<int>& cached = _temporaryStorage.IntArrStorage[key];
  // Callers may pass back the very array GetBonuses gave them; it is then already up to date and
  // needs no copy.
  if (&cached != &bonuses) cached = bonuses;
  FitLength(cached, BonusesLength, key);
}

void PlayerDataSerializer::ResetBonuses() {
  const std::string key = BonusesKey();
  // The cached entry is refilled in place, never erased: callers hold on to it.
  PlayerPrefs::DeleteKey(key);
  PlayerPrefs::Save();
  // The key is gone by now, so this reads the default zeros into the cache. Loading before the
  // delete would bring the old levels back.
  LoadBonuses();
}

float PlayerDataSerializer::GetPlayerExp() { return CachedOr(_temporaryStorage.FloatStorage, ExpKey(), 0.0f); }

void PlayerDataSerializer::SavePlayerExp(float exp) {
  // Saved at every kill: the world's key is composed on the stack and its entry found without
  // making a string; only the first save in a world makes the key.
  std::array<char, 64> key{};
  // The returned size is what the full key needs, even when the buffer was too small to hold it.
  const auto composed =
      fmt::format_to_n(key.data(), key.size(), "{}{}", PLAYER_EXP_SAVE_KEY, ProgressionInfo::CurrentWorld);
  auto& stored = _temporaryStorage.FloatStorage;
  // A key longer than 64 characters was cut and must not be looked up; it takes the slower path
  // through ExpKey(). The composed text has to stay identical to ExpKey()'s, or the entry is not
  // found here.
  const auto found = composed.size <= key.size() ? stored.find(std::string_view(key.data(), composed.size))
                                                 : stored.end();
  if (found != stored.end()) {
    found->second = exp;
  } else {
    stored[ExpKey()] = exp;
  }
}

void PlayerDataSerializer::ResetPlayerExp() {
  PlayerPrefs::DeleteKey(ExpKey());
  PlayerPrefs::Save();
  LoadPlayerExp();
}

// Call this after CurrentWorld changes. Until then a world not yet cached reads as zero bonuses
// and zero experience, and a Save() would write those zeros over its stored values.
void PlayerDataSerializer::LoadWorldDependent() {
  LoadBonuses();
  LoadPlayerExp();
}

// One scratch array is enough here because the heroes' key carries no world. Like the one in
// GetBonuses, it is zeroed at each call.
std::vector<int>& PlayerDataSerializer::GetHeroesLevel() {
  const auto found = _temporaryStorage.IntArrStorage.find(PLAYER_HEROES_LEVELS);
  if (found != _temporaryStorage.IntArrStorage.end()) return found->second;
  _unkeptHeroesLevels.assign(HeroesLength, 0);
  return _unkeptHeroesLevels;
}

// Unlike SaveBonuses this also writes the array to the store at once, after fitting it to one
// entry per hero.
void PlayerDataSerializer::SaveHeroesLevel(const std::vector<int>& levels) {
  std::vector<int>& cached = _temporaryStorage.IntArrStorage[std::string(PLAYER_HEROES_LEVELS)];
  if (&cached != &levels) cached = levels;
  FitLength(cached, HeroesLength, PLAYER_HEROES_LEVELS);
  StoredArrays::SetIntArray(PLAYER_HEROES_LEVELS, cached);
}

// Rank experience, the talent indexes and the world counters bypass the cache: they are read from
// and written to the store directly, so neither Load nor Reset handles them here.
int PlayerDataSerializer::GetPlayerRankExp() { return PlayerPrefs::GetInt(PLAYER_RANK_EXP_SAVE_KEY, 0); }

void PlayerDataSerializer::SavePlayerRankExp(int value) {
  PlayerPrefs::SetInt(PLAYER_RANK_EXP_SAVE_KEY, value);
  PlayerPrefs::Save();
}

int PlayerDataSerializer::GetPlayerLastBoughtTalentIndex() {
  return PlayerPrefs::GetInt(PLAYER_LAST_BOUGHT_TALENT_INDEX_SAVE_KEY, NoTalent);
}

void PlayerDataSerializer::SavePlayerLastBoughtTalentIndex(int index) {
  PlayerPrefs::SetInt(PLAYER_LAST_BOUGHT_TALENT_INDEX_SAVE_KEY, index);
  PlayerPrefs::Save();
}

int PlayerDataSerializer::GetPlayerLastBoughtRankTalentIndex() {
  return PlayerPrefs::GetInt(PLAYER_LAST_BOUGHT_RANK_TALENT_INDEX_SAVE_KEY, NoTalent);
}

void PlayerDataSerializer::SavePlayerLastBoughtRankTalentIndex(int index) {
  PlayerPrefs::SetInt(PLAYER_LAST_BOUGHT_RANK_TALENT_INDEX_SAVE_KEY, index);
  PlayerPrefs::Save();
}

int PlayerDataSerializer::GetWorldCompletedCount(WorldType world) {
  return PlayerPrefs::GetInt(WorldCompletedKey(world), 0);
}

void PlayerDataSerializer::IncreaseWorldCompletedCounter(WorldType world) {
  // A world never completed reads 0, so its first completion stores 1.
  PlayerPrefs::SetInt(WorldCompletedKey(world), GetWorldCompletedCount(world) + 1);
  PlayerPrefs::Save();
}

void PlayerDataSerializer::Load() {
  SaveHP(PlayerPrefs::GetFloat(PLAYER_HP_SAVE_KEY, NON_HP));
  _temporaryStorage.IntStorage[std::string(BOUGHT_BARREL_SAVE_KEY)] = PlayerPrefs::GetInt(BOUGHT_BARREL_SAVE_KEY, 0);

  const int skin = PlayerPrefs::GetInt(SKIN_SAVE_KEY, 0);
  if (!IsSkin(skin)) Engine::Log::Warning(fmt::format("Stored hero {} is no hero; the Archer is used", skin));
  // A stored 7 is cached as 0, while the store keeps the 7 until the next Save().
  _temporaryStorage.IntStorage[std::string(SKIN_SAVE_KEY)] = IsSkin(skin) ? skin : 0;
  SaveKeys(PlayerPrefs::GetInt(KEYS_SAVE_KEY, 0));

  LoadBonuses();
  // Goes through SaveHeroesLevel, so loading also writes the fitted array back to the store.
  SaveHeroesLevel(StoredArrays::GetIntArray(PLAYER_HEROES_LEVELS, 0, static_cast<int>(HeroesLength)));
  LoadPlayerExp();

  // Last: the per-world entries above belong to the world in memory before this load.
  ProgressionInfo::Load();
}

// Values missing from the cache are written as their getters' fallbacks: NON_HP, no barrels, the
// Archer, no keys. Reset relies on this to store a fresh state. The per-world entries go out for
// the current world only.
void PlayerDataSerializer::Save() {
  PlayerPrefs::SetFloat(PLAYER_HP_SAVE_KEY, GetHP());
  PlayerPrefs::SetInt(BOUGHT_BARREL_SAVE_KEY, GetBarrelsBought());
  PlayerPrefs::SetInt(SKIN_SAVE_KEY, static_cast<int>(GetSkin()));
  PlayerPrefs::SetInt(KEYS_SAVE_KEY, GetKeys());

  const std::string bonusesKey = BonusesKey();
  std::vector<int>& bonuses = GetBonuses();
  FitLength(bonuses, BonusesLength, bonusesKey);
  StoredArrays::SetIntArray(bonusesKey, bonuses);

  std::vector<int>& heroes = GetHeroesLevel();
  // GetHeroesLevel hands out its array without fitting it, and a caller may have resized it in
  // place, so the length is restored before storing.
  FitLength(heroes, HeroesLength, PLAYER_HEROES_LEVELS);
  StoredArrays::SetIntArray(PLAYER_HEROES_LEVELS, heroes);

  PlayerPrefs::SetFloat(ExpKey(), GetPlayerExp());
  ProgressionInfo::Save();
  // Comes last so that one call covers all the values set above.
  PlayerPrefs::Save();
}

void PlayerDataSerializer::Reset() {
  _temporaryStorage.FloatStorage.clear();
  _temporaryStorage.IntStorage.clear();
  // Arrays are zeroed in place rather than dropped (callers hold on to them); zeros are what an
  // empty cache reads as.
  for (auto& [key, values] : _temporaryStorage.IntArrStorage) values.assign(values.size(), 0);
  // With both maps empty and the arrays zeroed, this overwrites the stored values with the
  // fallbacks. Arrays of other worlds are zeroed in the cache only; their stored keys stay.
  Save();
}

void PlayerDataSerializer::LoadBonuses() {
  const std::string key = BonusesKey();
  std::vector<int> bonuses = StoredArrays::GetIntArray(key, 0, static_cast<int>(BonusesLength));
  FitLength(bonuses, BonusesLength, key);
  // Swapping the contents keeps the cached vector itself in place, so references from GetBonuses
  // stay valid. Iterators and element pointers do not: they follow the old buffer, which is freed
  // on return.
  _temporaryStorage.IntArrStorage[key].swap(bonuses);
}

// SavePlayerExp touches only the cache, so loading writes nothing back to the store.
void PlayerDataSerializer::LoadPlayerExp() { SavePlayerExp(PlayerPrefs::GetFloat(ExpKey(), 0.0f)); }

}  // namespace Modules::QX::Data

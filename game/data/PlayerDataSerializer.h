// The saved-data cache: the state of the player's run (health carried between levels, barrels
// bought, chosen hero, chest keys, the current world's upgrade levels and experience, hero
// levels) kept in memory in front of the preferences store. The cache reaches the store only
// on Save (at checkpoints) and is read back by Load (at start, after a lost or abandoned
// round), so a failed run falls back to its last checkpoint. Rank experience, bought talents
// and world completions bypass the cache. Class-wide, main thread only; it lives as long as
// the process, across scene loads.
//
// The per-world keys end in the current world's number (ProgressionInfo::CurrentWorld) with
// no separator: world 3's experience is "zd_wall_player_exp3".
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/PlayerTypes.h"
#include "game/data/WorldType.h"

namespace Modules::QX::Data {

class PlayerUpgrades;

class PlayerDataSerializer {
 public:
  static constexpr std::string_view PLAYER_HP_SAVE_KEY = "zd_wall_player_hp";
  static constexpr std::string_view BOUGHT_BARREL_SAVE_KEY = "zda_wall_player_bought_barrel";
  static constexpr std::string_view SKIN_SAVE_KEY = "zd_wall_player_skin";
  static constexpr std::string_view KEYS_SAVE_KEY = "zd_wall_player_keys";
  static constexpr std::string_view BONUSES_SAVE_KEY = "zd_wall_player_bonuses_";  // + world
  static constexpr std::string_view PLAYER_EXP_SAVE_KEY = "zd_wall_player_exp";    // + world
  static constexpr std::string_view PLAYER_HEROES_LEVELS = "zd_wall_player_heroes_levels";
  static constexpr std::string_view PLAYER_RANK_EXP_SAVE_KEY = "zd_wall_player_rank_exp";
  static constexpr std::string_view PLAYER_LAST_BOUGHT_TALENT_INDEX_SAVE_KEY = "zd_wall_player_last_bought_talent";
  static constexpr std::string_view PLAYER_LAST_BOUGHT_RANK_TALENT_INDEX_SAVE_KEY =
      "zd_wall_player_last_bought_rank_talent";
  static constexpr std::string_view WORLD_COMPLETED_SAVE_KEY = "qx_world_completed_";  // + world

  // The health that means none is carried over: the hero starts at full health.
  static constexpr float NON_HP = -999.0f;

  // Every upgrade type in declaration order. It sizes the upgrade-level arrays, and other code
  // walks it to visit every type; the card draw shuffles it in place, so later walks see that
  // order.
  static inline std::array<PlayerUpgradeType, PlayerUpgradeTypeCount> PlayerUpgradeAsArray = [] {
    std::array<PlayerUpgradeType, PlayerUpgradeTypeCount> types{};
    for (std::size_t i = 0; i < types.size(); ++i) types[i] = static_cast<PlayerUpgradeType>(i);
    return types;
  }();

  PlayerDataSerializer() = delete;

  // Cache only, unless said otherwise.
  static float GetHP();  // NON_HP when none is cached
  static void SaveHP(float hp);
  // Also writes the health to the store at once (without flushing it).
  static void ForceSaveHP(float hp);

  static int GetBarrelsBought();
  static void AddBarrelsBought(int count);  // negative when a barrel is dropped

  // A cached value outside PlayerSkinType reads as Archer.
  static PlayerSkinType GetSkin();
  // Sets `upgrades`' current hero too, when given.
  static void SaveSkin(PlayerSkinType skin, PlayerUpgrades* upgrades = nullptr);

  static int GetKeys();
  static void SaveKeys(int keys);

  // The current world's cached upgrade levels themselves, always 35 entries (another length is
  // fitted, error logged): callers may change them in place. When the world has none cached,
  // that world's own 35 zeros that are not kept (its next call hands out fresh zeros), so a
  // change is lost unless given to SaveBonuses. The reference stays good for the process: cache
  // entries are refilled in place, never dropped.
  static std::vector<int>& GetBonuses();
  // An array of another length is kept as 35 entries (error logged).
  static void SaveBonuses(const std::vector<int>& bonuses);
  // Forgets the current world's levels in the cache and the store (store flushed); the cache
  // then holds 35 zeros.
  static void ResetBonuses();

  static float GetPlayerExp();
  static void SavePlayerExp(float exp);
  // Deletes the current world's stored experience (store flushed); the cache then holds 0.
  static void ResetPlayerExp();

  // Reads the current world's upgrade levels and experience from the store into the cache.
  static void LoadWorldDependent();

  // As GetBonuses, for the five hero levels (index = PlayerSkinType value, 0 = locked).
  static std::vector<int>& GetHeroesLevel();
  // Caches the levels (kept as 5 entries, error logged otherwise) and writes them to the store
  // at once, without flushing it.
  static void SaveHeroesLevel(const std::vector<int>& levels);

  // Store only; every save flushes the store.
  static int GetPlayerRankExp();
  static void SavePlayerRankExp(int value);
  static int GetPlayerLastBoughtTalentIndex();  // -1 = none
  static void SavePlayerLastBoughtTalentIndex(int index);
  static int GetPlayerLastBoughtRankTalentIndex();  // -1 = none
  static void SavePlayerLastBoughtRankTalentIndex(int index);
  static int GetWorldCompletedCount(WorldType world);
  static void IncreaseWorldCompletedCounter(WorldType world);

  // Store into cache, then the progress again (ProgressionInfo::Load): any unsaved change of
  // level or world in memory is dropped. A stored array of the wrong length (a damaged one
  // reads as empty) is cached as 35 or 5 entries with an error logged, so it is never written
  // back short or empty.
  static void Load();
  // Cache into store (absent values as their defaults; only the current world's entries), then
  // the progress, then flushes the store.
  static void Save();
  // An empty cache, saved: the store receives every default for the current world.
  static void Reset();

 private:
  struct TemporaryStorages {
    std::map<std::string, float, std::less<>> FloatStorage;
    std::map<std::string, int, std::less<>> IntStorage;
    std::map<std::string, std::vector<int>, std::less<>> IntArrStorage;
  };

  static void LoadBonuses();
  static void LoadPlayerExp();

  static inline TemporaryStorages _temporaryStorage;
  // What GetBonuses (per world key) and GetHeroesLevel hand out when nothing is cached.
  static inline std::map<std::string, std::vector<int>, std::less<>> _unkeptBonuses;
  static inline std::vector<int> _unkeptHeroesLevels;
};

}  // namespace Modules::QX::Data

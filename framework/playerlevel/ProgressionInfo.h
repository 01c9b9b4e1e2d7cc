// Where the player stands: the current world, the global index of the current level and the
// level reached in every world. Class-wide state shared by the whole game, stored in the
// preferences store under three keys; nothing is stored until a caller says Save.
//
// World numbers are the game's world values, 1 to LastWorld; the global level index of level
// v (1-based) of world w is v + (w - 1) * NextWorldEachLevel - 1, in world-number order, not in
// the order the worlds are played.
#pragma once

#include <string_view>
#include <vector>

namespace Modules::PlayerLevel {

class ProgressionInfo {
 public:
  static constexpr std::string_view CURRENT_LEVEL_SAVE_KEY = "zd_current_level";
  static constexpr std::string_view CURRENT_WORLD_NUMERIC = "zd_current_world_numeric";
  static constexpr std::string_view PLAYER_WORLDS_DATA_SAVE_KEY = "zd_wall_player_worlds_data";

  static constexpr int FirstWorld = 1;
  static constexpr int LastWorld = 5;
  // One entry per world number plus the unused index 0.
  static constexpr int WorldsArrayLength = LastWorld + 1;

  static inline int CurrentLevel = 0;
  static inline int CurrentWorld = 0;
  // Entry w: the level reached in world w, counted from 1. Empty until loaded or initialised.
  static inline std::vector<int> WorldsWaves;
  // Levels per world; the game's start-up copies its configuration's value here.
  static inline int NextWorldEachLevel = 15;

  ProgressionInfo() = delete;

  // Reads the three keys. A stored world outside FirstWorld..LastWorld reads as FirstWorld, and
  // a stored worlds array too short for every world is padded with zeros (stored entries kept);
  // a missing or damaged array stays empty so that InitWorldWaves starts it afresh.
  static void Load();
  // Writes world, level and worlds array, in that order, then flushes the store.
  static void Save();

  // Only when WorldsWaves is empty: InitializeDefaultWorldsArray(numberOfWorlds), then Save.
  static void InitWorldWaves(int numberOfWorlds);
  // numberOfWorlds zeros with the entry of CurrentWorld (when it is an index) set to 1.
  static std::vector<int> InitializeDefaultWorldsArray(int numberOfWorlds);

  // The level reached in the current world; 0 when the current world has no entry.
  static int GetWave();

  // 1 for world <= 0, the last world of WorldsWaves for a world past it.
  static int ClampWorld(int world);
  // 1 for wave <= 0, NextWorldEachLevel for a wave past it.
  static int ClampWave(int wave);

  // The methods below change memory only. Each starts an empty worlds array first, so they
  // never index past WorldsWaves.
  // Selects a world; level and worlds array stay.
  static void UpdateWorld(int newWorld);
  // Moves to level `currentWorldWave` of world `currentWorld`, both clamped.
  static void UpdateWorldData(int currentWorld, int currentWorldWave);
  static void UpdateWave(int newWave);
  // Moves to a global level index: below 0 reads as 0, past the last level of the last world
  // of WorldsWaves as that last level.
  static void UpdateCurrentLevel(int level);

 private:
  static void EnsureWorldsWaves();
  static int LevelsPerWorld();
};

}  // namespace Modules::PlayerLevel

// Progress arithmetic and its three stored keys.
#include "framework/playerlevel/ProgressionInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/StoredArrays.h"

namespace Modules::PlayerLevel {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// Keeps the player's position in two linked forms, a zero-based CurrentLevel and a world with its
// wave, both counted from 1, and moves them to and from the preferences store. WorldsWaves is
// indexed by the world number itself. The update methods make sure the array is large enough,
// clamp their input and then write, in memory only, so Save has to follow for a change to last.
void ProgressionInfo::Load() {
  CurrentLevel = PlayerPrefs::GetInt(CURRENT_LEVEL_SAVE_KEY, 0);

  // A world number outside the worlds means a damaged store: the first world is the one every
  // player has, where the last one would open a world never reached.
  const int storedWorld = PlayerPrefs::GetInt(CURRENT_WORLD_NUMERIC, FirstWorld);
  CurrentWorld = storedWorld < FirstWorld || storedWorld > LastWorld ? FirstWorld : storedWorld;
  if (CurrentWorld != storedWorld) {
    Engine::Log::Warning(fmt::format("Stored world {} is outside {}..{}; world {} is used", storedWorld, FirstWorld,
                                     LastWorld, CurrentWorld));
  }

  WorldsWaves = StoredArrays::GetIntArray(PLAYER_WORLDS_DATA_SAVE_KEY);
  const auto minimum = static_cast<std::size_t>(WorldsArrayLength);
  // An empty array stays empty, because InitWorldWaves takes that as the sign that the defaults
  // are still to be made.
  if (!WorldsWaves.empty() && WorldsWaves.size() < minimum) {
    Engine::Log::Warning(fmt::format("Stored worlds array has {} entries; padded to {}", WorldsWaves.size(), minimum));
    WorldsWaves.resize(minimum, 0);
  }
}

void ProgressionInfo::Save() {
  PlayerPrefs::SetInt(CURRENT_WORLD_NUMERIC, CurrentWorld);
  PlayerPrefs::SetInt(CURRENT_LEVEL_SAVE_KEY, CurrentLevel);
  StoredArrays::SetIntArray(PLAYER_WORLDS_DATA_SAVE_KEY, WorldsWaves);
  PlayerPrefs::Save();
}

void ProgressionInfo::InitWorldWaves(int numberOfWorlds) {
  if (!WorldsWaves.empty()) return;
  WorldsWaves = InitializeDefaultWorldsArray(numberOfWorlds);
  Save();
}

std::vector<int> ProgressionInfo::InitializeDefaultWorldsArray(int numberOfWorlds) {
  std::vector<int> worlds(static_cast<std::size_t>(std::max(numberOfWorlds, 0)), 0);
  // For 5 entries and world 1 the result is 0 1 0 0 0. A current world outside the array leaves
  // all zeros, and a negative count gives an empty array.
  if (CurrentWorld >= 0 && CurrentWorld < numberOfWorlds) worlds[static_cast<std::size_t>(CurrentWorld)] = 1;
  return worlds;
}

int ProgressionInfo::GetWave() {
  // Waves start at 1, so 0 tells the caller that no wave is stored.
  if (CurrentWorld < 0 || static_cast<std::size_t>(CurrentWorld) >= WorldsWaves.size()) return 0;
  return WorldsWaves[static_cast<std::size_t>(CurrentWorld)];
}

int ProgressionInfo::ClampWorld(int world) {
  // std::clamp needs an upper bound not below the lower one; an empty array would otherwise give
  // -1.
  const int lastWorld = std::max(static_cast<int>(WorldsWaves.size()) - 1, FirstWorld);
  return std::clamp(world, FirstWorld, lastWorld);
}

int ProgressionInfo::ClampWave(int wave) { return std::clamp(wave, 1, LevelsPerWorld()); }

void ProgressionInfo::UpdateWorld(int newWorld) {
  // ClampWorld reads the array's size, so the array must be filled first. CurrentLevel is not
  // touched here, unlike in UpdateWorldData.
  EnsureWorldsWaves();
  CurrentWorld = ClampWorld(newWorld);
}

void ProgressionInfo::UpdateWorldData(int currentWorld, int currentWorldWave) {
  EnsureWorldsWaves();
  const int world = ClampWorld(currentWorld);
  const int wave = ClampWave(currentWorldWave);
  CurrentWorld = world;
  // With 10 levels per world, world 3 and wave 4 give 4 + 20 - 1 = 23.
  CurrentLevel = wave + (world - 1) * LevelsPerWorld() - 1;
  WorldsWaves[static_cast<std::size_t>(world)] = wave;
}

void ProgressionInfo::UpdateWave(int newWave) { UpdateWorldData(CurrentWorld, newWave); }

void ProgressionInfo::UpdateCurrentLevel(int level) {
  EnsureWorldsWaves();
  const int perWorld = LevelsPerWorld();
  // Index 0 is no world, so 6 entries of 10 levels end at level 49. At least two entries are
  // present by now, which keeps this from going negative.
  const int lastLevel = (static_cast<int>(WorldsWaves.size()) - 1) * perWorld - 1;
  CurrentLevel = std::clamp(level, 0, lastLevel);
  // The reverse of UpdateWorldData: level 23 at 10 per world is world 3, wave 4.
  CurrentWorld = CurrentLevel / perWorld + 1;
  WorldsWaves[static_cast<std::size_t>(CurrentWorld)] = CurrentLevel % perWorld + 1;
}

void ProgressionInfo::EnsureWorldsWaves() {
  // World 1 needs index 1; anything shorter has no world to write to.
  if (WorldsWaves.size() < 2) WorldsWaves = InitializeDefaultWorldsArray(WorldsArrayLength);
}

int ProgressionInfo::LevelsPerWorld() {
  // A configuration of 0 levels per world would divide by zero; one level is the least world.
  return std::max(NextWorldEachLevel, 1);
}

}  // namespace Modules::PlayerLevel

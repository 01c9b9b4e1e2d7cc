// The repeating order of a level list beyond its first pass: a permutation of 0..m-1 served
// pass after pass, each pass in a new order that never starts with the entry that ended the
// previous one. The position last served and its value are kept in the preferences store, so
// that after a restart the same global level index shows the same level again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/TypeName.h"

namespace Modules::LevelSpawner::Data {

class RandomIDShuffle {
 public:
  static constexpr const char* LAST_ID_VALUE_SAVE_KEY = "M_ZD_SHUFFLE_last_id_value_";
  static constexpr const char* LAST_VALUE_SAVE_KEY = "M_ZD_SHUFFLE_last_value_";

  // Restores the stored pass when both keys are stored, else draws a fresh order. A negative
  // stored position (a damaged store) reads as no save.
  RandomIDShuffle(std::string saveKey, int amount);

  // The id for position `id` of the endless sequence (id >= 0). A new position that starts a
  // pass reshuffles first; asking again for the position last served returns the same id.
  // Saves every time.
  int Get(int id);
  void Shuffle();
  void Save() const;
  void Load();

  std::vector<int> IDS;
  int Current = 0;

 private:
  std::string _saveKey;
};

// The list entry for global index `id` of a list of `count` entries whose entries from
// `shuffleStartId` on repeat in shuffled order after the first pass. An empty list gives -1.
int EntryWithShuffle(int id, int count, int shuffleStartId, RandomIDShuffle& shuffle);

}  // namespace Modules::LevelSpawner::Data

LF_TYPE_NAME(Modules::LevelSpawner::Data::RandomIDShuffle, "Modules.LevelSpawner.Data.RandomIDShuffle");

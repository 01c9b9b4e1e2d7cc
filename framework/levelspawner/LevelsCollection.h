// The address keys of the addressable levels, and how the global level index (0, 1, 2, ...
// without end) maps onto them: up to the end of the list each index selects its own key; beyond
// it the list repeats in a loop, at random, or shuffled from `_shuffleStartId` on, in an order
// kept in the preferences store.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "framework/levelspawner/Data/RandomIDShuffle.h"

namespace Modules::LevelSpawner {

enum class OverfillStrategy { Loop = 0, PureRandom = 1, Shuffled = 2 };

class LevelsCollection : public Engine::Asset {
 public:
  static constexpr const char* SaveKey = "levels_collection_a";

  // Called once by the level loader's provider: a start of the shuffle at or beyond the end of
  // the list (or below 0) becomes 0, and the shuffle is made (or restored from the store).
  void Init();
  // An empty list gives an empty key, whose load then fails.
  std::string Get(int id);
  std::string GetWithShuffle(int id);
  std::string GetRandom() const;

  OverfillStrategy GetOverfillStrategy() const { return _overfillStrategy; }
  void SetOverfillStrategy(OverfillStrategy strategy) { _overfillStrategy = strategy; }
  int GetShuffleStartId() const { return _shuffleStartId; }
  void SetShuffleStartId(int id) { _shuffleStartId = id; }
  // Null until Init.
  Data::RandomIDShuffle* GetShuffle() const { return randomIDShuffle.get(); }

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;

  std::vector<std::string> Levels;

 private:
  OverfillStrategy _overfillStrategy = OverfillStrategy::Loop;
  int _shuffleStartId = 0;
  std::unique_ptr<Data::RandomIDShuffle> randomIDShuffle;
};

}  // namespace Modules::LevelSpawner

template <>
struct Engine::EnumNames<Modules::LevelSpawner::OverfillStrategy> {
  static constexpr EnumValue Values[] = {{"Loop", 0}, {"PureRandom", 1}, {"Shuffled", 2}};
};

LF_TYPE_NAME(Modules::LevelSpawner::LevelsCollection, "Modules.LevelSpawner.LevelsCollection");

// Mapping global level indexes onto the address keys.
#include "framework/levelspawner/LevelsCollection.h"

#include "engine/core/Random.h"

namespace Modules::LevelSpawner {

// Answers a level index with an address key, switching on the overfill strategy. The shuffle is
// built for the entries counted when Init ran, so a later change to Levels or to the start alters
// its length only after another Init; GetWithShuffle runs Init itself if nobody has.
void LevelsCollection::Init() {
  const auto n = static_cast<int>(Levels.size());
  // With 10 keys and a start of 3 the shuffle spans 7 entries; a start of 10 would leave none, so
  // it becomes 0 and all 10 take part.
  if (n - _shuffleStartId <= 0 || _shuffleStartId < 0) _shuffleStartId = 0;
  randomIDShuffle = std::make_unique<Data::RandomIDShuffle>(SaveKey, n - _shuffleStartId);
}

std::string LevelsCollection::Get(int id) {
  const auto n = static_cast<int>(Levels.size());
  // Also keeps the loop's id % n from dividing by zero.
  if (n == 0) return {};
  if (id < 0) id = 0;
  switch (_overfillStrategy) {
    case OverfillStrategy::PureRandom:
      return id < n ? Levels[static_cast<std::size_t>(id)] : GetRandom();
    case OverfillStrategy::Shuffled:
      return GetWithShuffle(id);
    case OverfillStrategy::Loop:
    default:
      // With 5 keys, index 7 selects entry 2.
      return Levels[static_cast<std::size_t>(id % n)];
  }
}

std::string LevelsCollection::GetWithShuffle(int id) {
  if (randomIDShuffle == nullptr) Init();
  const int entry = Data::EntryWithShuffle(id, static_cast<int>(Levels.size()), _shuffleStartId, *randomIDShuffle);
  // A negative entry means no key was found and gives an empty string.
  return entry >= 0 ? Levels[static_cast<std::size_t>(entry)] : std::string{};
}

std::string LevelsCollection::GetRandom() const {
  if (Levels.empty()) return {};
  const int r = Engine::Random::Global().Range(0, static_cast<int>(Levels.size()));
  return Levels[static_cast<std::size_t>(r)];
}

void LevelsCollection::VisitFields(Engine::FieldVisitor& visitor) {
  Asset::VisitFields(visitor);
  visitor.Field("_overfillStrategy", _overfillStrategy, Engine::Optional);
  visitor.Field("_shuffleStartId", _shuffleStartId, Engine::Optional);
  visitor.Field("Levels", Levels);
}

std::string_view LevelsCollection::GetTypeName() const { return Engine::TypeName<LevelsCollection>(); }

}  // namespace Modules::LevelSpawner

// The stored shuffle of level lists.
#include "framework/levelspawner/Data/RandomIDShuffle.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Modules::LevelSpawner::Data {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

namespace {

std::string IdKey(const std::string& saveKey) { return RandomIDShuffle::LAST_ID_VALUE_SAVE_KEY + saveKey; }
std::string ValueKey(const std::string& saveKey) { return RandomIDShuffle::LAST_VALUE_SAVE_KEY + saveKey; }

}  // namespace

RandomIDShuffle::RandomIDShuffle(std::string saveKey, int amount)
    : IDS(static_cast<std::size_t>(std::max(amount, 0))), _saveKey(std::move(saveKey)) {
  const bool hasSave = PlayerPrefs::HasKey(IdKey(_saveKey)) && PlayerPrefs::HasKey(ValueKey(_saveKey)) &&
                       PlayerPrefs::GetInt(IdKey(_saveKey)) >= 0;
  std::iota(IDS.begin(), IDS.end(), 0);
  if (hasSave) {
    Load();
  } else {
    Shuffle();
  }
}

// Each position swaps with one drawn from the whole array, not only from those after it: the
// order a seed gives depends on it.
void RandomIDShuffle::Shuffle() {
  const auto m = static_cast<int>(IDS.size());
  if (m == 0) return;
  const int last = IDS.back();
  for (int i = 0; i < m; ++i) {
    const int r = Engine::Random::Global().Range(0, m);
    std::swap(IDS[static_cast<std::size_t>(i)], IDS[static_cast<std::size_t>(r)]);
  }
  if (IDS.front() == last) std::swap(IDS.front(), IDS.back());
}

int RandomIDShuffle::Get(int id) {
  const auto m = static_cast<int>(IDS.size());
  if (m == 0) return 0;
  if (id != Current && id % m == 0) Shuffle();
  Current = id;
  Save();
  return IDS[static_cast<std::size_t>(Current % m)];
}

void RandomIDShuffle::Save() const {
  const auto m = static_cast<int>(IDS.size());
  PlayerPrefs::SetInt(IdKey(_saveKey), Current);
  PlayerPrefs::SetInt(ValueKey(_saveKey), m > 0 ? IDS[static_cast<std::size_t>(Current % m)] : 0);
  PlayerPrefs::Save();
}

// The stored position gets the stored value back; the rest of that pass is drawn anew.
void RandomIDShuffle::Load() {
  const int storedId = PlayerPrefs::GetInt(IdKey(_saveKey), 0);
  const int storedValue = PlayerPrefs::GetInt(ValueKey(_saveKey), 0);
  Shuffle();
  const auto found = std::find(IDS.begin(), IDS.end(), storedValue);
  if (found == IDS.end() || storedId < 0) return;
  std::iter_swap(found, IDS.begin() + storedId % static_cast<int>(IDS.size()));
  Current = storedId;
}

int EntryWithShuffle(int id, int count, int shuffleStartId, RandomIDShuffle& shuffle) {
  if (count <= 0) return -1;
  if (id < count) return std::max(id, 0);
  return (shuffle.Get(id - shuffleStartId) + shuffleStartId) % count;
}

}  // namespace Modules::LevelSpawner::Data

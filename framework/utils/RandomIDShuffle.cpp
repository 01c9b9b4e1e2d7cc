// The shuffled id sequence.
#include "framework/utils/RandomIDShuffle.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/Random.h"

namespace Modules::Utils {

RandomIDShuffle::RandomIDShuffle(int amount) : IDS(static_cast<std::size_t>(std::max(amount, 0))) {
  std::iota(IDS.begin(), IDS.end(), 0);
  Shuffle();
}

RandomIDShuffle::RandomIDShuffle(std::vector<int> ids) : IDS(std::move(ids)) { Shuffle(); }

int RandomIDShuffle::Next() {
  if (Current < static_cast<int>(IDS.size()) - 1) {
    ++Current;
    return IDS[static_cast<std::size_t>(Current)];
  }
  Shuffle();
  return IDS.empty() ? 0 : IDS[0];
}

// Each place swaps with a place drawn from the whole array. That is slightly biased, unlike a
// Fisher-Yates walk, and harmless for spreading ids; it is kept so a seed gives the same order.
void RandomIDShuffle::Shuffle() {
  Current = 0;
  const auto length = static_cast<int>(IDS.size());
  for (int i = 0; i < length; ++i) {
    const int j = Engine::Random::Global().Range(0, length);
    std::swap(IDS[static_cast<std::size_t>(i)], IDS[static_cast<std::size_t>(j)]);
  }
}

}  // namespace Modules::Utils

// Random picks, clamped reads and a partial shuffle over lists. Every per-level table of the game
// is read through SafeGetAt, so a level past the end of a table reads its last entry. An empty
// collection reads as the element type's default value. Random draws come from the engine's
// process-wide source, so runs repeat with the same seed.
#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

#include "engine/core/Random.h"

namespace Modules::Utils::CollectionExtensions {

namespace Detail {
template <class T>
const T& Default() {
  static const T value{};
  return value;
}
}  // namespace Detail

// An element at a uniformly drawn index; any sized collection (walked to the index when it has
// no random access).
template <std::ranges::sized_range R>
const std::ranges::range_value_t<R>& GetRandomElement(const R& collection) {
  const auto count = static_cast<int>(std::ranges::size(collection));
  if (count == 0) return Detail::Default<std::ranges::range_value_t<R>>();
  const int index = Engine::Random::Global().Range(0, count);
  return *std::ranges::next(std::ranges::begin(collection), index);
}

// The element at `index` clamped to the list.
template <std::ranges::random_access_range R>
  requires std::ranges::sized_range<R>
const std::ranges::range_value_t<R>& SafeGetAt(const R& list, int index) {
  const auto count = static_cast<int>(std::ranges::size(list));
  if (count == 0) return Detail::Default<std::ranges::range_value_t<R>>();
  return std::ranges::begin(list)[std::clamp(index, 0, count - 1)];
}

// Swaps place i with a uniformly drawn place of i..end, for the first `numberOfSwaps` places
// (all of them when negative): those places then hold a uniform random selection in random order.
template <std::ranges::random_access_range R>
  requires std::ranges::sized_range<R>
void InPlaceShuffleArray(R&& array, int numberOfSwaps) {
  const auto length = static_cast<int>(std::ranges::size(array));
  const int swaps = numberOfSwaps < 0 ? length : std::min(numberOfSwaps, length);
  auto first = std::ranges::begin(array);
  for (int i = 0; i < swaps; ++i) {
    const int j = Engine::Random::Global().Range(i, length);
    using std::swap;
    swap(first[i], first[j]);
  }
}

}  // namespace Modules::Utils::CollectionExtensions

// Reading a per-level table of the upgrade tuning: entry level - 1, clamped into the table, so
// level 1 or less reads the first entry and a level beyond the table reads the last.
#pragma once

#include <algorithm>
#include <vector>

namespace Modules::QX::Data::PlayerUpgradesExtension {

// Every table holds at least one entry; an empty one (broken content) reads as T{}.
template <class T>
T GetUpgrade(const std::vector<T>& perLevel, int level) {
  if (perLevel.empty()) return T{};
  const int last = static_cast<int>(perLevel.size()) - 1;
  return perLevel[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

}  // namespace Modules::QX::Data::PlayerUpgradesExtension

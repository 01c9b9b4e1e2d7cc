// The mapping's lookup and its sorted entries.
#include "framework/upgradable/MappingRange.h"

#include <algorithm>

namespace Modules::Upgradable {

// Evaluates a piecewise linear curve in two stages: the mapping picks one entry by comparing lower
// bounds, then that entry clamps the input and interpolates. The pick relies on ascending Min
// order, which adding, deleting and loading each restore by sorting. An input in a gap between
// entries therefore gets the end value of the entry below it.
float MappingRangeEntry::GetRangedValue(float value) const {
  if (Max == Min) return MinValue;
  const float lower = std::min(Min, Max);
  const float upper = std::max(Min, Max);
  // Bounds stored in reverse still work, because only the clamp uses the ordered pair: Min 10, Max
  // 0 and value 4 give t = (4 - 10) / (0 - 10) = 0.6.
  const float t = (std::clamp(value, lower, upper) - Min) / (Max - Min);
  return MinValue + (MaxValue - MinValue) * t;
}

void MappingRangeEntry::VisitFields(Engine::FieldVisitor& visitor) {
  visitor.Field("Id", Id, Engine::Optional);
  visitor.Field("Min", Min, Engine::Optional);
  visitor.Field("Max", Max, Engine::Optional);
  visitor.Field("MinValue", MinValue, Engine::Optional);
  visitor.Field("MaxValue", MaxValue, Engine::Optional);
}

void MappingRange::AddEntry(MappingRangeEntry entry) {
  _entries.push_back(std::move(entry));
  Sort();
}

void MappingRange::DeleteEntry(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < _entries.size()) _entries.erase(_entries.begin() + index);
  Sort();
}

void MappingRange::Sort() {
  std::stable_sort(_entries.begin(), _entries.end(),
                   [](const MappingRangeEntry& a, const MappingRangeEntry& b) { return a.Min < b.Min; });
}

const MappingRangeEntry* MappingRange::GetRange(float value) const {
  if (_entries.empty()) return nullptr;
  const MappingRangeEntry* found = &_entries.front();
  for (const MappingRangeEntry& entry : _entries) {
    // The comparison is strict: with entries starting at 0 and 10, value 10 still takes the first.
    // Among entries with equal Min, the last in order wins.
    if (entry.Min < value) found = &entry;
  }
  return found;
}

float MappingRange::GetRangedValue(float value) const {
  const MappingRangeEntry* entry = GetRange(value);
  return entry != nullptr ? entry->GetRangedValue(value) : 0.0f;
}

void MappingRange::VisitFields(Engine::FieldVisitor& visitor) {
  Asset::VisitFields(visitor);
  visitor.Field("_entries", _entries, Engine::Optional);
}

}  // namespace Modules::Upgradable

// A piecewise linear mapping as a configuration asset: entries, kept sorted by their lower
// bound, each mapping [Min, Max] onto [MinValue, MaxValue]. A value takes the last entry whose
// Min lies below it (the first entry when none does) and is clamped into that entry's bounds.
//
// An entry with equal bounds maps every value to its MinValue; a mapping without entries maps
// every value to 0.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::Upgradable {

struct MappingRangeEntry {
  std::string Id;
  float Min = 0.0f;
  float Max = 0.0f;
  float MinValue = 0.0f;
  float MaxValue = 0.0f;

  float GetRangedValue(float value) const;
  void VisitFields(Engine::FieldVisitor& visitor);
};

class MappingRange : public Engine::Asset {
 public:
  void AddEntry(MappingRangeEntry entry);
  // An index outside the entries does nothing.
  void DeleteEntry(int index);
  const std::vector<MappingRangeEntry>& GetEntries() const { return _entries; }
  // Null without entries.
  const MappingRangeEntry* GetRange(float value) const;
  float GetRangedValue(float value) const;

  void OnAfterLoad() override { Sort(); }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void Sort();

  std::vector<MappingRangeEntry> _entries;
};

}  // namespace Modules::Upgradable

LF_TYPE_NAME(Modules::Upgradable::MappingRange, "Modules.Upgradable.MappingRange");

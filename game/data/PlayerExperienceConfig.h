// Experience thresholds of the player levels within a world run: entry i is the experience at
// which level i is reached (level 0 is the first level-up). At least one entry.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class PlayerExperienceConfig : public Engine::Asset {
 public:
  std::vector<int> ExpToEachLevel;

  // -1 for no experience; else the level whose next threshold lies above `exp`. Entry 0 is not
  // compared: any positive experience below entry 1 is level 0 (a loaded run has had its first
  // level-up). Past the last threshold, the last level.
  int GetLevel(float exp) const;
  // The first level whose threshold lies above `exp`; the last level when none does.
  int GetNextLevel(float exp) const;
  int Count() const { return static_cast<int>(ExpToEachLevel.size()); }

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerExperienceConfig, "Modules.QX.Data.PlayerExperienceConfig");

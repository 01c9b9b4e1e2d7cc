// The five world themes. The value is the world's number: it keys the stored per-world data
// and the per-world configuration, and orders the global level index; SIZE is one past the
// last number (the length of the per-world progress array, whose index 0 is unused).
#pragma once

#include "engine/core/Fields.h"
#include "framework/playerlevel/ProgressionInfo.h"

namespace Modules::QX::Data {

enum class WorldType : int {
  Prairies = 1,
  Snow = 2,
  Desert = 3,
  Moon = 4,
  Bridge = 5,
  SIZE = 6,
};

}  // namespace Modules::QX::Data

// SIZE is a count, not a world: content cannot name it.
template <>
struct Engine::EnumNames<Modules::QX::Data::WorldType> {
  static constexpr EnumValue Values[] = {
      {"Prairies", 1}, {"Snow", 2}, {"Desert", 3}, {"Moon", 4}, {"Bridge", 5},
  };
};

static_assert(static_cast<int>(Modules::QX::Data::WorldType::SIZE) ==
              Modules::PlayerLevel::ProgressionInfo::WorldsArrayLength);

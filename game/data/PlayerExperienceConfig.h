// Experience thresholds of the levels within a world run.
// Its fields land with experience and level-ups; until then the asset is empty, so that the root provider can
// already hand it to the game's systems and the content can name it.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class PlayerExperienceConfig : public Engine::Asset {
 public:
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerExperienceConfig, "Modules.QX.Data.PlayerExperienceConfig");

inline std::string_view Modules::QX::Data::PlayerExperienceConfig::GetTypeName() const {
  return Engine::TypeName<PlayerExperienceConfig>();
}

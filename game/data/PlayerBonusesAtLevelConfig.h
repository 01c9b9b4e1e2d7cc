// The upgrade offers per world and player level.
// Its fields land with the upgrade draw; until then the asset is empty, so that the root provider can
// already hand it to the game's systems and the content can name it.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class PlayerBonusesAtLevelConfig : public Engine::Asset {
 public:
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerBonusesAtLevelConfig, "Modules.QX.Data.PlayerBonusesAtLevelConfig");

inline std::string_view Modules::QX::Data::PlayerBonusesAtLevelConfig::GetTypeName() const {
  return Engine::TypeName<PlayerBonusesAtLevelConfig>();
}

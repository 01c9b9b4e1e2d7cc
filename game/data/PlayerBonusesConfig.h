// Tuning of the in-round upgrades, per upgrade and level.
// Its fields land with the upgrade effects; until then the asset is empty, so that the root provider can
// already hand it to the game's systems and the content can name it.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class PlayerBonusesConfig : public Engine::Asset {
 public:
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerBonusesConfig, "Modules.QX.Data.PlayerBonusesConfig");

inline std::string_view Modules::QX::Data::PlayerBonusesConfig::GetTypeName() const {
  return Engine::TypeName<PlayerBonusesConfig>();
}

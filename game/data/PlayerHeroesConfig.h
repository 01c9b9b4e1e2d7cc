// Hero levels, rank thresholds, the two talent lists and the hero ability tables.
// Its fields land with the heroes and talents; until then the asset is empty, so that the root provider can
// already hand it to the game's systems and the content can name it.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class PlayerHeroesConfig : public Engine::Asset {
 public:
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerHeroesConfig, "Modules.QX.Data.PlayerHeroesConfig");

inline std::string_view Modules::QX::Data::PlayerHeroesConfig::GetTypeName() const {
  return Engine::TypeName<PlayerHeroesConfig>();
}

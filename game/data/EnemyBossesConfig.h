// Tuning of bosses and mini-bosses.
// Its fields land with the bosses; until then the asset is empty, so that the root provider can
// already hand it to the game's systems and the content can name it.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class EnemyBossesConfig : public Engine::Asset {
 public:
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::EnemyBossesConfig, "Modules.QX.Data.EnemyBossesConfig");

inline std::string_view Modules::QX::Data::EnemyBossesConfig::GetTypeName() const {
  return Engine::TypeName<EnemyBossesConfig>();
}

// The upgrade categories used by the category draw.
// Its fields land with the upgrade draw; until then the asset is empty, so that the root provider can
// already hand it to the game's systems and the content can name it.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class UpgradeCategoriesConfig : public Engine::Asset {
 public:
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::UpgradeCategoriesConfig, "Modules.QX.Data.UpgradeCategoriesConfig");

inline std::string_view Modules::QX::Data::UpgradeCategoriesConfig::GetTypeName() const {
  return Engine::TypeName<UpgradeCategoriesConfig>();
}

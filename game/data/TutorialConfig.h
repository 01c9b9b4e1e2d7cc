// Tuning of the first-time hints.
// Its fields land with the hints; until then the asset is empty, so that the root provider can
// already hand it to the game's systems and the content can name it.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class TutorialConfig : public Engine::Asset {
 public:
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::TutorialConfig, "Modules.QX.Data.TutorialConfig");

inline std::string_view Modules::QX::Data::TutorialConfig::GetTypeName() const {
  return Engine::TypeName<TutorialConfig>();
}

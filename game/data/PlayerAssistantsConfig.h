// Tuning of the allies (knights, catapult, cannon, drones, archer towers).
// Its fields land with the allies; until then the asset is empty, so that the root provider can
// already hand it to the game's systems and the content can name it.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class PlayerAssistantsConfig : public Engine::Asset {
 public:
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerAssistantsConfig, "Modules.QX.Data.PlayerAssistantsConfig");

inline std::string_view Modules::QX::Data::PlayerAssistantsConfig::GetTypeName() const {
  return Engine::TypeName<PlayerAssistantsConfig>();
}

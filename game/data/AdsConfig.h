// Tuning of the rewarded offers (its RewardedConfig), also read by enemy damage and the upgrade choice.
// Its fields land with the rewarded offers; until then the asset is empty, so that the root provider can
// already hand it to the game's systems and the content can name it.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class AdsConfig : public Engine::Asset {
 public:
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::AdsConfig, "Modules.QX.Data.AdsConfig");

inline std::string_view Modules::QX::Data::AdsConfig::GetTypeName() const { return Engine::TypeName<AdsConfig>(); }

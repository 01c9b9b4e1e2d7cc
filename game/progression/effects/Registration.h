// The upgrade effects' content types.
#pragma once

namespace Modules::QX::PlayerUpgrade {

void RegisterUpgradeEffectTypes();

}  // namespace Modules::QX::PlayerUpgrade

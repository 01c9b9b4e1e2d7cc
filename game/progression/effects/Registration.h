// The upgrade effects' content types and the physics layer of their damage triggers.
#pragma once

namespace Modules::QX::PlayerUpgrade {

// The layer of the damage zones and the blades: they meet the enemies' hit colliders and
// nothing else (not the hero, the walls, the arrows nor the enemies' own climb triggers).
inline constexpr int DamageZoneLayerIndex = 14;

void RegisterUpgradeEffectTypes();

}  // namespace Modules::QX::PlayerUpgrade

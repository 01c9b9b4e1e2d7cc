// The catapult's and knights' content types and the physics layer of the knights' triggers.
#pragma once

namespace Modules::QX::PlayerAssistants {

// The knights' body and attack triggers: they meet the enemies' hit colliders and nothing else
// (not the hero, the walls, the arrows, the zones).
inline constexpr int KnightTriggerLayerIndex = 20;

void RegisterKnightTypes();

}  // namespace Modules::QX::PlayerAssistants

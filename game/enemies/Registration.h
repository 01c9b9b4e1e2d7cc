// Makes the enemies' content types known to the content loader: the enemy template, the
// enemies' looks and per-kind view components, bosses, climbing and the enemies' physics layers.
// The battlefield items they carry register on their own (RegisterBattlefieldTypes).
// Called by the game's registration; calling it again is harmless.
#pragma once

namespace Modules::QX::Enemies {

void RegisterEnemyTypes();

}  // namespace Modules::QX::Enemies

// Makes the enemies' content types known to the content loader: the enemy and ladder templates,
// the enemies' looks and per-kind view components, and the battlefield scripts they carry.
// Called by the game's registration; calling it again is harmless.
#pragma once

namespace Modules::QX::Enemies {

void RegisterEnemyTypes();

}  // namespace Modules::QX::Enemies

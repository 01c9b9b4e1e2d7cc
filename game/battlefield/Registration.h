// Makes the battlefield's content types known to the content loader: ladders, barrels and their
// shop, ice puddles, the hold timer and the enemies' projectiles with their landing markers.
// Called by the game's registration after the enemies', whose templates carry these scripts;
// calling it again is harmless.
#pragma once

namespace Modules::QX::Enemies {

void RegisterBattlefieldTypes();

}  // namespace Modules::QX::Enemies

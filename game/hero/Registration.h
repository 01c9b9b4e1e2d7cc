// Makes the hero's content types known to the content loader: the hero's and the bullets'
// templates and view components, and the hit effects' templates and their asset. Called by the
// game's registration; calling it again is harmless.
#pragma once

namespace Modules::QX::Hero {

void RegisterHeroTypes();

}  // namespace Modules::QX::Hero

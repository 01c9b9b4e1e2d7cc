// Putting the bought barrels on a wall variant's slots. A slot stands for a barrel while its
// object is spawned as a live barrel entity (dropped ones count until the round is cleared, their
// barrel being already paid off the bought count); a slot whose barrel entity is gone is renewed
// from the wall's spare, so a long session never runs out of slots.
#pragma once

#include "engine/ecs/Fwd.h"

namespace Modules::QX::Flow {
class Wall;
}

namespace Modules::QX::Enemies::BarrelSlots {

// Spawns barrels into free slots, in slot order, until `bought` stand on the wall or the slots
// run out; returns how many it spawned.
int PlaceBought(Flow::Wall& wall, Engine::Ecs::World& world, int bought);

}  // namespace Modules::QX::Enemies::BarrelSlots

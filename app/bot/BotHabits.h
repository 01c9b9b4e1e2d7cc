// How one bot session plays beyond what every bot does. A plain bot plays well enough that some
// paths of the game never come up in a short session (a hero that dies, the allies' cards, a
// bought barrel, a boss level): a session that must reach one asks the bot for a habit here.
#pragma once

#include <vector>

#include "game/data/PlayerTypes.h"

namespace Lanternfold::Bot {

struct Habits {
  // Leaves the stick alone during a round, so the hero holds the middle of the wall.
  bool StandsStill = false;
  // Now and then leaves a round for the lobby through the settings; a session that must win its
  // way up a world's levels turns this off, since leaving falls back to the checkpoint.
  bool Leaves = true;
  // Upgrade cards taken whenever one is offered, for free or through the card's video; the
  // plain bot takes the first card.
  std::vector<Modules::QX::Data::PlayerUpgradeType> Upgrades;
  // Buys a barrel in the play screen's shop once a round when the coins allow, and walks to a
  // standing barrel as it walks to a climber, so that holding it drops it.
  bool BuysBarrels = false;
};

}  // namespace Lanternfold::Bot

// The bot's upgrade picks for a session that prefers some cards (Habits::Upgrades): on the choice
// screen it takes such a card when one is drawn, by its video pick once another card is taken,
// and once a card is taken it takes no other than a preferred one: it waits for the way on. With
// no preferred card drawn and none taken it names nothing, and the bot takes the first card as
// always.
#pragma once

#include <utility>
#include <vector>

#include "app/bot/BotView.h"
#include "game/data/PlayerTypes.h"

namespace Lanternfold::Bot {

class BotPicks {
 public:
  explicit BotPicks(std::vector<Modules::QX::Data::PlayerUpgradeType> preferred) : _preferred(std::move(preferred)) {}

  enum class Decision { None, Wait, Tap };

  // While the choice screen is shown: the tap on a preferred card not taken yet, or once a card
  // is taken the continue button (a wait while it is not ready).
  Decision Next(BotView& view, TapTarget& out) const;

 private:
  std::vector<Modules::QX::Data::PlayerUpgradeType> _preferred;
};

}  // namespace Lanternfold::Bot

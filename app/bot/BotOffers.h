// The bot and the video offers that wrap a round (the free level-up, the chest game, the get-skin
// offer and the boost panel in play): with a video ready for the offer's placement it takes the
// offer once per showing; otherwise, or once taken, it waits for the way on and declines. In the
// chest game it opens a closed chest while keys are left. Like BotShopping, it looks through
// BotView and names taps; the bot makes them.
#pragma once

#include "app/bot/BotView.h"

namespace Modules::QX::Rewarded {
class RewardedButton;
}

namespace Lanternfold::Bot {

class BotOffers {
 public:
  enum class Decision { None, Wait, Tap };

  // Between rounds: an offer screen on top decides the tap (or a wait); None for any other screen.
  Decision Next(BotView& view, TapTarget& out);
  // During play: a boost on the panel worth a tap.
  bool NextInPlay(BotView& view, TapTarget& out);
  // The bot tapped what Next or NextInPlay named.
  void Tapped(const TapTarget& target);

 private:
  // The video button at `path` under `root`, tappable, with a video ready and not yet taken.
  bool Video(const Engine::GameObject& root, std::string_view path, const Engine::GameObject* taken,
             TapTarget& out) const;
  bool ChestGame(const Engine::GameObject& root, TapTarget& out) const;

  // The offer screen and the boost panel whose video was taken, forgotten once not shown.
  const Engine::GameObject* _takenScreen = nullptr;
  const Engine::GameObject* _takenPanel = nullptr;
  // Where the named video tap is, until the bot makes it.
  const Engine::GameObject* _screen = nullptr;
  const Engine::GameObject* _panel = nullptr;
};

}  // namespace Lanternfold::Bot

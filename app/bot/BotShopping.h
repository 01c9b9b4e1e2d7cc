// The bot's shopping between rounds: now and then, in the lobby, it opens the hero screen and
// buys the shown hero's levels while the upgrade button pulses (it pulses only when the coins
// and the rank allow), then the talents screen, where it buys every offered talent its coins
// cover, and goes back to the lobby. It looks through BotView and acts only by the taps it
// names; the bot makes them.
#pragma once

#include <string_view>

#include "app/bot/BotView.h"

namespace Lanternfold::Bot {

class BotShopping {
 public:
  // Every this many lobby visits, from the first on.
  static constexpr int VisitEvery = 3;
  // Taps on one screen before the bot gives up on it (a purchase that keeps failing).
  static constexpr int TapsPerScreen = 16;

  // Sees whether the lobby has just opened, and decides whether to shop this time.
  void Watch(BotView& view);
  // The tap the errand wants now; false when there is none (no errand, or a screen it has no
  // business with), and the bot plays on as usual.
  bool Next(BotView& view, TapTarget& out);
  // The bot tapped what Next named.
  void Tapped() { ++_taps; }
  bool Active() const { return _stage != Stage::None; }

 private:
  enum class Stage { None, OpenHeroes, Heroes, OpenTalents, Talents };
  bool OnHeroes(BotView& view, const Engine::GameObject& screen, TapTarget& out);
  bool OnTalents(BotView& view, const Engine::GameObject& screen, TapTarget& out);
  void Enter(Stage stage) {
    _stage = stage;
    _taps = 0;
  }

  Stage _stage = Stage::None;
  bool _inLobby = false;
  int _visits = 0;
  int _taps = 0;
};

}  // namespace Lanternfold::Bot

// The bot's way out of a round: now and then, after a drawn stretch of play, it opens the
// settings from the HUD, taps home and confirms, and the round is left for the lobby as a
// player would leave it. The stretch is drawn from the bot's own seeded source, long enough
// that most rounds are played to their end. It looks through BotView and acts only by the taps
// it names; the bot makes them.
#pragma once

#include <cstdint>

#include "app/bot/BotView.h"
#include "engine/core/Random.h"

namespace Lanternfold::Bot {

class BotLeaving {
 public:
  // Frames of play (60 a second) before the bot leaves, drawn anew after each leave.
  static constexpr int MinPlayFrames = 40 * 60;
  static constexpr int MaxPlayFrames = 160 * 60;
  // Mixed into the seed: the session seeds the game's random source with the same number, and
  // the bot's draws must not follow the game's.
  static constexpr std::uint32_t SeedSalt = 0x5bd1e995u;
  // Frames the errand waits for the button it wants before it gives up (the round ended, an
  // offer came up); the settings are then closed again.
  static constexpr int PatienceFrames = 300;

  explicit BotLeaving(std::uint32_t seed);

  // Counts one frame of play; true once the stretch has run out and the errand begins.
  bool CountPlay();
  // The tap the errand wants now; false while it waits or has none.
  bool Next(BotView& view, TapTarget& out);
  void Tapped() {}
  bool Active() const { return _stage != Stage::None; }
  int Leaves() const { return _leaves; }

 private:
  enum class Stage { None, OpenSettings, Home, Confirm, Close };
  bool Step(BotView& view, TapTarget& out);
  void Enter(Stage stage) {
    _stage = stage;
    _waited = 0;
  }
  void Draw() { _playLeft = _random.Range(MinPlayFrames, MaxPlayFrames + 1); }

  Engine::Random _random;
  Stage _stage = Stage::None;
  int _playLeft = 0;
  int _waited = 0;
  int _leaves = 0;
};

}  // namespace Lanternfold::Bot

// The bot player: a pointer source that plays the game the way a person's finger would. Before
// every frame it looks at the game (BotView, read-only) and says where the finger is: in the lobby
// and on the offer and results screens it taps the button a player would take to move on; during a
// round it drags the on-screen stick toward the nearest climbing enemy or raised ladder and lets go
// once the hero stands on it (a ladder is pushed off by standing at it) or when there is nothing to
// go to, and fires the ultimate once its button is offered and an enemy is on the field. Now and
// then it shops in the lobby first (BotShopping), and now and then it leaves a round for the
// lobby through the settings (BotLeaving, drawn from `seed`); it takes the video offers when a
// video is ready and declines them otherwise (BotOffers). A session can ask for habits of its
// own (Habits): standing still, never leaving, preferred upgrade cards, buying barrels. Everything it does reaches the game
// through the same input path as a person's, and what it did is kept as a script that can be
// replayed.
#pragma once

#include <utility>

#include <glm/vec2.hpp>

#include "app/bot/BotHabits.h"
#include "app/bot/BotLeaving.h"
#include "app/bot/BotOffers.h"
#include "app/bot/BotPicks.h"
#include "app/bot/BotShopping.h"
#include "app/bot/BotView.h"
#include "engine/input/ScriptedPointer.h"

namespace Lanternfold::Bot {

struct BotStats {
  int Taps = 0;    // button taps
  int Drags = 0;   // presses that started a drag of the stick
  int Leaves = 0;  // rounds left through the settings
};

class Bot final : public Engine::Input::PointerSource {
 public:
  // Frames a button must stay the one to tap before the bot taps it: screens settle first, as a
  // person takes a moment to read them.
  static constexpr int SettleFrames = 12;
  // Frames after a tap before the next one, so that a screen has time to answer.
  static constexpr int TapCooldownFrames = 30;
  // Frames the bot waits for a button that moves on to become ready before it taps another
  // (a locked world's start button never does: the bot then turns to the world arrows).
  static constexpr int PatienceFrames = 240;
  // How far the finger goes from where it went down: inside the stick's radius, so that even a
  // stick whose base follows the finger keeps its base in place.
  static constexpr float DragReach = 110.0f;
  // On the ground plane: close enough to stop, and far enough to set off again.
  static constexpr float ArriveDistance = 0.6f;
  static constexpr float LeaveDistance = 1.2f;

  explicit Bot(std::uint32_t seed = 1, Habits habits = {})
      : _leaving(seed), _picks(habits.Upgrades), _habits(std::move(habits)) {}

  Engine::Input::PointerSample Sample(int frame) override;

  const BotStats& Stats() const { return _stats; }
  // Every change of the finger so far: replaying it gives the same pointer frame by frame.
  const Engine::Input::ScriptedPointer& Script() const { return _script; }

 private:
  Engine::Input::PointerSample Decide();
  Engine::Input::PointerSample Steer();
  Engine::Input::PointerSample Tap();
  // Down on the target now; up on the next frame.
  Engine::Input::PointerSample TapNow(const TapTarget& target);
  Engine::Input::PointerSample Lift() const { return {false, _last.Position}; }
  // Where the thumb rests for the stick: the lower middle of the screen, or beside it when a
  // button lies there.
  glm::vec2 StickAnchor() const;

  BotView _view;
  BotShopping _shopping;
  BotLeaving _leaving;
  BotOffers _offers;
  BotPicks _picks;
  Habits _habits;
  BotStats _stats;
  Engine::Input::ScriptedPointer _script;
  Engine::Input::PointerSample _last;
  bool _barrelBought = false;  // this round
  bool _tapUpPending = false;
  int _cooldown = 0;
  Engine::UI::Button* _candidate = nullptr;
  int _candidateFrames = 0;
  int _waitedFrames = 0;
  bool _arrived = false;
  glm::vec2 _anchor{0.0f};
};

}  // namespace Lanternfold::Bot

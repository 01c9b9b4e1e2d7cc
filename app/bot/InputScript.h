// A pointer script: what a finger does, step after step, read from a text file (--input FILE).
// It plays through the same pointer as the bot, so black-box tests can press a given button.
//
// One step a line; '#' starts a comment. Points are UI screen pixels, origin bottom-left.
//   wait N                  the finger stays up for N frames
//   tap X Y                 down at (X, Y) for one frame, up on the next
//   tap NAME                waits until the button of that object name is shown and can be
//                           reached, then taps its centre (gives up after MaxButtonWaitFrames)
//   drag X1 Y1 X2 Y2 N      down at the first point, moving in a straight line to reach the
//                           second after N frames, up there on the frame after
// After the last step the finger stays up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "app/bot/BotView.h"
#include "engine/input/ScriptedPointer.h"

namespace Lanternfold::Bot {

class InputScript final : public Engine::Input::PointerSource {
 public:
  static constexpr int MaxButtonWaitFrames = 1800;

  // The script in `text`; nullopt with `error` ("line N: ...") when a line is not a step.
  static std::optional<InputScript> Parse(std::string_view text, std::string& error);

  // Called once a frame, frames in order.
  Engine::Input::PointerSample Sample(int frame) override;

  bool Finished() const { return _index >= _steps.size(); }
  int TappedButtons() const { return _tappedButtons; }
  // Named buttons never found in time; each is also an error in the log.
  int MissedButtons() const { return _missedButtons; }

 private:
  enum class StepKind { Wait, TapPoint, TapButton, Drag };
  struct Step {
    StepKind Kind = StepKind::Wait;
    int Line = 0;
    int Frames = 0;
    glm::vec2 From{0.0f};
    glm::vec2 To{0.0f};
    std::string Button;
  };

  Engine::Input::PointerSample Up() const { return {false, _last}; }
  Engine::Input::PointerSample Down(glm::vec2 at);
  void Next();
  bool FindButton(const std::string& name, glm::vec2& at);

  std::vector<Step> _steps;
  std::size_t _index = 0;
  int _progress = 0;     // frames into the current step
  bool _pressed = false;  // a named button's tap is down
  glm::vec2 _last{0.0f};
  int _tappedButtons = 0;
  int _missedButtons = 0;
  BotView _view;
};

}  // namespace Lanternfold::Bot

// A pointer that follows a script, for headless runs and tests: what the finger does on which
// frame. The bot, or a scenario, writes the script (or implements PointerSource itself); the
// runner applies a sample to the event system before each frame, exactly as the window applies
// SDL's events, so that scripted play goes through the same input path as a person's.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace Engine::Input {

struct PointerSample {
  bool Down = false;
  glm::vec2 Position{0.0f};  // UI screen pixels, origin bottom-left
  friend bool operator==(const PointerSample&, const PointerSample&) = default;
};

class PointerSource {
 public:
  virtual ~PointerSource() = default;
  // The pointer during frame `frame` (0 is a run's first frame).
  virtual PointerSample Sample(int frame) = 0;
};

class ScriptedPointer final : public PointerSource {
 public:
  // From `frame` on, the pointer is `down` at `position`, until a later step. Steps may be
  // given in any order; a later call for the same frame replaces the earlier one.
  ScriptedPointer& At(int frame, bool down, glm::vec2 position);
  // Down on `frame`, up again on the next.
  ScriptedPointer& Tap(int frame, glm::vec2 position);
  // Down at `from` on `frame`, moving in a straight line to reach `to` after `frames` frames,
  // and up there on the frame after.
  ScriptedPointer& Drag(int frame, glm::vec2 from, glm::vec2 to, int frames);

  // Up at the origin before the first step.
  PointerSample Sample(int frame) override;

 private:
  struct Step {
    int Frame = 0;
    PointerSample State;
  };
  std::vector<Step> _steps;  // by frame
};

// Hands a source's sample for `frame` to the event system (EventSystem::SetPointer).
void ApplyPointer(PointerSource& source, int frame);

}  // namespace Engine::Input

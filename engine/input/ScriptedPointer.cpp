// Scripted pointers.
#include "engine/input/ScriptedPointer.h"

#include <algorithm>
#include <iterator>

#include <glm/common.hpp>

#include "engine/ui/EventSystem.h"

namespace Engine::Input {

ScriptedPointer& ScriptedPointer::At(int frame, bool down, glm::vec2 position) {
  // The binary search needs _steps sorted by frame; inserting at the position found keeps that
  // order, on which Sample depends too.
  const auto at = std::lower_bound(_steps.begin(), _steps.end(), frame,
                                   [](const Step& step, int f) { return step.Frame < f; });
  if (at != _steps.end() && at->Frame == frame) {
    at->State = PointerSample{down, position};
  } else {
    _steps.insert(at, Step{frame, PointerSample{down, position}});
  }
  return *this;
}

ScriptedPointer& ScriptedPointer::Tap(int frame, glm::vec2 position) {
  At(frame, true, position);
  return At(frame + 1, false, position);
}

ScriptedPointer& ScriptedPointer::Drag(int frame, glm::vec2 from, glm::vec2 to, int frames) {
  // Zero or negative lengths become one frame, which keeps the division below defined.
  frames = std::max(frames, 1);
  // Both ends are included: a drag from frame 10 over 4 frames is down on 10 to 14 and up on 15.
  for (int i = 0; i <= frames; ++i) {
    At(frame + i, true, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  return At(frame + frames + 1, false, to);
}

PointerSample ScriptedPointer::Sample(int frame) {
  // The step before the first later one applies: with steps at 5 and 9, frame 7 gives the state
  // set at 5.
  const auto after = std::upper_bound(_steps.begin(), _steps.end(), frame,
                                      [](int f, const Step& step) { return f < step.Frame; });
  return after == _steps.begin() ? PointerSample{} : std::prev(after)->State;
}

void ApplyPointer(PointerSource& source, int frame) {
  const PointerSample sample = source.Sample(frame);
  UI::EventSystem::Current().SetPointer(sample.Down, sample.Position);
}

}  // namespace Engine::Input

// Playing queued gestures frame by frame.
#include "framework/input/GesturePointer.h"

#include <algorithm>

namespace Modules::UserInput {

// Plays queued gestures as one pointer state per frame. The public calls only fill or empty the
// queue; Sample moves it on by one frame when asked for a new frame number, and PlayOneFrame
// writes the state that Sample returns. _queuedEnd holds where the finger will be once the queue
// has played, so Hold, Release and Wait can be queued before the drag ahead of them has run.
GesturePointer::GesturePointer(std::size_t capacity) { _gestures.reserve(capacity); }

void GesturePointer::Press(glm::vec2 at) { Queue(true, at, 1); }

void GesturePointer::DragTo(glm::vec2 to, int frames) { Queue(true, to, frames); }

void GesturePointer::Hold(int frames) { Queue(true, _queuedEnd, frames); }

void GesturePointer::Release() { Queue(false, _queuedEnd, 1); }

void GesturePointer::Wait(int frames) { Queue(false, _queuedEnd, frames); }

void GesturePointer::Tap(glm::vec2 at) {
  Press(at);
  Release();
}

void GesturePointer::Clear() {
  _gestures.clear();
  _next = 0;
  _played = 0;
  // The dropped gestures never reach their ends, so the next Hold or Release starts from where the
  // finger really is.
  _queuedEnd = _state.Position;
}

int GesturePointer::QueuedFrames() const {
  int frames = 0;
  for (std::size_t i = _next; i < _gestures.size(); ++i) frames += _gestures[i].Frames;
  return frames - _played;
}

void GesturePointer::Queue(bool down, glm::vec2 to, int frames) {
  // A queue played out is forgotten first, so that a long session keeps reusing the same room.
  if (IsIdle()) Clear();
  // At least one frame, or _played would step past Frames and the gesture would never end.
  _gestures.push_back(Gesture{down, to, std::max(frames, 1)});
  _queuedEnd = to;
}

Engine::Input::PointerSample GesturePointer::Sample(int frame) {
  // Only a change of number counts, not its size: going from frame 3 to frame 10 still plays one
  // frame.
  if (!_sampled || frame != _lastFrame) PlayOneFrame();
  _sampled = true;
  _lastFrame = frame;
  return _state;
}

void GesturePointer::PlayOneFrame() {
  if (IsIdle()) return;
  const Gesture& gesture = _gestures[_next];
  if (_played == 0) _from = _state.Position;
  ++_played;
  _state.Down = gesture.Down;
  if (_played == gesture.Frames) {
    _state.Position = gesture.To;  // exactly, whatever the rounding on the way
    ++_next;
    _played = 0;
  } else {
    // A drag from x = 0 to x = 100 over 4 frames gives 25, 50 and 75 here, then 100 from the
    // branch above.
    _state.Position = _from + (gesture.To - _from) * (static_cast<float>(_played) / static_cast<float>(gesture.Frames));
  }
}

}  // namespace Modules::UserInput

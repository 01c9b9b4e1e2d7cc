// A finger that plays gestures queued as it goes, for the bot player: press here, drag there over
// so many frames, hold, release. It is a pointer source like any scripted one, so the headless
// runner hands its state to the UI event system before each frame, exactly as the window hands
// over the mouse, and whatever reads the pointer (buttons, the tap tracker, the joystick) cannot
// tell it from a person's finger.
//
// Every gesture takes whole frames: a press or a release happens on the first frame of its
// gesture, and a drag arrives at its end point on its last frame. Where a frame-by-frame script
// is known in advance, Engine::Input::ScriptedPointer serves; this one is for a player that
// decides while it plays.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/ScriptedPointer.h"

namespace Modules::UserInput {

class GesturePointer final : public Engine::Input::PointerSource {
 public:
  // Room for this many queued gestures before queueing allocates.
  explicit GesturePointer(std::size_t capacity = 32);

  // Goes down at the point (one frame).
  void Press(glm::vec2 at);
  // Stays down, moving in a straight line to the point over `frames` frames.
  void DragTo(glm::vec2 to, int frames);
  // Stays down where it is for `frames` frames.
  void Hold(int frames);
  // Goes up where it is (one frame).
  void Release();
  // Stays up where it is for `frames` frames.
  void Wait(int frames);
  // A press, then a release on the next frame.
  void Tap(glm::vec2 at);
  // Drops the queued gestures; the finger stays as its last frame left it.
  void Clear();

  // Nothing queued: every further frame repeats the last state.
  bool IsIdle() const { return _next == _gestures.size(); }
  int QueuedFrames() const;

  // The next frame of the queue. Asked again for the frame it last played, it answers the same.
  Engine::Input::PointerSample Sample(int frame) override;
  // The state of the frame last played.
  const Engine::Input::PointerSample& Current() const { return _state; }

 private:
  struct Gesture {
    bool Down = false;
    glm::vec2 To{0.0f};
    int Frames = 1;
  };
  void Queue(bool down, glm::vec2 to, int frames);
  void PlayOneFrame();

  std::vector<Gesture> _gestures;
  std::size_t _next = 0;       // the gesture being played
  int _played = 0;             // frames of it already played
  glm::vec2 _from{0.0f};       // where the finger was when it began
  glm::vec2 _queuedEnd{0.0f};  // where the last queued gesture leaves the finger
  Engine::Input::PointerSample _state;
  int _lastFrame = -1;
  bool _sampled = false;
};

}  // namespace Modules::UserInput

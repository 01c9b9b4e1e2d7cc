// The window's input: SDL's mouse and touch events become the primary pointer of the UI's event
// system (EventSystem::SetPointer, in UI screen pixels), and key events the Keyboard. The left
// mouse button is the finger; on a touch screen the first finger down is, until it lifts, and
// the mouse events SDL makes up from touches are ignored so that a touch is not seen twice.
// Losing the window's focus lifts the pointer and every key, so nothing stays held.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/input/Keyboard.h"

union SDL_Event;

namespace Engine::Input {

class SdlInput {
 public:
  // The window's size in SDL's window units (mouse coordinates) and the UI screen's size.
  void SetMapping(glm::vec2 windowSize, glm::vec2 uiSize);
  // Starts a frame's events (the keyboard's per-frame flags).
  void BeginFrame() { _keys.BeginFrame(); }
  // True when the event was input and was used.
  bool Handle(const SDL_Event& event);
  // Lifts the pointer and every key.
  void ReleaseAll();

  const Keyboard& Keys() const { return _keys; }
  // The pointer as the events left it, in UI pixels.
  bool IsPointerDown() const { return _down; }
  glm::vec2 GetPointerPosition() const { return _position; }

 private:
  void Pointer(bool down, glm::vec2 windowPoint);

  Keyboard _keys;
  glm::vec2 _windowSize{1.0f};
  glm::vec2 _uiSize{1.0f};
  bool _down = false;
  glm::vec2 _position{0.0f};
  bool _fingerActive = false;
  std::int64_t _finger = 0;
};

}  // namespace Engine::Input

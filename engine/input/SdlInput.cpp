// SDL events into the pointer and the keys.
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/PointerMapping.h"
#include "engine/ui/EventSystem.h"

namespace Engine::Input {

void SdlInput::SetMapping(glm::vec2 windowSize, glm::vec2 uiSize) {
  _windowSize = windowSize;
  _uiSize = uiSize;
}

void SdlInput::Pointer(bool down, glm::vec2 windowPoint) {
  _down = down;
  _position = WindowToUi(windowPoint, _windowSize, _uiSize);
  // Passed on even when nothing changed, so each mouse or finger event that is used reaches the
  // event system at once.
  UI::EventSystem::Current().SetPointer(_down, _position);
}

void SdlInput::ReleaseAll() {
  // The release happens at the last known position, and a pointer that is already up sends
  // nothing.
  if (_down) {
    _down = false;
    UI::EventSystem::Current().SetPointer(false, _position);
  }
  // Further motion or lifting of the finger that was down is then ignored until a new finger goes
  // down.
  _fingerActive = false;
  _keys.ReleaseAll();
}

bool SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // While a finger is the pointer, a real mouse is ignored as well, since both would write the
      // same state.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || _fingerActive) {
        return false;
      }
      Pointer(event.type == SDL_MOUSEBUTTONDOWN,
              {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || _fingerActive) return false;
      // A move carries no button state, so the last one is repeated: a drag stays down and a hover
      // stays up.
      Pointer(_down, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const std::int64_t finger = event.tfinger.fingerId;
      if (event.type == SDL_FINGERDOWN && !_fingerActive) {
        _fingerActive = true;
        _finger = finger;
      } else if (!_fingerActive || finger != _finger) {
        return false;  // only the first finger is the pointer
      }
      // Touch positions are fractions of the window.
      const glm::vec2 point = glm::vec2{event.tfinger.x, event.tfinger.y} * _windowSize;
      // The lift still passes through Pointer, so the release lands at the finger's final point.
      if (event.type == SDL_FINGERUP) _fingerActive = false;
      Pointer(event.type != SDL_FINGERUP, point);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats count as used but never reach the keyboard, so holding a key is a single press.
      if (event.key.repeat != 0) return true;
      _keys.SetKey(KeyCodeFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
      ReleaseAll();
      return true;
    default: return false;
  }
}

}  // namespace Engine::Input

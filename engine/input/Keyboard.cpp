// Key state, and SDL's key codes in our numbering.
#include "engine/input/Keyboard.h"

#include <SDL.h>

namespace Engine::Input {

int KeyCodeFromSdl(std::int32_t sdlKey) {
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return KeyCode::A + (sdlKey - SDLK_a);
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return KeyCode::Alpha0 + (sdlKey - SDLK_0);
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return KeyCode::F1 + (sdlKey - SDLK_F1);
  if (sdlKey >= SDLK_F13 && sdlKey <= SDLK_F15) return KeyCode::F1 + 12 + (sdlKey - SDLK_F13);
  switch (sdlKey) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    default: break;
  }
  // Other printable keys (punctuation) keep their ASCII codes in both numberings.
  if (sdlKey > KeyCode::Space && sdlKey < KeyCode::Delete) return sdlKey;
  return KeyCode::None;
}

void Keyboard::BeginFrame() {
  _pressed.reset();
  _released.reset();
}

void Keyboard::SetKey(int keyCode, bool down) {
  if (!Valid(keyCode)) return;
  const auto key = static_cast<std::size_t>(keyCode);
  if (_held[key] == down) return;  // key repeat, or a release we never saw pressed
  _held[key] = down;
  (down ? _pressed : _released)[key] = true;
}

void Keyboard::ReleaseAll() {
  for (std::size_t key = 0; key < _held.size(); ++key) {
    if (_held[key]) SetKey(static_cast<int>(key), false);
  }
}

}  // namespace Engine::Input

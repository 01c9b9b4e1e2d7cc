// Keys for developer aids (the screenshot key, say). Key codes are the classic engine's
// numbering, which content uses: letters are their lower-case ASCII codes, digits and the
// common control keys their ASCII codes, arrows 273 to 276, F1 to F15 282 to 296. The window
// turns SDL's key codes into these (KeyCodeFromSdl).
#pragma once

#include <bitset>
#include <cstdint>

namespace Engine::Input {

namespace KeyCode {
inline constexpr int None = 0;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Alpha0 = 48;  // to Alpha9 = 57
inline constexpr int A = 97;       // to Z = 122
inline constexpr int Delete = 127;
inline constexpr int UpArrow = 273;
inline constexpr int DownArrow = 274;
inline constexpr int RightArrow = 275;
inline constexpr int LeftArrow = 276;
inline constexpr int F1 = 282;  // to F15 = 296
inline constexpr int Count = 512;
}  // namespace KeyCode

// An SDL key code (SDL_Keycode) as one of ours; KeyCode::None for keys we do not name.
int KeyCodeFromSdl(std::int32_t sdlKey);

class Keyboard {
 public:
  // Starts a frame: what went down or up in the last one is forgotten.
  void BeginFrame();
  void SetKey(int keyCode, bool down);
  void ReleaseAll();

  bool IsHeld(int keyCode) const { return Valid(keyCode) && _held[static_cast<std::size_t>(keyCode)]; }
  bool WasPressed(int keyCode) const { return Valid(keyCode) && _pressed[static_cast<std::size_t>(keyCode)]; }
  bool WasReleased(int keyCode) const { return Valid(keyCode) && _released[static_cast<std::size_t>(keyCode)]; }

 private:
  static bool Valid(int keyCode) { return keyCode > KeyCode::None && keyCode < KeyCode::Count; }

  std::bitset<KeyCode::Count> _held;
  std::bitset<KeyCode::Count> _pressed;
  std::bitset<KeyCode::Count> _released;
};

}  // namespace Engine::Input

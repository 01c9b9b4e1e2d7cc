// Developer keys: SDL's key codes in the numbering content uses, and per-frame key state.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Keyboard.h"
#include "engine/input/SdlInput.h"

namespace {

namespace KeyCode = Engine::Input::KeyCode;
using Engine::Input::KeyCodeFromSdl;

// Checks the two halves of keyboard input: the translation of SDL key codes into the engine's
// numbers, and the pressed, held and released state that SdlInput keeps. The second test feeds
// hand-built events to one input object. BeginFrame must come before each frame's events, as it
// ends the presses and releases of the frame before but leaves held keys held.
TEST(KeyCodes, SdlKeysMapToTheClassicNumbering) {
  struct Case {
    SDL_Keycode Sdl;
    int Ours;
  };
  const Case cases[] = {
      {SDLK_a, 97},          {SDLK_s, 115},          {SDLK_z, 122},        {SDLK_0, 48},
      {SDLK_9, 57},          {SDLK_SPACE, 32},       {SDLK_RETURN, 13},    {SDLK_ESCAPE, 27},
      {SDLK_F1, 282},        {SDLK_F12, 293},        {SDLK_F13, 294},      {SDLK_UP, 273},
      {SDLK_LEFT, 276},      {SDLK_MINUS, '-'},      {SDLK_LCTRL, KeyCode::None},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyCodeFromSdl(c.Sdl), c.Ours) << SDL_GetKeyName(c.Sdl);
}

TEST(Keyboard, PressesLastOneFrameAndRepeatsAreNotPresses) {
  Engine::Input::SdlInput input;
  const auto key = [&](Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.repeat = repeat;
    input.Handle(event);
  };
  // Letters are numbered in a row: 's' is 18 after 'a', and 97 + 18 is the 115 of the table above.
  const int s = KeyCode::A + ('s' - 'a');
  input.BeginFrame();
  key(SDL_KEYDOWN, SDLK_s);
  EXPECT_TRUE(input.Keys().WasPressed(s));
  EXPECT_TRUE(input.Keys().IsHeld(s));

  input.BeginFrame();
  key(SDL_KEYDOWN, SDLK_s, 1);  // held long enough to repeat
  EXPECT_FALSE(input.Keys().WasPressed(s));
  EXPECT_TRUE(input.Keys().IsHeld(s));

  input.BeginFrame();
  key(SDL_KEYUP, SDLK_s);
  EXPECT_TRUE(input.Keys().WasReleased(s));
  EXPECT_FALSE(input.Keys().IsHeld(s));
  input.BeginFrame();
  EXPECT_FALSE(input.Keys().WasReleased(s));
  EXPECT_FALSE(input.Keys().IsHeld(KeyCode::None));
  // A number far outside the key range reads as not held, so callers needn't check it first.
  EXPECT_FALSE(input.Keys().IsHeld(100000));
}

}  // namespace

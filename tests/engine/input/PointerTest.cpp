// The window's pointer: SDL's mouse and touch events as the UI's primary pointer, mapped from
// the window's top-left pixels to the UI's bottom-left ones.
#include <gtest/gtest.h>

#include <SDL.h>

#include <glm/glm.hpp>

#include "engine/input/PointerMapping.h"
#include "engine/input/SdlInput.h"
#include "engine/ui/EventSystem.h"

namespace {

using Engine::Input::SdlInput;
using Engine::Input::WindowToUi;
using Engine::UI::EventSystem;

// Follows pointer input from SDL events to the state the UI reads. A hand-built event goes into
// SdlInput::Handle, which maps its position and passes it on to the shared EventSystem; Frame then
// processes what has arrived, and the test reads the result. Handle's return value tells whether
// the event was used, which is how ignored buttons, extra fingers and copied mouse events are told
// apart. Events must be handled before Frame is called, or they count towards the next one.
TEST(PointerMapping, FlipsYAndScalesToTheUiScreen) {
  const glm::vec2 window{540, 960}, ui{1080, 1920};
  struct Case {
    glm::vec2 Window;
    glm::vec2 Ui;
  };
  // The UI screen is twice the window in both directions and y is flipped. For (135, 720), x is
  // 135 * 2 = 270 and y is (960 - 720) * 2 = 480.
  const Case cases[] = {
      {{0, 0}, {0, 1920}},          // top-left
      {{540, 960}, {1080, 0}},      // bottom-right
      {{270, 480}, {540, 960}},     // centre
      {{135, 720}, {270, 480}},     // lower-left quarter
  };
  for (const Case& c : cases) EXPECT_EQ(WindowToUi(c.Window, window, ui), c.Ui);
  // The scale divides by the window's size, so a zero size needs an answer of its own.
  EXPECT_EQ(WindowToUi({10, 10}, {0, 0}, ui), glm::vec2(0.0f));  // a window of no size yet
}

class SdlPointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The event system is shared by the whole process. It is reset before and after, so that a
    // pointer left down by one test isn't still held in the next.
    EventSystem::Current().Reset();
    input.SetMapping({540, 960}, {1080, 1920});
  }
  void TearDown() override { EventSystem::Current().Reset(); }

  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    // SDL_Event is a union, and motion and button events lay out their fields differently, so only
    // the member that fits the type may be filled in.
    if (type == SDL_MOUSEMOTION) {
      event.motion.which = which;
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.which = which;
      event.button.button = button;
      event.button.x = x;
      event.button.y = y;
    }
    return event;
  }
  // SDL gives touch positions as fractions of the window from 0 to 1, not as pixels.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
  }
  // What the event system makes of the events fed since the last frame.
  static const EventSystem& Frame() {
    // Each call returns the same object, so references kept from earlier frames show the newest
    // state. Check one frame's results before asking for the next.
    EventSystem::Current().Process();
    return EventSystem::Current();
  }

  SdlInput input;
};

TEST_F(SdlPointerTest, TheLeftMouseButtonIsTheFinger) {
  EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480)));
  const EventSystem& pressed = Frame();
  EXPECT_TRUE(pressed.WasPressedThisFrame());
  EXPECT_TRUE(pressed.IsPointerHeld());
  EXPECT_EQ(pressed.GetPointerPosition(), glm::vec2(540, 960));

  input.Handle(Mouse(SDL_MOUSEMOTION, 0, 960));
  const EventSystem& dragged = Frame();
  EXPECT_TRUE(dragged.IsPointerHeld());
  EXPECT_FALSE(dragged.WasPressedThisFrame());
  EXPECT_EQ(dragged.GetPointerPosition(), glm::vec2(0, 0));

  // Other buttons are not the finger.
  EXPECT_FALSE(input.Handle(Mouse(SDL_MOUSEBUTTONUP, 0, 960, 0, SDL_BUTTON_RIGHT)));
  // The ignored right button must not let go of the pointer that the left one still holds.
  EXPECT_TRUE(Frame().IsPointerHeld());
  input.Handle(Mouse(SDL_MOUSEBUTTONUP, 540, 0));
  const EventSystem& released = Frame();
  EXPECT_TRUE(released.WasReleasedThisFrame());
  EXPECT_FALSE(released.IsPointerHeld());
  EXPECT_EQ(released.GetPointerPosition(), glm::vec2(1080, 1920));
}

TEST_F(SdlPointerTest, TheFirstFingerIsThePointerAndMadeUpMouseEventsAreIgnored) {
  input.Handle(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
  // SDL's mouse copy of the same touch, and a second finger, change nothing.
  EXPECT_FALSE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(input.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)));
  const EventSystem& touched = Frame();
  EXPECT_TRUE(touched.WasPressedThisFrame());
  // x is 0.25 * 1080 = 270; y is flipped, (1 - 0.75) * 1920 = 480.
  EXPECT_EQ(touched.GetPointerPosition(), glm::vec2(270, 480));

  input.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  // Fingers are told apart by id: lifting 8 leaves the pointer with 7, which is still down.
  EXPECT_FALSE(input.Handle(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f)));
  const EventSystem& moved = Frame();
  EXPECT_TRUE(moved.IsPointerHeld());
  EXPECT_EQ(moved.GetPointerPosition(), glm::vec2(540, 960));

  input.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  EXPECT_TRUE(Frame().WasReleasedThisFrame());
  // With no finger down, the next touch (any finger) is the pointer again.
  input.Handle(Finger(SDL_FINGERDOWN, 8, 0.0f, 1.0f));
  EXPECT_EQ(Frame().GetPointerPosition(), glm::vec2(0, 0));
}

TEST_F(SdlPointerTest, LosingFocusLiftsThePointerAndTheKeys) {
  input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_p;
  input.Handle(key);
  EXPECT_TRUE(Frame().IsPointerHeld());
  EXPECT_TRUE(input.Keys().IsHeld(Engine::Input::KeyCode::A + ('p' - 'a')));

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_TRUE(input.Handle(focus));
  // No button-up or key-up event was sent, so losing the focus alone has ended both.
  EXPECT_FALSE(Frame().IsPointerHeld());
  EXPECT_FALSE(input.Keys().IsHeld(Engine::Input::KeyCode::A + ('p' - 'a')));
}

}  // namespace

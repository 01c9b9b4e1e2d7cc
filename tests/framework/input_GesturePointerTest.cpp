// The bot's finger: its gestures frame by frame, and a played drag and tap going the whole input
// path that a person's finger takes (the runner's hand-over to the event system, the tap
// tracker, the joystick, a pressed UI object).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/GesturePointer.h"
#include "framework/input/UPointerListener.h"
#include "framework/joystick/Components.h"
#include "framework/joystick/JoystickConfig.h"
#include "framework/joystick/JoystickSystem.h"
#include "tests/framework/input_Fixture.h"

namespace InputTests {
namespace {

using Modules::UserInput::GesturePointer;

// Joins the scripted finger to the shared input fixture. Feed alone lets a test look at the event
// system before any system runs; Step adds the run of the main group.
class BotFinger : public InputFixture {
 protected:
  // The pointer part of one headless frame: the runner hands the finger's state over, then the
  // event system reads it.
  void Feed() {
    // Each Feed passes a new frame number, and that number is what moves the gesture on: the
    // finger gives the same sample again when asked twice for one frame.
    Engine::Input::ApplyPointer(finger, _frame++);
    Engine::UI::EventSystem::Current().Process();
  }
  // A whole frame: the pointer, then the groups.
  void Step() {
    Feed();
    // Needs Build to have been called, since that creates the main group. The first test builds
    // none and so uses Feed only.
    RunGroups();
  }

  GesturePointer finger;

 private:
  int _frame = 0;
};

TEST_F(BotFinger, PlaysItsGesturesOneFrameAtATime) {
  finger.Press({100, 100});
  finger.DragTo({200, 300}, 4);
  finger.Hold(2);
  finger.Release();
  // One frame for the press, four for the drag, two for the hold and one for the release.
  EXPECT_EQ(finger.QueuedFrames(), 8);

  // The drag covers (100, 200) in four frames, so each adds (25, 50) and the last lands on the
  // target. The hold repeats that point twice, and the release keeps it.
  const Engine::Input::PointerSample frames[] = {
      {true, {100, 100}}, {true, {125, 150}}, {true, {150, 200}}, {true, {175, 250}},
      {true, {200, 300}}, {true, {200, 300}}, {true, {200, 300}}, {false, {200, 300}}};
  const auto& events = Engine::UI::EventSystem::Current();
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    Feed();
    EXPECT_EQ(events.IsPointerHeld(), frames[i].Down) << "frame " << i;
    EXPECT_EQ(events.GetPointerPosition(), frames[i].Position) << "frame " << i;
  }
  EXPECT_TRUE(finger.IsIdle());
  // A ninth frame, with nothing queued: the release must not be reported a second time.
  Feed();
  EXPECT_FALSE(events.IsPointerHeld()) << "an idle finger stays as it was";
  EXPECT_FALSE(events.WasReleasedThisFrame());

  finger.Tap({10, 20});
  // Sampled directly, with a frame number beyond the 0 to 8 that Feed has used, so the finger
  // takes it as new.
  EXPECT_EQ(finger.Sample(100), (Engine::Input::PointerSample{true, {10, 20}}));
  EXPECT_EQ(finger.Sample(100), (Engine::Input::PointerSample{true, {10, 20}})) << "the same frame asked twice";
  EXPECT_EQ(finger.Sample(101), (Engine::Input::PointerSample{false, {10, 20}}));
}

TEST_F(BotFinger, APlayedDragDrivesTheJoystickThroughTheTracker) {
  Modules::Joystick::JoystickConfig config;
  Build([&](Systems& main) { main.Add<Modules::Joystick::JoystickSystem>(&config); });
  auto& data = world.GetPool<Modules::Joystick::JoystickData>();
  // Looked up after Build, because the joystick's entity comes from the system set up there.
  const auto joystick = *world.Filter<Modules::Joystick::JoystickData>().End().begin();

  const glm::vec2 start{540, 600};
  finger.Press(start);
  // One radius upwards in four frames moves a quarter radius per frame, so Input.y goes 0, 0.25,
  // 0.5, 0.75, 1 and returns to 0 on release: six frames for the six inputs.
  finger.DragTo(start + glm::vec2(0, config.Radius), 4);
  finger.Release();
  float inputs[6];
  for (float& input : inputs) {
    Step();
    input = data.Get(joystick).Input.y;
  }
  EXPECT_FLOAT_EQ(inputs[0], 0.0f);
  EXPECT_FLOAT_EQ(inputs[1], 0.25f);
  EXPECT_FLOAT_EQ(inputs[4], 1.0f);
  EXPECT_FLOAT_EQ(inputs[5], 0.0f) << "released";
  // The body stays where the press began; neither the drag nor the release moves it.
  EXPECT_EQ(data.Get(joystick).BodyPosition, start);
  EXPECT_EQ(after->Seen.Down, 1);
  EXPECT_EQ(after->Seen.Up, 1);
}

TEST_F(BotFinger, APlayedTapPressesTheObjectUnderIt) {
  Build();
  Engine::GameObject& canvas = Scene().CreateRoot("Canvas");
  canvas.AddComponent<Engine::UI::RectTransform>();
  canvas.AddComponent<Engine::UI::Canvas>();
  canvas.AddComponent<Engine::UI::GraphicRaycaster>();
  Engine::GameObject& button = Engine::CreateChild(canvas.GetTransform(), "Button");
  button.AddComponent<Engine::UI::RectTransform>().SetSizeDelta({200, 200});  // centred on the screen
  button.AddComponent<Engine::UI::Image>();
  auto& listener = button.AddComponent<Modules::UserInput::UPointerListener>();
  struct Owner {};
  const auto entity = world.NewEntity();
  // Gives the entity a component of its own, so that it survives when PointerDown is removed.
  world.GetPool<Owner>().Add(entity);
  listener.EntityInit(entity, world, true);

  finger.Tap({540, 960});
  // Only the pointer part of the frame runs here. The mark is set while the event system processes
  // the press, ahead of every system, so the whole run that follows can see it.
  Feed();
  EXPECT_TRUE(world.GetPool<Modules::UserInput::PointerDown>().Has(entity));
  RunGroups();
  EXPECT_FALSE(world.GetPool<Modules::UserInput::PointerDown>().Has(entity)) << "gone at the end of the frame";
  // The second frame of the tap, which is the release.
  Step();
  EXPECT_FALSE(Engine::UI::EventSystem::Current().IsPointerHeld());
  EXPECT_EQ(after->Seen.Down, 1);
  EXPECT_EQ(after->Seen.Up, 1);
}

}  // namespace
}  // namespace InputTests

// The headless runner's pointer: a script of what the finger does on which frame.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/input/ScriptedPointer.h"
#include "engine/ui/EventSystem.h"

namespace {

using Engine::Input::PointerSample;
using Engine::Input::ScriptedPointer;

// Checks that a pointer script gives the right sample for any frame and that the event system
// turns those samples into presses and releases. Steps are added with At, Tap and Drag, and Sample
// answers with the latest step at or before the frame asked for, or a default sample before the
// first.
TEST(ScriptedPointer, HoldsEachStepUntilTheNext) {
  ScriptedPointer script;
  // Entered out of order: the step for frame 3 comes after the tap at 10.
  script.Tap(10, {100, 200}).At(3, false, {5, 5});
  EXPECT_EQ(script.Sample(0), PointerSample{});
  EXPECT_EQ(script.Sample(3), (PointerSample{false, {5, 5}}));
  EXPECT_EQ(script.Sample(9), (PointerSample{false, {5, 5}}));
  EXPECT_EQ(script.Sample(10), (PointerSample{true, {100, 200}}));
  EXPECT_EQ(script.Sample(11), (PointerSample{false, {100, 200}}));
  EXPECT_EQ(script.Sample(500), (PointerSample{false, {100, 200}}));
  script.At(10, true, {1, 1});  // the same frame again: replaced
  EXPECT_EQ(script.Sample(10), (PointerSample{true, {1, 1}}));
}

TEST(ScriptedPointer, DragsInAStraightLineAndLetsGoAtTheEnd) {
  ScriptedPointer script;
  script.Drag(20, {0, 0}, {400, 200}, 4);
  EXPECT_EQ(script.Sample(20), (PointerSample{true, {0, 0}}));
  // Two of the four frames, so half the way: (200, 100).
  EXPECT_EQ(script.Sample(22), (PointerSample{true, {200, 100}}));
  EXPECT_EQ(script.Sample(24), (PointerSample{true, {400, 200}}));
  EXPECT_EQ(script.Sample(25), (PointerSample{false, {400, 200}}));
}

TEST(ScriptedPointer, FeedsTheEventSystemLikeTheWindowDoes) {
  auto& events = Engine::UI::EventSystem::Current();
  events.Reset();
  ScriptedPointer script;
  script.Tap(1, {300, 400});
  for (int frame = 0; frame < 3; ++frame) {
    // The sample must be applied before Process, which finds the press and the release by
    // comparing with the frame before.
    Engine::Input::ApplyPointer(script, frame);
    events.Process();
    EXPECT_EQ(events.WasPressedThisFrame(), frame == 1) << frame;
    EXPECT_EQ(events.WasReleasedThisFrame(), frame == 2) << frame;
  }
  EXPECT_EQ(events.GetPointerPosition(), glm::vec2(300, 400));
  events.Reset();
}

}  // namespace

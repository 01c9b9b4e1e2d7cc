// The touch input: the tracker's press, release and hold markers frame by frame, the sight that
// every system gets of them wherever it stands, the provider's group and removals, the pointer
// listener's one-frame PointerDown, and FingerPos reading the event system's pointer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ecs/DelHereSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/input/TapTrackerSystem.h"
#include "framework/input/UPointerListener.h"
#include "framework/utils/Misc.h"
#include "tests/framework/input_Fixture.h"

namespace InputTests {
namespace {

using Modules::UserInput::PointerClick;
using Modules::UserInput::PointerDown;
using Modules::UserInput::PointerUp;

using TapTracker = InputFixture;

// A frame of pointer input: the states the source went through before the event system read
// it, and the markers the tracker leaves for the systems after it.
struct TrackerFrame {
  std::vector<bool> Changes;
  int Down, Up, Hold;
};

struct TrackerCase {
  const char* Id;
  std::vector<TrackerFrame> Frames;
};
void PrintTo(const TrackerCase& testCase, std::ostream* out) { *out << testCase.Id; }

class TapTrackerFrames : public InputFixture, public ::testing::WithParamInterface<TrackerCase> {};

TEST_P(TapTrackerFrames, LeavesTheMarkersOfEachFrame) {
  Build();
  const auto& frames = GetParam().Frames;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Flicker(frames[i].Changes, {10, 10});
    EXPECT_EQ(after->Last.Down, frames[i].Down) << "frame " << i;
    EXPECT_EQ(after->Last.Up, frames[i].Up) << "frame " << i;
    EXPECT_EQ(after->Last.Hold, frames[i].Hold) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    TapTracker, TapTrackerFrames,
    ::testing::Values(
        TrackerCase{"NoTouchMakesNoMarker", {{{false}, 0, 0, 0}, {{false}, 0, 0, 0}}},
        // The press frame has both the press and the hold marker; only the hold stays.
        TrackerCase{"PressMarksPressAndHold", {{{true}, 1, 0, 1}, {{true}, 0, 0, 1}, {{true}, 0, 0, 1}}},
        TrackerCase{"ReleaseMarksOneRunAndEndsHold", {{{true}, 1, 0, 1}, {{false}, 0, 1, 0}, {{false}, 0, 0, 0}}},
        TrackerCase{"PressAndReleaseInOneFrameGiveBoth", {{{true, false}, 1, 1, 0}, {{false}, 0, 0, 0}}},
        // Down, up, down between two frames, then up, down: the event system reports a press in
        // both frames, and the second run removes the marker instead of making one.
        TrackerCase{"PressInTwoRunsInARowLeavesNoMarker",
                    {{{true, false, true}, 1, 1, 1}, {{false, true}, 0, 1, 1}, {{true}, 0, 0, 1}}}),
    [](const ::testing::TestParamInfo<TrackerCase>& testCase) { return std::string(testCase.param.Id); });

TEST_F(TapTracker, EverySystemSeesEachPressAndReleaseOnceWhereverItStands) {
  Build();
  Frame(false);
  Frame(true);
  EXPECT_EQ(before->Seen.Down, 0) << "made after the probe before the tracker";
  EXPECT_EQ(after->Seen.Down, 1) << "seen in the same frame after the tracker";
  Frame(true);
  Frame(true);
  Frame(false);
  Frame(false);
  Frame(false);
  EXPECT_EQ(before->Seen.Down, 1);
  EXPECT_EQ(after->Seen.Down, 1);
  EXPECT_EQ(before->Seen.Up, 1);
  EXPECT_EQ(after->Seen.Up, 1);
  EXPECT_EQ(after->Seen.Hold, 3) << "the press frame and the two held frames";
  EXPECT_EQ(world.GetPool<OnScreenHold>().Count() + world.GetPool<OnScreenTapDown>().Count() +
                world.GetPool<OnScreenTapUp>().Count(),
            0);
}

TEST_F(TapTracker, MarkersStandAloneOnOneEntityOfEachKind) {
  Build();
  Frame(true);
  Frame(true);
  ASSERT_EQ(world.GetPool<OnScreenHold>().Count(), 1);
  std::vector<Engine::Ecs::Entity> entities;
  world.GetAllEntities(entities);
  ASSERT_EQ(entities.size(), 1u) << "the press marker's entity went with the marker";
  EXPECT_EQ(world.GetComponentsCount(entities[0]), 1);
}

TEST_F(TapTracker, ProviderGroupHoldsTheTrackerAndRegistersThePointerRemovals) {
  Systems main(world);
  Systems endFrame(world, "EndFrame");
  provider.SetName("Input");
  const auto group = provider.GetSystems(world, endFrame, main);
  EXPECT_EQ(group->GetName(), "Input") << "named after the asset";
  ASSERT_EQ(group->GetAllSystems().size(), 1u);
  EXPECT_NE(dynamic_cast<Modules::UserInput::TapTrackerSystem*>(group->GetAllSystems()[0]), nullptr);
  EXPECT_TRUE(main.GetAllSystems().empty()) << "nothing goes into the main group";
  const auto& removals = endFrame.GetAllSystems();
  ASSERT_EQ(removals.size(), 3u);
  EXPECT_NE(dynamic_cast<Engine::Ecs::DelHereSystem<PointerDown>*>(removals[0]), nullptr);
  EXPECT_NE(dynamic_cast<Engine::Ecs::DelHereSystem<PointerClick>*>(removals[1]), nullptr);
  EXPECT_NE(dynamic_cast<Engine::Ecs::DelHereSystem<PointerUp>*>(removals[2]), nullptr);
}

// A listener on a button-sized image of a screen-space canvas that takes the pointer.
class PointerListener : public InputFixture {
 protected:
  struct Owner {};  // keeps the listener's entity alive once PointerDown leaves

  Modules::UserInput::UPointerListener& MakeListener() {
    Engine::GameObject& canvas = Scene().CreateRoot("Canvas");
    canvas.AddComponent<Engine::UI::RectTransform>();
    canvas.AddComponent<Engine::UI::Canvas>();
    canvas.AddComponent<Engine::UI::GraphicRaycaster>();
    Engine::GameObject& button = Engine::CreateChild(canvas.GetTransform(), "Button");
    auto& rect = button.AddComponent<Engine::UI::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({100, 100});
    button.AddComponent<Engine::UI::Image>();
    return button.AddComponent<Modules::UserInput::UPointerListener>();
  }
};

TEST_F(PointerListener, APressOnItsObjectMarksItsEntityUntilTheEndOfTheFrame) {
  Build();
  auto& listener = MakeListener();
  const auto entity = world.NewEntity();
  world.GetPool<Owner>().Add(entity);
  listener.EntityInit(entity, world, true);

  Frame(true, {300, 300});
  EXPECT_FALSE(world.GetPool<PointerDown>().Has(entity)) << "pressed beside the object";
  Frame(false, {300, 300});

  // The press arrives from the event system before the run, so the whole run sees it.
  Engine::UI::EventSystem::Current().SetPointer(true, {50, 50});
  Engine::UI::EventSystem::Current().Process();
  EXPECT_TRUE(world.GetPool<PointerDown>().Has(entity));
  endFrameGroup->Run();
  EXPECT_FALSE(world.GetPool<PointerDown>().Has(entity)) << "removed by the end-of-frame group";
  EXPECT_TRUE(world.IsEntityAlive(entity));
}

TEST_F(PointerListener, APressAfterItsEntityIsGoneMarksNothing) {
  Build();
  auto& listener = MakeListener();
  const auto entity = world.NewEntity();
  world.GetPool<Owner>().Add(entity);
  listener.EntityInit(entity, world, true);
  world.DelEntity(entity);
  const auto recycled = world.NewEntity();
  world.GetPool<Owner>().Add(recycled);

  Frame(true, {50, 50});
  EXPECT_EQ(world.GetPool<PointerDown>().Count(), 0);
}

TEST_F(TapTracker, FingerPosIsTheEventSystemsPointerOverTheUIScreen) {
  Engine::UI::EventSystem::Current().SetPointer(false, {Engine::UI::Screen::Width() * 0.5f,
                                                        Engine::UI::Screen::Height() * 0.25f});
  Engine::UI::EventSystem::Current().Process();
  EXPECT_EQ(Modules::Utils::Misc::FingerPos(), glm::vec2(0.5f, 0.25f));
}

}  // namespace
}  // namespace InputTests

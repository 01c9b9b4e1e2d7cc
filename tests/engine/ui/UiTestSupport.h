// Shared by the UI tests: a running runtime with the UI installed, builders for canvases and
// widgets placed by their lower-left corner, a journal that probes write into, and rect
// comparison with a tolerance.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
// It has to be in Rect's own namespace, where GoogleTest finds it by argument-dependent lookup;
// RectNear prints its failures through it.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << fmt::format("Rect(min {}, {}; size {}, {})", r.Min.x, r.Min.y, r.Size.x, r.Size.y);
}
}  // namespace Engine::UI

namespace UiTest {

using Engine::GameObject;
using Engine::UI::Rect;
using Engine::UI::RectValues;

// As an inline function's local static this is one vector for the whole test program, whichever
// source file calls it. UiFixture empties it before each test.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes "object.Down", "object.Up" and "object.Click" into the journal.
class PointerProbe : public Engine::CloneComponent<PointerProbe>,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerUpHandler,
                     public Engine::UI::IPointerClickHandler {
 public:
  void OnPointerDown(const Engine::UI::PointerEventData&) override { Note("Down"); }
  void OnPointerUp(const Engine::UI::PointerEventData&) override { Note("Up"); }
  void OnPointerClick(const Engine::UI::PointerEventData&) override { Note("Click"); }

 private:
  // A press on an object named "Card" is noted as "Card.Down", so one journal can show the order
  // of events across several objects.
  void Note(const char* what) { Journal().push_back(GetGameObject()->GetName() + "." + what); }
};

// A rect anchored at its parent's lower-left corner with its pivot there too, so that
// `corner` is its lower-left corner in the parent's units.
inline RectValues Box(glm::vec2 corner, glm::vec2 size) {
  RectValues v;
  v.AnchorMin = v.AnchorMax = v.Pivot = glm::vec2(0.0f);
  v.AnchoredPosition = corner;
  // With both anchors on one point nothing is added to the delta, so it is the size itself.
  v.SizeDelta = size;
  return v;
}

// The last two numbers are a width and a height, not a second corner: MakeRect(490, 910, 100, 100)
// ends at (590, 1010).
inline Rect MakeRect(float x, float y, float w, float h) { return Rect{{x, y}, {w, h}}; }

// The corner and the size are compared component by component, and a difference equal to the
// tolerance still passes. Returning an AssertionResult lets EXPECT_TRUE print both rects on
// failure.
inline ::testing::AssertionResult RectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  const bool near = glm::all(glm::lessThanEqual(glm::abs(actual.Min - expected.Min), glm::vec2(tolerance))) &&
                    glm::all(glm::lessThanEqual(glm::abs(actual.Size - expected.Size), glm::vec2(tolerance)));
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not "
                                       << ::testing::PrintToString(expected);
}

// The log counters, screen size, event system and journal outlive a test, so they are put into a
// known state before each one; the runtime is built anew.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    // Tests may then expect an exact number of errors.
    Engine::Log::ResetCounters();
    Engine::UI::RegisterUiTypes();
    Engine::UI::Screen::SetSize(1080, 1920);
    Engine::UI::EventSystem::Current().Reset();
    Journal().clear();
    runtime = std::make_unique<Engine::Runtime>();
    Engine::UI::InstallUi(*runtime);
  }
  void TearDown() override {
    // The runtime goes before the event system is reset, so that nothing its teardown does there
    // carries over into the next test.
    runtime.reset();
    Engine::UI::EventSystem::Current().Reset();
    Engine::UI::Screen::SetSize(1080, 1920);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Frame(1.0f / 60.0f);
  }
  // Presses and releases on the next two frames.
  void Tap(glm::vec2 at) { TapFromTo(at, at); }
  // The press and the release get a frame each, so the press is processed before the release
  // replaces it. Different points let a test let go somewhere other than where it pressed.
  void TapFromTo(glm::vec2 down, glm::vec2 up) {
    Engine::UI::EventSystem::Current().SetPointer(true, down);
    Frames(1);
    Engine::UI::EventSystem::Current().SetPointer(false, up);
    Frames(1);
  }

  GameObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject& canvas = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    canvas.AddComponent<Engine::UI::RectTransform>();
    canvas.AddComponent<Engine::UI::Canvas>().SetSortingOrder(sortingOrder);
    canvas.AddComponent<Engine::UI::GraphicRaycaster>();
    return canvas;
  }
  GameObject& MakeWidget(GameObject& parent, const std::string& name, const RectValues& values) {
    GameObject& widget = Engine::CreateChild(parent.GetTransform(), name);
    // The rect starts with its default values and has its own before any frame runs.
    widget.AddComponent<Engine::UI::RectTransform>().SetValues(values);
    return widget;
  }
  // The object must already have a RectTransform, as those from MakeCanvas and MakeWidget do.
  static Engine::UI::RectTransform& RectOf(GameObject& object) {
    return *object.GetComponent<Engine::UI::RectTransform>();
  }

  std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace UiTest

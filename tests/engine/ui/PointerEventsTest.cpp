// Pointer delivery: press, release and click on the widget under the pointer, clicks only for
// a press and a release on the same widget, and buttons that click (or press by script) only
// while they may act.
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace UiTest {
namespace {

using Engine::UI::Button;
using Engine::UI::EventSystem;
using Engine::UI::Image;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Left covers 100 to 200 on both axes, and Right covers 400 to 500 across at the same height. The
// third point misses both.
constexpr glm::vec2 OnLeft{150, 150};
constexpr glm::vec2 OnRight{450, 150};
constexpr glm::vec2 OnNothing{1000, 1000};

class Pointer : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The canvas must exist before Probed runs, since the widgets are made under it.
    canvas = &MakeCanvas();
    left = &Probed("Left", {100, 100});
    right = &Probed("Right", {400, 100});
  }
  // The Image makes the widget something the pointer can hit, and the probe writes what it
  // receives to the journal as "Left.Down" and the like.
  GameObject& Probed(const std::string& name, glm::vec2 corner) {
    GameObject& widget = MakeWidget(*canvas, name, Box(corner, {100, 100}));
    widget.AddComponent<Image>();
    widget.AddComponent<PointerProbe>();
    return widget;
  }
  GameObject* canvas = nullptr;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
};

// SetPointer reports the pointer's state, and the results are read after a frame has run. The
// pressed and released flags describe that one frame, while the held state lasts until the
// release.
TEST_F(Pointer, PressAndReleaseOnOneWidgetClickIt) {
  EventSystem::Current().SetPointer(true, OnLeft);
  Frames(1);
  EXPECT_THAT(Journal(), ElementsAre("Left.Down"));
  EXPECT_TRUE(EventSystem::Current().WasPressedThisFrame());
  EXPECT_TRUE(EventSystem::Current().IsPointerHeld());
  EXPECT_EQ(EventSystem::Current().GetPressedObject(), left);

  EventSystem::Current().SetPointer(true, OnLeft);  // held: nothing new
  Frames(1);
  EXPECT_FALSE(EventSystem::Current().WasPressedThisFrame());
  EXPECT_THAT(Journal(), ElementsAre("Left.Down"));

  EventSystem::Current().SetPointer(false, OnLeft);
  Frames(1);
  EXPECT_THAT(Journal(), ElementsAre("Left.Down", "Left.Up", "Left.Click"));
  EXPECT_TRUE(EventSystem::Current().WasReleasedThisFrame());
  EXPECT_FALSE(EventSystem::Current().IsPointerHeld());
}

// The release is reported to the widget that took the press, so Left gets Up although the pointer
// is over Right. A press on nothing leaves no widget to report to, so releasing over Left gives
// neither Up nor Click.
TEST_F(Pointer, ReleaseElsewhereGoesToThePressedWidgetWithoutAClick) {
  TapFromTo(OnLeft, OnRight);
  EXPECT_THAT(Journal(), ElementsAre("Left.Down", "Left.Up"));
  Journal().clear();
  TapFromTo(OnNothing, OnLeft);
  EXPECT_THAT(Journal(), IsEmpty());
}

// Both changes arrive before a single frame. Looking only at the final state would show a pointer
// that is up, and the tap would be lost.
TEST_F(Pointer, PressAndReleaseBetweenTwoFramesBothCount) {
  EventSystem::Current().SetPointer(true, OnRight);
  EventSystem::Current().SetPointer(false, OnRight);
  Frames(1);
  EXPECT_THAT(Journal(), ElementsAre("Right.Down", "Right.Up", "Right.Click"));
  EXPECT_TRUE(EventSystem::Current().WasPressedThisFrame());
  EXPECT_TRUE(EventSystem::Current().WasReleasedThisFrame());
}

TEST_F(Pointer, EventsGoToTheNearestParentThatHandlesThem) {
  // The icon covers 100 to 150 on both axes, so the tap at (110, 110) lands on it. It has an Image
  // but no probe, so the events climb to Left.
  GameObject& icon = MakeWidget(*left, "Icon", Box({0, 0}, {50, 50}));
  icon.AddComponent<Image>();
  Tap({110, 110});
  EXPECT_THAT(Journal(), ElementsAre("Left.Down", "Left.Up", "Left.Click"));

  // An inactive handler takes nothing, and a graphic without handlers above still blocks.
  left->GetComponent<PointerProbe>()->SetEnabled(false);
  // The first tap's entries are cleared so that an empty journal speaks for the second tap alone.
  Journal().clear();
  Tap({110, 110});
  EXPECT_THAT(Journal(), IsEmpty());
}

class ButtonPress : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = &MakeCanvas();
    object = &MakeWidget(*canvas, "Buy", Box({100, 100}, {200, 100}));
    image = &object->AddComponent<Image>();
    button = &object->AddComponent<Button>();
    button->OnClick().AddListener([] { Journal().push_back("clicked"); });
  }
  GameObject* canvas = nullptr;
  GameObject* object = nullptr;
  Image* image = nullptr;
  Button* button = nullptr;
};

// A tap and a scripted Press count one click each, so a button that may act reaches 2 and one that
// may not stays at 0.
TEST_F(ButtonPress, ClicksAndScriptedPressesOnlyWhileItMayAct) {
  struct Case {
    const char* Name;
    // The lambdas in the table capture nothing, so they convert to this plain function pointer.
    void (*Change)(GameObject& canvas, GameObject& object, Button& button);
    bool Acts;
  };
  const Case cases[] = {
      {"interactable", [](GameObject&, GameObject&, Button&) {}, true},
      {"not interactable", [](GameObject&, GameObject&, Button& b) { b.SetInteractable(false); }, false},
      {"under a non-interactable group",
       [](GameObject& c, GameObject&, Button&) { c.AddComponent<Engine::UI::CanvasGroup>().SetInteractable(false); },
       false},
      {"disabled", [](GameObject&, GameObject&, Button& b) { b.SetEnabled(false); }, false},
      {"inactive", [](GameObject&, GameObject& o, Button&) { o.SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case gets its own canvas, so a change to it cannot leak into the next case or the
    // fixture's button. The widget covers 100 to 300 across and 500 to 600 up, clear of "Buy"
    // below it.
    GameObject& canvasObject = MakeCanvas("Canvas2", 5);
    GameObject& widget = MakeWidget(canvasObject, "Sell", Box({100, 500}, {200, 100}));
    widget.AddComponent<Image>();
    Button& b = widget.AddComponent<Button>();
    int clicks = 0;
    b.OnClick().AddListener([&] { ++clicks; });
    c.Change(canvasObject, widget, b);
    Tap({150, 550});
    b.Press();
    EXPECT_EQ(clicks, c.Acts ? 2 : 0);
    // The button must go before the iteration ends, because its listener refers to the local
    // counter. It would also still lie under the next case's tap.
    Engine::DestroyImmediate(&canvasObject);
  }
}

// The expected tints come from a default ColorBlock, which the button is taken to use as well.
// Each change of state is given a frame before the tint is read.
TEST_F(ButtonPress, TintFollowsPressedAndDisabledStates) {
  const Engine::UI::ColorBlock colors;
  Frames(1);
  EXPECT_EQ(image->GetTint(), colors.NormalColor);
  EventSystem::Current().SetPointer(true, {150, 150});
  Frames(1);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(image->GetTint(), colors.PressedColor);
  EventSystem::Current().SetPointer(false, {150, 150});
  Frames(1);
  EXPECT_EQ(image->GetTint(), colors.NormalColor);
  EXPECT_THAT(Journal(), ElementsAre("clicked"));

  // The button's own setting is left alone, so the disabled tint comes from the group on the
  // canvas above it.
  canvas->AddComponent<Engine::UI::CanvasGroup>().SetInteractable(false);
  Frames(1);
  EXPECT_EQ(image->GetTint(), colors.DisabledColor);
}

}  // namespace
}  // namespace UiTest

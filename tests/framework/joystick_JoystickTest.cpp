// The on-screen joystick: the stick value from drags (radius, dead zone, normalising, snapping
// by the sector rule, axis options), release and the input delta, dynamic mode, the drawing of
// the stick during play only, and the placing of the frame under a screen point.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/joystick/Components.h"
#include "framework/joystick/JoysitckPanelDrawer.h"
#include "framework/joystick/JoystickConfig.h"
#include "framework/joystick/JoystickPanel.h"
#include "framework/joystick/JoystickSystem.h"
#include "framework/states/Components.h"
#include "tests/framework/input_Fixture.h"

namespace InputTests {
namespace {

using Modules::Joystick::AxisOptions;
using Modules::Joystick::JoystickConfig;
using Modules::Joystick::JoystickData;
using Modules::Joystick::JoystickPanel;

// Drag presses here. The point lies away from the origin on both axes, so a stick measured from
// the screen corner instead of the press would fail the cases that expect a zero axis.
constexpr glm::vec2 kDownPoint{500.0f, 700.0f};

// A direction `degrees` clockwise from straight up, `length` radii long.
glm::vec2 FromUp(float degrees, float length) {
  const float radians = glm::radians(degrees);
  // Sine goes to x and cosine to y because the angle starts at up: 0 degrees gives (0, length), 90
  // gives (length, 0), and 225 at length 0.5 gives about (-0.354, -0.354).
  return {std::sin(radians) * length, std::cos(radians) * length};
}

// The tolerance is absolute, so it is far stricter for screen points than for stick values: near
// 1800, neighbouring floats lie about 0.00012 apart, and there the result has to match exactly.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

class JoystickFixture : public InputFixture {
 protected:
  // Hides the base Build and passes it the lambda that adds the two joystick systems. Both receive
  // the address of `config`, so tests tune it before this call, and `joystick` stays null until
  // the lambda has run.
  void Build() {
    InputFixture::Build([this](Systems& main) {
      // Added ahead of the drawer, because the drawing tests expect the handle to show an input
      // within the same frame that produced it.
      joystick = &main.Add<Modules::Joystick::JoystickSystem>(&config);
      main.Add<Modules::Joystick::JoysitckPanelDrawer>(&config);
    });
  }

  JoystickData& Data() {
    // ASSERT cannot be used in a function that returns a value, so a wrong count is reported here
    // and the first entity is read regardless.
    auto& filter = world.Filter<JoystickData>().End();
    EXPECT_EQ(filter.GetEntitiesCount(), 1) << "exactly one entity holds the joystick's state";
    return world.GetPool<JoystickData>().Get(*filter.begin());
  }

  // Down at the down point, then one held frame at `offset` radii from it.
  void Drag(glm::vec2 offset) {
    Frame(true, kDownPoint);
    // Scaling by the configured radius keeps the cases independent of its value: an offset of 0.5
    // puts the pointer half a radius to the right, whatever Radius is.
    Frame(true, kDownPoint + offset * config.Radius);
  }

  JoystickConfig config;
  Modules::Joystick::JoystickSystem* joystick = nullptr;
};

struct DragCase {
  const char* Id;
  // Left empty by the cases that run on the default config.
  std::function<void(JoystickConfig&)> Tune;
  glm::vec2 Offset;  // in radii
  glm::vec2 Input;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of DragCase.
// Failures then show the case's name instead of its raw bytes.
void PrintTo(const DragCase& testCase, std::ostream* out) { *out << testCase.Id; }

class JoystickDrag : public JoystickFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDrag, GivesTheStickValue) {
  // An empty std::function throws when called, hence the check. Tuning comes before Build, so the
  // systems start with the case's values.
  if (GetParam().Tune) GetParam().Tune(config);
  Build();
  Drag(GetParam().Offset);
  ExpectNear(Data().Input, GetParam().Input, "Input");
  // The system's accessor and the component must agree, since other code may read either one.
  ExpectNear(joystick->Direction(), GetParam().Input, "Direction");
}

const auto kSnapBoth = [](JoystickConfig& c) { c.SnapX = c.SnapY = true; };

// Past one radius the offset is divided by its length: (-3, 4) is 5 long and gives (-0.6, 0.8). A
// dead zone of 0.5 zeroes an offset of exactly 0.5 but leaves 0.6 unscaled. With both axes
// snapped, the angle alone picks the axes: 10 degrees from up keeps only y, 30 keeps both, 80
// keeps only x, and a length of 0.8 still gives a full 1. Snapping x alone at 10 degrees clears x
// and leaves y at about 0.492.
INSTANTIATE_TEST_SUITE_P(
    Joystick, JoystickDrag,
    ::testing::Values(
        DragCase{"OneRadiusIsFullInput", {}, {1, 0}, {1, 0}},
        DragCase{"TwoRadiiAreNormalised", {}, {2, 0}, {1, 0}},
        DragCase{"LongDiagonalKeepsItsDirection", {}, {-3, 4}, {-0.6f, 0.8f}},
        DragCase{"HalfRadiusIsHalfInput", {}, {0.5f, 0}, {0.5f, 0}},
        DragCase{"DeadZoneSwallowsUpToItsEdge", [](JoystickConfig& c) { c.DeadZone = 0.5f; }, {0.5f, 0}, {0, 0}},
        DragCase{"PastTheDeadZoneKeepsTheRawValue", [](JoystickConfig& c) { c.DeadZone = 0.5f; }, {0.6f, 0},
                 {0.6f, 0}},
        DragCase{"SnapThirtyDegreesFromUpGivesBothAxes", kSnapBoth, FromUp(30, 0.8f), {1, 1}},
        DragCase{"SnapTenDegreesFromUpGivesUp", kSnapBoth, FromUp(10, 0.8f), {0, 1}},
        DragCase{"SnapEightyDegreesGivesSideways", kSnapBoth, FromUp(80, 0.8f), {1, 0}},
        DragCase{"SnapSidewaysRight", kSnapBoth, {0.7f, 0}, {1, 0}},
        DragCase{"SnapSidewaysLeft", kSnapBoth, {-0.7f, 0}, {-1, 0}},
        DragCase{"SnapDownLeftDiagonal", kSnapBoth, FromUp(225, 0.5f), {-1, -1}},
        DragCase{"SnapTenDegreesFromDownGivesDown", kSnapBoth, FromUp(190, 0.5f), {0, -1}},
        DragCase{"SnapXAloneLeavesYRaw", [](JoystickConfig& c) { c.SnapX = true; }, FromUp(10, 0.5f),
                 {0, FromUp(10, 0.5f).y}},
        DragCase{"HorizontalAxisDropsTheVertical",
                 [](JoystickConfig& c) { c.axisOptions = AxisOptions::Horizontal; }, {0.3f, 0.9f}, {0.3f, 0}},
        DragCase{"HorizontalAxisSnapsToThePlainSign",
                 [](JoystickConfig& c) {
                   // The offset (-0.1, 0.9) is about 6 degrees from up, where the sector rule
                   // would clear x. With a single axis in use the sign of x decides instead,
                   // giving -1, and y is dropped although its snapping is on.
                   c.axisOptions = AxisOptions::Horizontal;
                   c.SnapX = c.SnapY = true;
                 },
                 {-0.1f, 0.9f}, {-1, 0}},
        DragCase{"VerticalAxisDropsTheHorizontal",
                 [](JoystickConfig& c) { c.axisOptions = AxisOptions::Vertical; }, {0.9f, 0.3f}, {0, 0.3f}},
        DragCase{"VerticalAxisSnapsToThePlainSign",
                 [](JoystickConfig& c) {
                   // The same for the other axis: a y of only -0.2 becomes a full -1 beside the
                   // much larger x, which is dropped.
                   c.axisOptions = AxisOptions::Vertical;
                   c.SnapY = true;
                 },
                 {0.9f, -0.2f}, {0, -1}}),
    [](const ::testing::TestParamInfo<DragCase>& testCase) { return std::string(testCase.param.Id); });

using Joystick = JoystickFixture;

TEST_F(Joystick, InputHoldsWhileTheFingerStaysAndClearsOnRelease) {
  Build();
  // Read before the first frame, so the state entity has to exist as soon as Build returns.
  ExpectNear(Data().Input, {0, 0}, "made zeroed at initialisation");
  Drag({0.5f, 0});
  EXPECT_EQ(Data().BodyPosition, kDownPoint);
  // The input goes from 0.5 to 1, so the delta is 0.5 - 1 = -0.5: it is negative while the stick
  // moves right.
  Frame(true, kDownPoint + glm::vec2(config.Radius, 0));
  ExpectNear(Data().Input, {1, 0}, "Input");
  ExpectNear(Data().InputDelta, {-0.5f, 0}, "the previous input minus the new one");
  Frame(true, kDownPoint + glm::vec2(config.Radius, 0));
  ExpectNear(Data().InputDelta, {0, 0}, "a still finger");

  // The pointer stays where it was, so only the release can clear the input. The delta still
  // reports that last change, 1 - 0 = 1.
  Frame(false, kDownPoint + glm::vec2(config.Radius, 0));
  ExpectNear(Data().Input, {0, 0}, "the first run that sees the release");
  ExpectNear(Data().InputDelta, {1, 0}, "the last input");
  // The pointer jumps to the corner while up, which must neither bring an input back nor move the
  // stored down point.
  Frame(false, {0, 0});
  ExpectNear(Data().Input, {0, 0}, "stays clear");
  EXPECT_EQ(Data().BodyPosition, kDownPoint) << "only a press moves the down point";
}

TEST_F(Joystick, DynamicModeDragsTheDownPointPastTheThreshold) {
  config.isDynamic = true;
  config.MoveThreshold = 1.0f;
  Build();
  Drag({0.5f, 0});
  EXPECT_EQ(Data().BodyPosition, kDownPoint) << "within the threshold";
  // The finger is 3 radii out and the threshold is 1, so the down point moves 3 - 1 = 2 radii
  // towards it. The input is still normalised to 1.
  Frame(true, kDownPoint + glm::vec2(3 * config.Radius, 0));
  ExpectNear(Data().BodyPosition, kDownPoint + glm::vec2(2 * config.Radius, 0), "moved by the overshoot");
  ExpectNear(Data().Input, {1, 0}, "Input");
  // The finger is now exactly one radius from the moved down point. Reaching the threshold is not
  // passing it, so a second identical frame must not creep further.
  Frame(true, kDownPoint + glm::vec2(3 * config.Radius, 0));
  ExpectNear(Data().BodyPosition, kDownPoint + glm::vec2(2 * config.Radius, 0), "one radius away: no overshoot");
}

// The panel as content lays it out: the panel covers the screen, the body covers the panel, the
// frame is anchored at its lower-left corner and the handle at the frame's centre.
class JoystickDrawing : public JoystickFixture {
 protected:
  // Builds the hierarchy by hand and needs no Build first, which lets the layout tests use it
  // without any systems running.
  void MakePanel() {
    Engine::GameObject& root = Scene().CreateRoot("UIRoot");
    root.AddComponent<Engine::UI::RectTransform>();
    root.AddComponent<Engine::UI::Canvas>();
    Engine::GameObject& panelObject = Engine::CreateChild(root.GetTransform(), "Joystick");
    Stretch(panelObject.AddComponent<Engine::UI::RectTransform>());
    panel = &panelObject.AddComponent<JoystickPanel>();
    Engine::GameObject& body = Engine::CreateChild(panelObject.GetTransform(), "Body");
    Stretch(body.AddComponent<Engine::UI::RectTransform>());
    Engine::GameObject& frame = Engine::CreateChild(body.GetTransform(), "Frame");
    auto& frameRect = frame.AddComponent<Engine::UI::RectTransform>();
    frameRect.SetAnchorMin({0, 0});
    frameRect.SetAnchorMax({0, 0});
    frameRect.SetSizeDelta({256, 256});
    Engine::GameObject& handle = Engine::CreateChild(frame.GetTransform(), "Handle");
    // The three references are filled before Init, which already needs the body in order to hide
    // it.
    panel->JoystickBody = &body;
    panel->Frame = &frameRect;
    panel->Handle = &handle.AddComponent<Engine::UI::RectTransform>();

    screen = world.NewEntity();
    panel->Init(world, screen);
  }
  // Anchors at opposite corners with a zero size delta make the rectangle exactly as large as its
  // parent.
  static void Stretch(Engine::UI::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
  }
  // A single entity carrying the state component is enough to count as play for the drawer.
  void StartPlay() { world.GetPool<Modules::States::GamePlayState>().Add(world.NewEntity()); }

  bool BodyShown() const { return panel->JoystickBody->IsActiveSelf(); }
  // The pivot in screen coordinates, comparable with pointer positions. HandleAt is instead
  // relative to the handle's anchor, so a resting handle reads (0, 0).
  glm::vec2 FrameOnScreen() const { return panel->Frame->GetFrame().Pivot; }
  glm::vec2 HandleAt() const { return panel->Handle->GetAnchoredPosition(); }

  JoystickPanel* panel = nullptr;
  Engine::Ecs::Entity screen = Engine::Ecs::NullEntity;
};

TEST_F(JoystickDrawing, InitLinksTheScreenAndHidesTheBody) {
  Build();
  MakePanel();
  ASSERT_TRUE(world.GetPool<Modules::Joystick::JoystickPanelView>().Has(screen));
  EXPECT_EQ(world.GetPool<Modules::Joystick::JoystickPanelView>().Get(screen).View.Get(), panel);
  EXPECT_FALSE(BodyShown());
}

// StartPlay is left out on purpose: the input is computed in any state, while showing the body and
// moving the handle wait for play.
TEST_F(JoystickDrawing, OutsidePlayTheInputFollowsButTheStickStaysPut) {
  Build();
  MakePanel();
  Drag({0.5f, 0});
  ExpectNear(Data().Input, {0.5f, 0}, "Input");
  EXPECT_FALSE(BodyShown());
  EXPECT_EQ(HandleAt(), glm::vec2(0, 0));
}

TEST_F(JoystickDrawing, InPlayTheStickAppearsUnderTheFingerAndTheHandleShowsTheInput) {
  config.HandleRange = 0.5f;
  Build();
  MakePanel();
  StartPlay();
  Frame(true, kDownPoint);
  EXPECT_TRUE(BodyShown());
  ExpectNear(FrameOnScreen(), kDownPoint, "the frame jumps under the finger");
  // Up by 0.8 radii with a range of 0.5 moves the handle by 0.4 of Radius, while the frame keeps
  // to the press point.
  Frame(true, kDownPoint + glm::vec2(0, 0.8f * config.Radius));
  ExpectNear(HandleAt(), {0, 0.8f * 0.5f * config.Radius}, "Input times the handle's travel");
  ExpectNear(FrameOnScreen(), kDownPoint, "a fixed stick stays where the finger went down");
  Frame(false, kDownPoint);
  EXPECT_FALSE(BodyShown());
}

TEST_F(JoystickDrawing, AFingerAlreadyDownWhenPlayStartsGetsItsStick) {
  Build();
  MakePanel();
  Frame(true, kDownPoint);
  // A second held frame makes sure the press itself has passed before play starts, so the drawer
  // cannot rely on seeing it.
  Frame(true, kDownPoint);
  StartPlay();
  // Moving 10 units tells the current pointer from the stored down point: the frame must appear at
  // the former.
  Frame(true, kDownPoint + glm::vec2(10, 0));
  EXPECT_TRUE(BodyShown());
  ExpectNear(FrameOnScreen(), kDownPoint + glm::vec2(10, 0), "under the pointer when it is shown");
}

TEST_F(JoystickDrawing, InDynamicModeTheFrameFollowsTheDownPoint) {
  config.isDynamic = true;
  config.MoveThreshold = 1.0f;
  Build();
  MakePanel();
  StartPlay();
  // The down point travels 2 radii and the frame goes with it. The finger is then one radius away,
  // so the input is 1 and the handle sits a full Radius out at the default range.
  Drag({3, 0});
  ExpectNear(FrameOnScreen(), kDownPoint + glm::vec2(2 * config.Radius, 0), "the frame");
  ExpectNear(HandleAt(), {config.Radius, 0}, "the handle at the edge of its travel");
}

// Panels of every shape: MoveFrame must put the frame's pivot on the screen point, whatever the
// panel's anchors, pivot and scale and wherever the frame is anchored in it.
struct PanelLayout {
  const char* Id;
  // Listed in the order in which SetValues takes them.
  glm::vec2 AnchorMin, AnchorMax, Pivot, Position, Size;
  float Scale;
  glm::vec2 FrameAnchor;
  glm::vec2 Point;
};
void PrintTo(const PanelLayout& testCase, std::ostream* out) { *out << testCase.Id; }

class JoystickPanelLayout : public JoystickDrawing, public ::testing::WithParamInterface<PanelLayout> {};

TEST_P(JoystickPanelLayout, PutsTheFrameOnTheScreenPoint) {
  const PanelLayout& layout = GetParam();
  MakePanel();
  // Only the panel changes shape. The body stays stretched over it, so the frame's anchor moves
  // along with the panel.
  auto& base = *panel->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
  base.SetValues({layout.AnchorMin, layout.AnchorMax, layout.Pivot, layout.Position, layout.Size});
  panel->GetGameObject()->GetTransform().SetLocalScale({layout.Scale, layout.Scale, 1});
  panel->Frame->SetAnchorMin(layout.FrameAnchor);
  panel->Frame->SetAnchorMax(layout.FrameAnchor);
  // Called directly, without systems or input, so a failure points at the conversion itself.
  panel->MoveFrame(layout.Point);
  ExpectNear(FrameOnScreen(), layout.Point, "the frame's pivot on the screen");
}

// In SmallPanelWithCornerPivot the frame's anchor lies at (100 + 0.25 * 400, 200 + 0.75 * 300) =
// (200, 425), so the point (150, 260) needs an anchored position of (-50, -165). In ScaledPanel
// the doubled panel has its upper-left corner at (240, 1260). The point is (370, -360) away on the
// screen, which is (185, -180) in the panel's own units.
INSTANTIATE_TEST_SUITE_P(
    Joystick, JoystickPanelLayout,
    ::testing::Values(
        PanelLayout{"FullScreenFrameAtCorner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {0, 0}, {300, 700}},
        PanelLayout{"FullScreenFrameAtCentre", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {0.5f, 0.5f},
                    {300, 700}},
        PanelLayout{"FullScreenFrameAtTopRight", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {1, 1},
                    {1000, 80}},
        PanelLayout{"SmallPanelWithCornerPivot", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}, 1, {0.25f, 0.75f},
                    {150, 260}},
        PanelLayout{"OffCentrePivotOutsideThePanel", {0.2f, 0.1f}, {0.8f, 0.5f}, {0.9f, 0.2f}, {30, -40}, {0, 0}, 1,
                    {0.5f, 0.5f}, {20, 1800}},
        PanelLayout{"ScaledPanel", {0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {300, 300}, 2, {0, 1}, {610, 900}}),
    [](const ::testing::TestParamInfo<PanelLayout>& testCase) { return std::string(testCase.param.Id); });

TEST_F(JoystickDrawing, ScreenPointToAnchoredPositionIsOffsetFromTheFramesAnchor) {
  MakePanel();
  EXPECT_EQ(panel->ScreenPointToAnchoredPosition({300, 700}), glm::vec2(300, 700)) << "anchored at the corner";
  panel->Frame->SetAnchorMin({0.5f, 0.5f});
  panel->Frame->SetAnchorMax({0.5f, 0.5f});
  EXPECT_EQ(panel->ScreenPointToAnchoredPosition({540, 960}), glm::vec2(0, 0)) << "anchored at the centre";
  // A zero scale cannot be divided out, so the result is zero on both axes, including y, whose
  // scale is still 1.
  panel->GetGameObject()->GetTransform().SetLocalScale({0, 1, 1});
  EXPECT_EQ(panel->ScreenPointToAnchoredPosition({300, 700}), glm::vec2(0, 0)) << "a panel with no width";
}

}  // namespace
}  // namespace InputTests

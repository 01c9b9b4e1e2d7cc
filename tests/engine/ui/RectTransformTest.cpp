// Rect maths: anchors, pivots and sizes through a chain of parents up to the canvas, corner
// offsets, screen points against rects, and the Transform that mirrors each rect's pivot.
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace UiTest {
namespace {

using Engine::UI::RectTransform;
namespace Utility = Engine::UI::RectTransformUtility;

// Position runs from the anchors to the pivot, and size is added to the span between the anchors,
// so it is the rect's own size only where both anchors coincide.
RectValues Values(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
  return RectValues{anchorMin, anchorMax, pivot, position, size};
}

// A panel on the 1080x1920 canvas and a child in the panel.
struct ChainCase {
  const char* Name;
  RectValues Panel;
  glm::vec3 PanelScale;
  RectValues Child;
  // Expected rects are in screen pixels, as lower-left corner and size, with the scales of the
  // parents already applied.
  Rect PanelWorld;
  Rect ChildWorld;
};

class RectMath : public UiFixture {};

TEST_F(RectMath, WorldRectsFollowAnchorsPivotsAndScalesUpTheChain) {
  // Second case: the insets leave 1080 - 20 by 1920 - 40, and the pivot at (545, 960) puts the
  // panel's corner at (15, 20). The child's pivot is then 10 left of the panel's right edge 1075,
  // at 1065, so it starts at 865. Third case: the child's corner is (200 + 50 - 50, 100 + 20 - 50)
  // = (200, 70) in panel units; scaled by (2, 0.5) and moved by (100, 100) it lands on (500, 135).
  const ChainCase cases[] = {
      {"defaults centre 100x100 boxes", RectValues{}, {1, 1, 1}, RectValues{},
       MakeRect(490, 910, 100, 100), MakeRect(490, 910, 100, 100)},
      {"stretched panel with insets, child on its right edge",
       Values({0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}), {1, 1, 1},
       Values({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {200, 100}),
       MakeRect(15, 20, 1060, 1880), MakeRect(865, 910, 200, 100)},
      {"scaled panel scales its child's place and size",
       Values({0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}), {2, 0.5f, 1},
       Values({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {100, 100}),
       MakeRect(100, 100, 800, 100), MakeRect(500, 135, 200, 50)},
      {"child stretched over half its parent",
       Values({0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 200}), {1, 1, 1},
       Values({0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, -20}),
       MakeRect(0, 0, 400, 200), MakeRect(200, 0, 200, 180)},
  };
  GameObject& canvas = MakeCanvas();
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.Name);
    GameObject& panel = MakeWidget(canvas, "Panel", c.Panel);
    panel.GetTransform().SetLocalScale(c.PanelScale);
    GameObject& child = MakeWidget(panel, "Child", c.Child);
    EXPECT_TRUE(RectNear(RectOf(panel).GetWorldRect(), c.PanelWorld));
    EXPECT_TRUE(RectNear(RectOf(child).GetWorldRect(), c.ChildWorld));
    // The canvas is shared by the cases, so the panel is removed at once rather than left beside
    // the next one.
    Engine::DestroyImmediate(&panel);
  }
}

TEST_F(RectMath, CanvasCoversTheScreenWhateverItsOwnValues) {
  GameObject& canvas = MakeCanvas();
  // On an ordinary widget these values would give a 10x10 box with its corner at (25, 25).
  RectOf(canvas).SetValues(Values({0, 0}, {0, 0}, {0.5f, 0.5f}, {30, 30}, {10, 10}));
  EXPECT_TRUE(RectNear(RectOf(canvas).GetWorldRect(), MakeRect(0, 0, 1080, 1920)));
  // No frame runs before the next check, so the new size has to show as soon as the rect is read.
  Engine::UI::Screen::SetSize(720, 1280);
  EXPECT_TRUE(RectNear(RectOf(canvas).GetWorldRect(), MakeRect(0, 0, 720, 1280)));
}

TEST_F(RectMath, OffsetsMoveOneCornerEach) {
  GameObject& canvas = MakeCanvas();
  RectTransform& rect = RectOf(MakeWidget(canvas, "Panel", Values({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})));
  rect.SetOffsetMin({10, 20});
  rect.SetOffsetMax({-30, -40});
  // The upper corner is pulled in from (1080, 1920) to (1050, 1880); less the lower corner (10,
  // 20) that leaves 1040 by 1860.
  EXPECT_TRUE(RectNear(rect.GetWorldRect(), MakeRect(10, 20, 1040, 1860)));
  EXPECT_EQ(rect.GetOffsetMin(), glm::vec2(10, 20));
  EXPECT_EQ(rect.GetOffsetMax(), glm::vec2(-30, -40));
  // The anchors still span 1080 pixels, so a width of 500 takes a size delta of -580, not 500.
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
  EXPECT_FLOAT_EQ(rect.GetWorldRect().Width(), 500.0f);
}

TEST_F(RectMath, ScreenPointsInTheRectsOwnUnitsAndContainment) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = MakeWidget(canvas, "Panel", Values({0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}));
  panel.GetTransform().SetLocalScale({2, 0.5f, 1});
  RectTransform& child = RectOf(MakeWidget(panel, "Child", Values({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {100, 100})));

  glm::vec2 local{7, 7};
  // The child's pivot is at (250, 120) in panel units, which is (600, 160) on the screen, and
  // local points are measured from it. The corner (500, 135) is (-100, -25) pixels away; divided
  // by the scale (2, 0.5) that gives (-50, -50).
  ASSERT_TRUE(Utility::ScreenPointToLocalPointInRectangle(child, {600, 160}, local));
  EXPECT_EQ(local, glm::vec2(0, 0));
  ASSERT_TRUE(Utility::ScreenPointToLocalPointInRectangle(child, {500, 135}, local));
  EXPECT_EQ(local, glm::vec2(-50, -50));

  // The child covers x 500..700, y 135..185; the lower edges belong to it, the upper ones not.
  const std::pair<glm::vec2, bool> points[] = {
      {{500, 135}, true}, {{699, 184}, true}, {{700, 160}, false}, {{600, 185}, false}, {{499, 160}, false}};
  for (const auto& [point, inside] : points) {
    EXPECT_EQ(Utility::RectangleContainsScreenPoint(child, point), inside) << point.x << ", " << point.y;
  }

  // A zero scale flattens the child to no width, so no local x can be worked out: the call must
  // return false and leave the output as it was, which the (7, 7) shows.
  panel.GetTransform().SetLocalScale({0, 1, 1});
  local = glm::vec2(7, 7);
  EXPECT_FALSE(Utility::ScreenPointToLocalPointInRectangle(child, {600, 160}, local));
  EXPECT_EQ(local, glm::vec2(7, 7));
}

class RectMirror : public UiFixture {};

TEST_F(RectMirror, TransformHoldsThePivotInScreenPixels) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = MakeWidget(canvas, "Panel", Values({0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}));
  GameObject& child = MakeWidget(panel, "Child", Values({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {200, 100}));
  // The Transforms are compared after a frame, which brings them in line with the rects.
  Frames(1);
  EXPECT_EQ(canvas.GetTransform().GetPosition(), glm::vec3(540, 960, 0));
  // A local position is measured from the parent's pivot: the panel's is at (545, 960) and the
  // canvas's at (540, 960).
  EXPECT_EQ(panel.GetTransform().GetLocalPosition(), glm::vec3(5, 0, 0));
  EXPECT_EQ(child.GetTransform().GetPosition(), glm::vec3(1065, 960, 0));
}

TEST_F(RectMirror, TransformMovesAreTakenOverIntoTheAnchoredPosition) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = MakeWidget(canvas, "Panel", Values({0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}));
  GameObject& child = MakeWidget(panel, "Child", Box({10, 10}, {50, 50}));
  // This frame does the first mirroring. A Transform position set before it would give way to the
  // anchored position instead of being taken over.
  Frames(1);

  // A tween or a screen switcher moves the panel's Transform; the rects follow it.
  panel.GetTransform().SetPosition({300, 500, 0});
  // The panel is anchored at the canvas's lower-left corner, which is the screen's origin, so its
  // anchored position equals the pivot's screen position.
  EXPECT_EQ(RectOf(panel).GetAnchoredPosition(), glm::vec2(300, 500));
  EXPECT_TRUE(RectNear(RectOf(child).GetWorldRect(), MakeRect(310, 510, 50, 50)));

  // A canvas is placed by the screen: its Transform is put back.
  canvas.GetTransform().SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(canvas.GetTransform().GetPosition(), glm::vec3(540, 960, 0));
  EXPECT_TRUE(RectNear(RectOf(child).GetWorldRect(), MakeRect(310, 510, 50, 50)));
}

TEST_F(RectMirror, AResizedScreenKeepsCornerAnchoredRectsInTheirCorner) {
  GameObject& canvas = MakeCanvas();
  GameObject& badge = MakeWidget(canvas, "Badge", Values({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}));
  Frames(1);
  // The upper right corner sits 10 in from (1080, 1920), so the lower-left one is at 1080 - 10 -
  // 200 = 870 and 1920 - 10 - 100 = 1810.
  EXPECT_TRUE(RectNear(RectOf(badge).GetWorldRect(), MakeRect(870, 1810, 200, 100)));

  Engine::UI::Screen::SetSize(720, 1280);
  Frames(1);
  EXPECT_TRUE(RectNear(RectOf(badge).GetWorldRect(), MakeRect(510, 1170, 200, 100)));
  EXPECT_EQ(badge.GetTransform().GetPosition(), glm::vec3(710, 1270, 0));
  // The resize moved the badge's Transform from (1070, 1910) to (710, 1270). That move comes from
  // the mirroring and must not be read back as a new anchored position.
  EXPECT_EQ(RectOf(badge).GetAnchoredPosition(), glm::vec2(-10, -10));
}

TEST_F(RectMirror, ATransformPositionSetBeforeTheFirstMirrorYieldsToTheAnchoredPosition) {
  GameObject& canvas = MakeCanvas();
  // MakeWidget would add the rect first; here the Transform has to get its position before the
  // rect exists.
  GameObject& widget = Engine::CreateChild(canvas.GetTransform(), "FromContent");
  widget.GetTransform().SetLocalPosition({77, 77, 3});
  widget.AddComponent<RectTransform>();  // anchored (0, 0) at the centre
  EXPECT_TRUE(RectNear(RectOf(widget).GetWorldRect(), MakeRect(490, 910, 100, 100)));
  EXPECT_EQ(widget.GetTransform().GetLocalPosition(), glm::vec3(0, 0, 3)) << "z is left alone";
}

}  // namespace
}  // namespace UiTest

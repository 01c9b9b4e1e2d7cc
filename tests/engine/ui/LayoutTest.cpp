// Layout groups arranging their children: rows and columns with padding, spacing, alignment,
// controlled and expanded sizes; grids; size fitters; and the canvas update keeping it so.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace UiTest {
namespace {

using Engine::UI::HorizontalLayoutGroup;
using Engine::UI::RectOffset;
using Engine::UI::TextAnchor;
using Engine::UI::VerticalLayoutGroup;

class Layout : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = &MakeCanvas();
  }
  // A group object at the canvas's lower-left corner with `count` children of `childSize`.
  GameObject& Group(glm::vec2 size, int count, glm::vec2 childSize) {
    GameObject& group = MakeWidget(*canvas, "Group", Box({0, 0}, size));
    for (int i = 0; i < count; ++i) MakeWidget(group, fmt::format("Item{}", i), RectValues{.SizeDelta = childSize});
    return group;
  }
  static Rect ChildRect(GameObject& group, int index) {
    return RectOf(group.GetTransform().GetChild(index)->GetGameObject()).GetWorldRect();
  }
  GameObject* canvas = nullptr;
};

TEST_F(Layout, ColumnStacksChildrenDownFromThePaddedTop) {
  GameObject& group = Group({300, 400}, 3, {100, 50});
  auto& column = group.AddComponent<VerticalLayoutGroup>();
  column.SetPadding(RectOffset{10, 10, 20, 20});
  column.SetSpacing(5);
  column.SetChildControlWidth(false);
  column.SetChildControlHeight(false);
  column.SetChildForceExpandWidth(false);
  column.SetChildForceExpandHeight(false);
  column.Rebuild();
  EXPECT_TRUE(RectNear(ChildRect(group, 0), MakeRect(10, 330, 100, 50)));
  EXPECT_TRUE(RectNear(ChildRect(group, 1), MakeRect(10, 275, 100, 50)));
  EXPECT_TRUE(RectNear(ChildRect(group, 2), MakeRect(10, 220, 100, 50)));
  EXPECT_FLOAT_EQ(column.GetLayoutSizes(1).Preferred, 20 + 50 * 3 + 5 * 2 + 20);
}

TEST_F(Layout, AlignmentPlacesTheBlockInTheRoomLeft) {
  GameObject& group = Group({300, 400}, 2, {100, 50});
  auto& column = group.AddComponent<VerticalLayoutGroup>();
  column.SetChildControlWidth(false);
  column.SetChildControlHeight(false);
  column.SetChildForceExpandWidth(false);
  column.SetChildForceExpandHeight(false);
  const std::pair<TextAnchor, Rect> cases[] = {
      {TextAnchor::MiddleCenter, MakeRect(100, 200, 100, 50)},
      {TextAnchor::LowerRight, MakeRect(200, 50, 100, 50)},
      {TextAnchor::UpperCenter, MakeRect(100, 350, 100, 50)},
  };
  for (const auto& [anchor, first] : cases) {
    column.SetChildAlignment(anchor);
    column.Rebuild();
    EXPECT_TRUE(RectNear(ChildRect(group, 0), first)) << static_cast<int>(anchor);
  }
}

TEST_F(Layout, RowThatControlsAndExpandsSharesTheWidthAndFillsTheHeight) {
  GameObject& group = Group({300, 100}, 2, {10, 10});
  group.AddComponent<HorizontalLayoutGroup>().SetSpacing(10);  // controls and expands by default
  Frames(1);  // the canvas update lays out
  EXPECT_TRUE(RectNear(ChildRect(group, 0), MakeRect(0, 0, 145, 100)));
  EXPECT_TRUE(RectNear(ChildRect(group, 1), MakeRect(155, 0, 145, 100)));

  // A child that leaves or comes back is laid out around by the next update.
  group.GetTransform().GetChild(0)->GetGameObject().SetActive(false);
  Frames(1);
  EXPECT_TRUE(RectNear(ChildRect(group, 1), MakeRect(0, 0, 300, 100)));
  MakeWidget(group, "Late", RectValues{});
  Frames(1);
  EXPECT_TRUE(RectNear(ChildRect(group, 2), MakeRect(155, 0, 145, 100)));
}

TEST_F(Layout, GridFillsRowsOfAsManyCellsAsFit) {
  GameObject& group = Group({330, 400}, 5, {1, 1});
  auto& grid = group.AddComponent<Engine::UI::GridLayoutGroup>();
  grid.SetSpacing({10, 10});
  grid.Rebuild();
  // 330 wide takes three 100-wide cells 10 apart; rows run down from the top (400).
  const Rect expected[] = {MakeRect(0, 300, 100, 100), MakeRect(110, 300, 100, 100), MakeRect(220, 300, 100, 100),
                           MakeRect(0, 190, 100, 100), MakeRect(110, 190, 100, 100)};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(RectNear(ChildRect(group, i), expected[i])) << i;

  grid.SetStartCorner(Engine::UI::GridCorner::LowerRight);
  grid.SetConstraint(Engine::UI::GridConstraint::FixedColumnCount);
  grid.SetConstraintCount(2);
  grid.Rebuild();
  // Two columns, three rows, filled from the lower right: the first cell is the bottom-right
  // one of the block, which aligns to the upper left of the group.
  EXPECT_TRUE(RectNear(ChildRect(group, 0), MakeRect(110, 80, 100, 100)));
  EXPECT_TRUE(RectNear(ChildRect(group, 4), MakeRect(110, 300, 100, 100)));
}

TEST_F(Layout, SizeFitterGrowsTheGroupToItsContent) {
  GameObject& group = Group({300, 10}, 3, {100, 50});
  auto& column = group.AddComponent<VerticalLayoutGroup>();
  column.SetPadding(RectOffset{0, 0, 10, 10});
  column.SetSpacing(5);
  column.SetChildControlHeight(false);
  column.SetChildForceExpandHeight(false);
  group.AddComponent<Engine::UI::ContentSizeFitter>().SetVerticalFit(Engine::UI::FitMode::PreferredSize);
  Frames(1);
  EXPECT_TRUE(RectNear(RectOf(group).GetWorldRect(), MakeRect(0, 0, 300, 180)));
  EXPECT_TRUE(RectNear(ChildRect(group, 0), MakeRect(0, 120, 300, 50))) << "width controlled and expanded";
}

}  // namespace
}  // namespace UiTest

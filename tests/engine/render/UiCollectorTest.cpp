// What the UI pass draws: canvases in sort order, trees in hierarchy order, canvas-group alpha,
// hidden objects left out, rotations for drawing, labels as glyph quads, and widgets placed under
// scene objects drawn where the camera sees their object.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Font.h"
#include "engine/render/UiBatch.h"
#include "engine/render/UiCollector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"

namespace {

using Engine::GameObject;
using Engine::UI::Image;
using Engine::UI::RectValues;

class UiCollectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    Engine::UI::Screen::SetSize(1080, 1920);
    runtime = std::make_unique<Engine::Runtime>();
    Engine::UI::InstallUi(*runtime);
  }
  void TearDown() override { runtime.reset(); }

  GameObject& Canvas(const std::string& name, int sortingOrder = 0) {
    GameObject& canvas = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    canvas.AddComponent<Engine::UI::RectTransform>();
    canvas.AddComponent<Engine::UI::Canvas>().SetSortingOrder(sortingOrder);
    return canvas;
  }
  // A widget with its lower-left corner at `corner` of its parent.
  GameObject& Widget(GameObject& parent, const std::string& name, glm::vec2 corner, glm::vec2 size) {
    GameObject& widget = Engine::CreateChild(parent.GetTransform(), name);
    RectValues values;
    values.AnchorMin = values.AnchorMax = values.Pivot = glm::vec2(0.0f);
    values.AnchoredPosition = corner;
    values.SizeDelta = size;
    widget.AddComponent<Engine::UI::RectTransform>().SetValues(values);
    return widget;
  }
  Image& Picture(GameObject& parent, const std::string& name, glm::vec4 color, glm::vec2 corner = {0, 0},
                 glm::vec2 size = {100, 100}) {
    Image& image = Widget(parent, name, corner, size).AddComponent<Image>();
    image.SetColor(color);
    return image;
  }
  const Engine::Render::UiBatch& Collect() {
    runtime->Frame(1.0f / 60.0f);  // the canvas update
    collector.Collect(batch, font);
    return batch;
  }
  // The colour of each quad (two triangles), in draw order.
  std::vector<glm::vec4> QuadColors() const {
    std::vector<glm::vec4> colors;
    for (std::size_t i = 0; i < batch.Vertices().size(); i += 6) colors.push_back(batch.Vertices()[i].Color);
    return colors;
  }

  std::unique_ptr<Engine::Runtime> runtime;
  Engine::Render::Font font;  // not loaded: images only, unless a test loads it
  Engine::Render::UiCollector collector;
  Engine::Render::UiBatch batch;
};

const glm::vec4 Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, White{1, 1, 1, 1};

TEST_F(UiCollectorTest, DrawsCanvasesBySortOrderAndTreesInHierarchyOrder) {
  GameObject& top = Canvas("Top", 5);
  GameObject& bottom = Canvas("Bottom", 0);
  Picture(top, "TopImage", Blue);
  Image& parent = Picture(bottom, "Parent", Red);
  Picture(*parent.GetGameObject(), "Child", Green);
  Picture(bottom, "Sibling", White);
  Collect();
  EXPECT_EQ(QuadColors(), (std::vector<glm::vec4>{Red, Green, White, Blue}));
}

// A scroll view's children draw inside its viewport; a view within a view inside both; what
// follows the view draws whole again.
TEST_F(UiCollectorTest, ScrollViewsClipWhatTheyHold) {
  GameObject& canvas = Canvas("Canvas");
  Image& view = Picture(canvas, "View", White, {100, 100}, {400, 400});
  view.GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
  Picture(*view.GetGameObject(), "Held", Red, {0, 300}, {200, 300});
  Image& inner = Picture(*view.GetGameObject(), "Inner", Green, {200, 200}, {400, 100});
  inner.GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
  Picture(*inner.GetGameObject(), "InnerHeld", Green, {0, 0}, {50, 50});
  Picture(canvas, "After", Blue);
  Collect();
  ASSERT_EQ(QuadColors(), (std::vector<glm::vec4>{White, Red, Green, Green, Blue}));

  using Engine::Render::UiClip;
  const std::vector<UiClip>& clips = batch.Clips();
  ASSERT_EQ(clips.size(), 3u);
  const auto quad = [](std::size_t i) { return i * 6; };
  // The view's own picture is whole; from its first child on, its viewport.
  EXPECT_EQ(clips[0].First, quad(1));
  EXPECT_TRUE(clips[0].Clipped);
  EXPECT_EQ(clips[0].Min, glm::vec2(100, 100));
  EXPECT_EQ(clips[0].Max, glm::vec2(500, 500));
  // The inner view reaches past the outer one: only the overlap shows.
  EXPECT_EQ(clips[1].First, quad(3));
  EXPECT_EQ(clips[1].Min, glm::vec2(300, 300));
  EXPECT_EQ(clips[1].Max, glm::vec2(500, 400));
  // Both views end before "After", which draws whole (the outer view's run, empty, is dropped).
  EXPECT_EQ(clips[2].First, quad(4));
  EXPECT_FALSE(clips[2].Clipped);
}

TEST_F(UiCollectorTest, LeavesOutHiddenThingsAndFadesByCanvasGroups) {
  GameObject& canvas = Canvas("Canvas");
  Picture(canvas, "Inactive", Red).GetGameObject()->SetActive(false);
  Picture(canvas, "Disabled", Red).SetEnabled(false);
  Picture(canvas, "Clear", glm::vec4{1, 0, 0, 0});
  GameObject& nested = Widget(canvas, "NestedCanvas", {0, 0}, {500, 500});
  nested.AddComponent<Engine::UI::Canvas>().SetEnabled(false);
  Picture(nested, "UnderDisabledCanvas", Red);

  GameObject& faded = Widget(canvas, "Faded", {0, 0}, {500, 500});
  faded.AddComponent<Engine::UI::CanvasGroup>().SetAlpha(0.5f);
  Picture(faded, "Half", glm::vec4{0, 1, 0, 0.8f});
  GameObject& inner = Widget(faded, "Inner", {0, 0}, {500, 500});
  inner.AddComponent<Engine::UI::CanvasGroup>().SetAlpha(0.5f);
  Picture(inner, "Quarter", Blue);
  GameObject& own = Widget(faded, "Own", {0, 0}, {500, 500});
  auto& ownGroup = own.AddComponent<Engine::UI::CanvasGroup>();
  ownGroup.SetAlpha(0.9f);
  ownGroup.SetIgnoreParentGroups(true);
  Picture(own, "Ignoring", White);
  Collect();
  const auto colors = QuadColors();
  ASSERT_EQ(colors.size(), 3u);
  EXPECT_FLOAT_EQ(colors[0].a, 0.4f);
  EXPECT_FLOAT_EQ(colors[1].a, 0.25f);
  EXPECT_FLOAT_EQ(colors[2].a, 0.9f);
}

TEST_F(UiCollectorTest, RotatesAWidgetAndItsChildrenAboutItsPivotForDrawing) {
  GameObject& canvas = Canvas("Canvas");
  // A 200 x 100 wheel with its pivot in the middle, at (500, 500).
  GameObject& wheel = Engine::CreateChild(canvas.GetTransform(), "Wheel");
  RectValues values;
  values.AnchorMin = values.AnchorMax = glm::vec2(0.0f);
  values.AnchoredPosition = {500, 500};
  values.SizeDelta = {200, 100};
  wheel.AddComponent<Engine::UI::RectTransform>().SetValues(values);
  wheel.AddComponent<Image>();
  // A child to the right of the wheel's centre ends up above it.
  Picture(wheel, "Spoke", Red, {200, 25}, {50, 50});
  wheel.GetTransform().SetLocalRotation(Engine::Math::Euler({0, 0, 90}));
  Collect();
  const auto& v = batch.Vertices();
  ASSERT_EQ(v.size(), 12u);
  glm::vec2 low{1e9f}, high{-1e9f};
  for (std::size_t i = 0; i < 6; ++i) {
    low = glm::min(low, v[i].Position);
    high = glm::max(high, v[i].Position);
  }
  EXPECT_NEAR(high.x - low.x, 100.0f, 1e-2f);
  EXPECT_NEAR(high.y - low.y, 200.0f, 1e-2f);
  glm::vec2 spoke{0.0f};
  for (std::size_t i = 6; i < 12; ++i) spoke += v[i].Position / 6.0f;
  EXPECT_NEAR(spoke.x, 500.0f, 1e-2f);
  EXPECT_GT(spoke.y, 600.0f);
}

TEST_F(UiCollectorTest, LabelsBecomeGlyphQuadsInTheirColour) {
  std::string error;
  if (!std::filesystem::exists(Engine::Render::DefaultFontPath)) GTEST_SKIP() << "DejaVu Sans is not installed";
  ASSERT_TRUE(font.Load(Engine::Render::DefaultFontPath, error)) << error;
  GameObject& canvas = Canvas("Canvas");
  auto& label = Widget(canvas, "Title", {100, 100}, {600, 100}).AddComponent<Engine::UI::Label>();
  label.SetText("Go <color=red>now</color>");
  label.SetColor(glm::vec4{1, 1, 0, 1});
  Collect();
  const auto colors = QuadColors();
  ASSERT_EQ(colors.size(), 5u);  // the blank draws nothing
  EXPECT_EQ(colors[0], glm::vec4(1, 1, 0, 1));
  EXPECT_EQ(colors[4], glm::vec4(1, 0, 0, 1));
  for (const auto& vertex : batch.Vertices()) {
    EXPECT_GE(vertex.Position.x, 90.0f);
    EXPECT_LE(vertex.Position.y, 205.0f);
  }
}

// A label grows and shrinks with its parents' scale (a popping arrow, a damage number), and one
// scaled to nothing draws nothing.
TEST_F(UiCollectorTest, LabelsFollowTheScaleOfTheirParents) {
  std::string error;
  if (!std::filesystem::exists(Engine::Render::DefaultFontPath)) GTEST_SKIP() << "DejaVu Sans is not installed";
  ASSERT_TRUE(font.Load(Engine::Render::DefaultFontPath, error)) << error;
  GameObject& canvas = Canvas("Canvas");
  GameObject& arrow = Widget(canvas, "Arrow", {100, 100}, {600, 200});
  auto& label = Widget(arrow, "Sign", {0, 0}, {600, 200}).AddComponent<Engine::UI::Label>();
  label.SetText("H");
  auto glyphHeight = [&] {
    float low = 1e9f, high = -1e9f;
    for (const auto& vertex : batch.Vertices()) {
      low = std::min(low, vertex.Position.y);
      high = std::max(high, vertex.Position.y);
    }
    return batch.Vertices().empty() ? 0.0f : high - low;
  };
  Collect();
  const float full = glyphHeight();
  ASSERT_GT(full, 0.0f);

  arrow.GetTransform().SetLocalScale(glm::vec3(0.5f));
  Collect();
  EXPECT_NEAR(glyphHeight(), full * 0.5f, 1.5f);

  arrow.GetTransform().SetLocalScale(glm::vec3(0.0f));
  Collect();
  EXPECT_TRUE(batch.Vertices().empty());
}

// --- Widgets placed under scene objects ---

// A camera 10 m behind the origin looking along +Z over a 1080 x 1920 screen, and bars of
// 1 x 0.2 m standing on scene objects.
class WorldUiTest : public UiCollectorTest {
 protected:
  static constexpr float Aspect = 1080.0f / 1920.0f;

  WorldUiTest() { camera.Position = {0.0f, 0.0f, -10.0f}; }

  GameObject& Bearer(const std::string& name, glm::vec3 at) {
    GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    object.GetTransform().SetPosition(at);
    return object;
  }
  // A bar 2 m above its bearer, its pivot in the middle.
  Image& Bar(GameObject& bearer, glm::vec4 color) {
    GameObject& bar = Engine::CreateChild(bearer.GetTransform(), bearer.GetName() + "Bar");
    bar.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    bar.AddComponent<Engine::UI::RectTransform>().SetSizeDelta({1.0f, 0.2f});
    Image& image = bar.AddComponent<Image>();
    image.SetColor(color);
    return image;
  }
  const Engine::Render::UiBatch& CollectSeen() {
    runtime->Frame(1.0f / 60.0f);
    collector.Collect(batch, font, camera, Aspect);
    return batch;
  }
  // Where `point` lands on the UI screen through the camera.
  glm::vec2 Projected(glm::vec3 point) const {
    const glm::vec4 clip = Engine::Render::ProjectionMatrix(camera, Aspect) * Engine::Render::ViewMatrix(camera) *
                           glm::vec4(point, 1.0f);
    return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(1080.0f, 1920.0f);
  }
  // The lower-left and upper-right corners of quad `index`.
  std::pair<glm::vec2, glm::vec2> Quad(std::size_t index) const {
    glm::vec2 low{1e9f}, high{-1e9f};
    for (std::size_t i = index * 6; i < index * 6 + 6; ++i) {
      low = glm::min(low, batch.Vertices()[i].Position);
      high = glm::max(high, batch.Vertices()[i].Position);
    }
    return {low, high};
  }

  Engine::Render::CameraPose camera;
};

// The bar stands centred on its object's projected point, a metre as wide as the camera sees a
// metre at that depth, and moves with the object; its object's own rotation does not turn it.
TEST_F(WorldUiTest, ABarStandsAtTheProjectedPointOfItsObjectAndFollowsIt) {
  GameObject& enemy = Bearer("Enemy", {1.0f, 0.0f, 5.0f});
  Bar(enemy, Red);
  CollectSeen();
  ASSERT_EQ(batch.Vertices().size(), 6u);
  auto [low, high] = Quad(0);
  const glm::vec2 centre = Projected({1.0f, 2.0f, 5.0f});
  EXPECT_NEAR((low.x + high.x) * 0.5f, centre.x, 0.5f);
  EXPECT_NEAR((low.y + high.y) * 0.5f, centre.y, 0.5f);
  const float metre = Projected({1.5f, 2.0f, 5.0f}).x - Projected({0.5f, 2.0f, 5.0f}).x;
  EXPECT_NEAR(high.x - low.x, metre, 0.5f);
  EXPECT_NEAR(high.y - low.y, metre * 0.2f, 0.5f);

  enemy.GetTransform().SetPosition({-2.0f, 0.0f, 20.0f});
  enemy.GetTransform().SetRotation(Engine::Math::Euler({0, 90, 0}));  // turned to walk along the wall
  CollectSeen();
  ASSERT_EQ(batch.Vertices().size(), 6u);
  std::tie(low, high) = Quad(0);
  const glm::vec2 moved = Projected({-2.0f, 2.0f, 20.0f});
  EXPECT_NEAR((low.x + high.x) * 0.5f, moved.x, 0.5f);
  EXPECT_NEAR((low.y + high.y) * 0.5f, moved.y, 0.5f);
  EXPECT_GT(high.x - low.x, (high.y - low.y) * 4.0f) << "still lying flat on the screen";
  EXPECT_LT(high.x - low.x, metre) << "farther, smaller";

  EXPECT_EQ(enemy.GetTransform().GetPosition(), glm::vec3(-2.0f, 0.0f, 20.0f)) << "the rect never moves its object";
}

// Behind the camera, off to the side, inactive or so close to the lens that it would cover the
// whole view: nothing; several bars farthest first, all under the screen's canvases; the bar's
// rect children (a slider's fill) come along.
TEST_F(WorldUiTest, CullsWhatTheCameraCannotSeeAndDrawsUnderTheScreen) {
  Bar(Bearer("Behind", {0.0f, 0.0f, -12.0f}), White);
  Bar(Bearer("AtTheLens", {0.0f, -2.0f, -9.5f}), White);
  Bar(Bearer("FarAside", {60.0f, 0.0f, 5.0f}), White);
  GameObject& hidden = Bearer("Hidden", {0.0f, 0.0f, 5.0f});
  Bar(hidden, White);
  hidden.SetActive(false);
  Image& near = Bar(Bearer("Near", {0.0f, 0.0f, 2.0f}), Green);
  Picture(*near.GetGameObject(), "Fill", Red, {0.0f, 0.0f}, {0.5f, 0.2f});
  Bar(Bearer("Far", {0.0f, 0.0f, 30.0f}), Blue);
  Picture(Canvas("Hud"), "Wallet", White);
  CollectSeen();
  EXPECT_EQ(QuadColors(), (std::vector<glm::vec4>{Blue, Green, Red, White}));
  EXPECT_EQ(collector.WorldTreeCount(), 2u);

  collector.Collect(batch, font);
  EXPECT_EQ(QuadColors(), (std::vector<glm::vec4>{White})) << "without a camera, the screen alone";
}

// A bearer with two trees (a bar and a number) shows both; a rect under a bare object below a
// canvas belongs to the screen, drawn once with its canvas and never in the world.
TEST_F(WorldUiTest, TreesSharingABearerEachShowAndOnesBelowACanvasStayOnTheScreen) {
  GameObject& enemy = Bearer("Enemy", {0.0f, 0.0f, 5.0f});
  Bar(enemy, Red);
  Image& number = Bar(enemy, Green);
  number.GetGameObject()->GetTransform().SetLocalPosition({0.0f, 2.5f, 0.0f});
  GameObject& holder = Engine::CreateChild(Canvas("Hud").GetTransform(), "Holder");
  Picture(holder, "Badge", Blue);
  CollectSeen();
  EXPECT_EQ(collector.WorldTreeCount(), 2u);
  std::vector<glm::vec4> colors = QuadColors();
  ASSERT_EQ(colors.size(), 3u);
  EXPECT_EQ(colors.back(), Blue) << "the screen's, over the world's";
  EXPECT_TRUE((colors[0] == Red && colors[1] == Green) || (colors[0] == Green && colors[1] == Red));
}

}  // namespace


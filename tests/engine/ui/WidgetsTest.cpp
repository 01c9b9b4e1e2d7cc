// The widgets' own rules: slider clamping, rounding and change-only events and its fill,
// toggles alone and in groups, image fill clamping, label formats, input filtering and limits,
// and scroll positions.
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace UiTest {
namespace {

using Engine::UI::Image;
using Engine::UI::Slider;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Widgets : public UiFixture {
 protected:
  void SetUp() override {
    // The base goes first: it sets the screen size and creates the runtime that the canvas is made
    // under.
    UiFixture::SetUp();
    canvas = &MakeCanvas();
  }
  GameObject* canvas = nullptr;
};

TEST_F(Widgets, SliderKeepsItsValueInRangeAndReportsOnlyChanges) {
  struct Step {
    const char* Name;
    void (*Act)(Slider&);
    // The value after the step. The steps share one slider and each starts from what the last one
    // left, so their order matters: the lower maximum pulls in the 7 set silently just before it.
    float Value;
    std::vector<float> Events;  // what this step reports
  };
  const Step steps[] = {
      {"inside the range", [](Slider& s) { s.SetValue(4.5f); }, 4.5f, {4.5f}},
      {"the same value again", [](Slider& s) { s.SetValue(4.5f); }, 4.5f, {}},
      {"above the maximum", [](Slider& s) { s.SetValue(15); }, 10, {10}},
      {"above it again", [](Slider& s) { s.SetValue(99); }, 10, {}},
      {"below the minimum", [](Slider& s) { s.SetValue(-3); }, 0, {0}},
      {"without notifying", [](Slider& s) { s.SetValueWithoutNotify(7); }, 7, {}},
      {"a lower maximum pulls the value in", [](Slider& s) { s.SetMaxValue(5); }, 5, {5}},
      {"whole numbers round half to even", [](Slider& s) {
         // The value is 5 here, already whole, so switching to whole numbers reports nothing and
         // the one event comes from 2.5 becoming 2.
         s.SetWholeNumbers(true);
         s.SetValue(2.5f);
       }, 2, {2}},
      {"and up from 3.5", [](Slider& s) { s.SetValue(3.5f); }, 4, {4}},
      {"normalised", [](Slider& s) { s.SetNormalizedValue(0.2f); }, 1, {1}},
  };
  Slider& slider = MakeWidget(*canvas, "Health", RectValues{}).AddComponent<Slider>();
  // Done before the listener is added, so it cannot show up among a step's events.
  slider.SetMaxValue(10);
  std::vector<float> events;
  slider.OnValueChanged().AddListener([&](float v) { events.push_back(v); });
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Name);
    events.clear();
    step.Act(slider);
    EXPECT_FLOAT_EQ(slider.GetValue(), step.Value);
    EXPECT_EQ(events, step.Events);
  }
  // The maximum is still 5 from an earlier step, so the final value 1 reads as 1 / 5.
  EXPECT_FLOAT_EQ(slider.GetNormalizedValue(), 0.2f);
}

TEST_F(Widgets, SliderShowsItsValueInItsFill) {
  GameObject& bar = MakeWidget(*canvas, "Bar", Box({0, 0}, {400, 40}));
  Slider& slider = bar.AddComponent<Slider>();
  // With no size of its own the fill is exactly as large as the span of its anchors, which is what
  // the slider moves.
  GameObject& fill = MakeWidget(bar, "Fill", RectValues{.SizeDelta = {0, 0}});
  slider.SetFillRect(&RectOf(fill));
  slider.SetValue(0.25f);
  // A quarter of the 400 wide bar, from its left edge.
  EXPECT_TRUE(RectNear(RectOf(fill).GetWorldRect(), MakeRect(0, 0, 100, 40)));

  slider.SetDirection(Engine::UI::SliderDirection::RightToLeft);
  // The same quarter now hangs on the right edge, from 300 to 400. The new direction lays the fill
  // out again without a new value.
  EXPECT_TRUE(RectNear(RectOf(fill).GetWorldRect(), MakeRect(300, 0, 100, 40)));

  Image& image = fill.AddComponent<Image>();
  // From here the image does the cutting: the slider passes the value on as the fill amount and
  // spreads the rect over the whole bar. Shrinking the rect as well would apply the fraction
  // twice.
  image.SetType(Engine::UI::ImageType::Filled);
  slider.SetValue(0.75f);
  EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.75f);
  EXPECT_TRUE(RectNear(RectOf(fill).GetWorldRect(), MakeRect(0, 0, 400, 40)));
}

TEST_F(Widgets, ImageFillAmountStaysBetweenZeroAndOne) {
  Image& image = MakeWidget(*canvas, "Timer", RectValues{}).AddComponent<Image>();
  const std::pair<float, float> cases[] = {{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}, {1.0f, 1.0f}};
  for (const auto& [given, kept] : cases) {
    image.SetFillAmount(given);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), kept) << given;
  }
}

TEST_F(Widgets, ToggleFlipsOnClickAndGroupsKeepOneOn) {
  using Engine::UI::Toggle;
  // The group has the default 100x100 rect in the middle of the canvas, so its corner is at (490,
  // 910).
  auto& group = MakeWidget(*canvas, "Tabs", RectValues{}).AddComponent<Engine::UI::ToggleGroup>();
  std::vector<std::string> events;
  const auto make = [&](const char* name, float x) -> Toggle& {
    // The boxes are measured from the group's corner: A covers x 0 to 100 and B 200 to 300, the
    // latter outside the group's own rect but still open to taps.
    GameObject& object = MakeWidget(*group.GetGameObject(), name, Box({x, 0}, {100, 100}));
    object.AddComponent<Image>();
    Toggle& toggle = object.AddComponent<Toggle>();
    // The name is captured by value because the parameter is gone once make returns, while the
    // listener is called later.
    toggle.OnValueChanged().AddListener([&events, name](bool on) { events.push_back(fmt::format("{}={}", name, on)); });
    return toggle;
  };
  Toggle& a = make("A", 0);
  Toggle& b = make("B", 200);
  const glm::vec2 groupCorner = RectOf(*group.GetGameObject()).GetWorldRect().Min;

  Tap(groupCorner + glm::vec2(50, 50));
  EXPECT_TRUE(a.IsOn());
  EXPECT_THAT(events, ElementsAre("A=true"));

  // A is on and B off when they join, so the group starts with one toggle on. Whatever joining
  // reports is cleared before the tap.
  a.SetGroup(&group);
  b.SetGroup(&group);
  events.clear();
  Tap(groupCorner + glm::vec2(250, 50));
  EXPECT_FALSE(a.IsOn());
  EXPECT_TRUE(b.IsOn());
  // The order counts as well: the toggle that gives way reports before the one that was tapped.
  EXPECT_THAT(events, ElementsAre("A=false", "B=true"));

  events.clear();
  b.SetIsOn(false);  // the last one on stays on
  EXPECT_TRUE(b.IsOn());
  EXPECT_THAT(events, IsEmpty());

  group.SetAllowSwitchOff(true);
  b.SetIsOn(false);
  EXPECT_FALSE(b.IsOn());
  EXPECT_THAT(events, ElementsAre("B=false"));
}

TEST_F(Widgets, LabelsFormatAndKeepTheirMarkUp) {
  auto& label = MakeWidget(*canvas, "Money", RectValues{}).AddComponent<Engine::UI::Label>();
  label.SetText("<color=#FFD700>{0}</color>");
  EXPECT_EQ(label.GetText(), "<color=#FFD700>{0}</color>") << "text without arguments is not a format";
  label.SetText("LVL {0}", 3);
  EXPECT_EQ(label.GetText(), "LVL 3");
  label.SetText("{0} / {1}", 250, 1000);
  EXPECT_EQ(label.GetText(), "250 / 1000");
  label.SetText("<b>{0}</b>", std::string("Max Rank"));
  EXPECT_EQ(label.GetText(), "<b>Max Rank</b>");

  // The second argument is missing, so formatting fails: the label shows the format as it stands
  // and logs one error instead of throwing.
  label.SetText("{0} of {1}", 1);
  EXPECT_EQ(label.GetText(), "{0} of {1}");
  EXPECT_EQ(Engine::Log::ErrorCount(), 1);
}

TEST_F(Widgets, InputFieldFiltersLimitsAndReportsEdits) {
  using Engine::UI::ContentType;
  using Engine::UI::InputField;
  struct Case {
    ContentType Type;
    // Zero means no limit. Otherwise it counts characters of UTF-8 text: the accented case keeps
    // three characters, which take five bytes.
    int Limit;
    const char* Given;
    const char* Kept;
  };
  // Integer fields drop what is not a digit, and a minus survives only at the front: "-12a3.5"
  // becomes "-1235", but "4-2" becomes "42".
  const Case cases[] = {
      {ContentType::Standard, 0, "Orvane 7", "Orvane 7"},
      {ContentType::Standard, 4, "Orvane", "Orva"},
      {ContentType::Standard, 3, "\xC3\xA9t\xC3\xA9 x", "\xC3\xA9t\xC3\xA9"},  // characters, not bytes
      {ContentType::IntegerNumber, 0, "-12a3.5", "-1235"},
      {ContentType::IntegerNumber, 0, "4-2", "42"},
      {ContentType::IntegerNumber, 3, "98765", "987"},
  };
  InputField& field = MakeWidget(*canvas, "Seed", RectValues{}).AddComponent<InputField>();
  for (const Case& c : cases) {
    field.SetContentType(c.Type);
    field.SetCharacterLimit(c.Limit);
    // Emptied after the type and limit are set, so no case starts from the text of the one before.
    field.SetTextWithoutNotify("");
    field.SetText(c.Given);
    EXPECT_EQ(field.GetText(), c.Kept) << c.Given;
  }

  std::vector<std::string> changed;
  std::vector<std::string> ended;
  field.OnValueChanged().AddListener([&](const std::string& t) { changed.push_back(t); });
  field.OnEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
  // The last case left a limit of 3, which is lifted here. Its integer type stays in force, and
  // that is why the "x" below is filtered out.
  field.SetCharacterLimit(0);
  field.SetTextWithoutNotify("");
  field.Type("12");
  EXPECT_THAT(changed, IsEmpty()) << "typing needs the focus";
  field.ActivateInputField();
  field.Type("12");
  field.Type("x");  // filtered out: nothing changes
  field.DeactivateInputField();
  // The edit has already ended, so a second call must not report it again.
  field.DeactivateInputField();
  // One call to Type reports the whole text once, not once per character.
  EXPECT_THAT(changed, ElementsAre("12"));
  EXPECT_THAT(ended, ElementsAre("12"));
}

TEST_F(Widgets, ScrollPositionPlacesTheContentInTheViewport) {
  using Engine::UI::ScrollRect;
  GameObject& view = MakeWidget(*canvas, "Scroll", Box({0, 0}, {300, 400}));
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  RectValues tall;
  tall.AnchorMin = tall.AnchorMax = tall.Pivot = glm::vec2(0.0f, 1.0f);
  // 1000 tall in a viewport of 400, so the content can travel 600.
  tall.SizeDelta = {300, 1000};
  GameObject& content = MakeWidget(view, "Content", tall);
  scroll.SetContent(&RectOf(content));

  // The content's top edge starts at the viewport's top, 400, and its bottom edge at -600.
  // Position 1 is this end of the travel, 0 puts the bottom edge at 0, and 0.5 puts it halfway, at
  // -300.
  EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 1.0f) << "top-anchored content shows its top";
  scroll.SetVerticalNormalizedPosition(0.0f);
  EXPECT_TRUE(RectNear(RectOf(content).GetWorldRect(), MakeRect(0, 0, 300, 1000)));
  scroll.SetVerticalNormalizedPosition(0.5f);
  EXPECT_TRUE(RectNear(RectOf(content).GetWorldRect(), MakeRect(0, -300, 300, 1000)));
  EXPECT_NEAR(scroll.GetVerticalNormalizedPosition(), 0.5f, 1e-5f);
  // Both are 300 wide, so there is no horizontal travel to divide by.
  EXPECT_FLOAT_EQ(scroll.GetHorizontalNormalizedPosition(), 0.0f) << "content that fits reads 0";
}

}  // namespace
}  // namespace UiTest

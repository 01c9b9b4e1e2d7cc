// The UI's share of a steady-state frame allocates nothing: the canvas update (layout and rects),
// labels refreshed through formats, slider values, and taps (hit-testing, delivery, click
// listeners), once the buffers have grown.
#include <cstdlib>
#include <new>

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace UiTest {
namespace {

class UiAllocation : public UiFixture {};

TEST_F(UiAllocation, SteadyFramesAndTapsAllocateNothing) {
  GameObject& canvas = MakeCanvas();
  GameObject& list = MakeWidget(canvas, "List", Box({0, 0}, {400, 600}));
  list.AddComponent<Engine::UI::VerticalLayoutGroup>().SetSpacing(4);
  for (int i = 0; i < 6; ++i) MakeWidget(list, fmt::format("Row{}", i), RectValues{}).AddComponent<Engine::UI::Image>();
  GameObject& buy = MakeWidget(canvas, "Buy", Box({600, 100}, {200, 100}));
  buy.AddComponent<Engine::UI::Image>();
  int clicks = 0;
  buy.AddComponent<Engine::UI::Button>().OnClick().AddListener([&] { ++clicks; });
  auto& label = MakeWidget(canvas, "Money", Box({600, 300}, {200, 50})).AddComponent<Engine::UI::Label>();
  auto& slider = MakeWidget(canvas, "Health", Box({600, 400}, {200, 20})).AddComponent<Engine::UI::Slider>();
  slider.SetMaxValue(1000);

  const auto frame = [&](int i) {
    label.SetText("{0} / {1}", i, 1000);
    slider.SetValue(static_cast<float>(i % 1000));
    Frames(1);
  };
  label.SetText("{0} / {1}", 123456789, 123456789);  // grows the label's buffer once
  for (int i = 0; i < 5; ++i) frame(i);
  Tap({700, 150});

  const long before = Lanternfold::Testing::AllocationCount();
  for (int i = 0; i < 120; ++i) frame(100 + i);
  Tap({700, 150});
  Tap({100, 100});
  EXPECT_EQ(Lanternfold::Testing::AllocationCount() - before, 0);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace UiTest

// Which button the bot taps on a screen: one a finger can reach (live, interactable, nothing
// lying over its centre), preferring names that move the game on, else the first; and whether a
// button that moves on is shown but not ready, which the bot waits for.
#include <functional>
#include <string>
#include <vector>

#include "app/bot/BotView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using UiTest::GameObject;

struct Screen {
  GameObject* Root = nullptr;
  GameObject* Settings = nullptr;  // first in hierarchy, left
  GameObject* Continue = nullptr;  // right
};

class BotChoice;

struct ChoiceCase {
  const char* Name;
  std::function<void(Screen&, BotChoice&)> Change;
  const char* Expected;  // null: nothing to tap
  bool Waiting = false;  // a button that moves on is shown but cannot be tapped
};

class BotChoice : public UiTest::UiFixture, public ::testing::WithParamInterface<ChoiceCase> {
 public:
  GameObject& AddButton(GameObject& parent, const std::string& name, glm::vec2 corner) {
    GameObject& button = MakeWidget(parent, name, UiTest::Box(corner, {200, 100}));
    button.AddComponent<Engine::UI::Image>();
    button.AddComponent<Engine::UI::Button>();
    return button;
  }
  GameObject& AddCover(GameObject& parent, glm::vec2 corner, glm::vec2 size) {
    GameObject& cover = MakeWidget(parent, "Cover", UiTest::Box(corner, size));
    cover.AddComponent<Engine::UI::Image>();
    return cover;
  }
  // A graphic child filling the button, as its label or icon would.
  void AddFace(GameObject& button) {
    MakeWidget(button, "Face", UiTest::Box({0, 0}, {200, 100})).AddComponent<Engine::UI::Image>();
  }
};

TEST_P(BotChoice, TapsTheReachableButtonThatMovesOn) {
  const ChoiceCase& c = GetParam();
  Screen screen;
  screen.Root = &MakeCanvas("Screen");
  screen.Settings = &AddButton(*screen.Root, "Settings", {100, 100});
  screen.Continue = &AddButton(*screen.Root, "ContinueButton", {600, 100});
  if (c.Change) c.Change(screen, *this);
  Frames(1);

  std::vector<Engine::UI::Button*> scratch;
  Lanternfold::Bot::TapTarget target;
  const bool found = Lanternfold::Bot::BotView::FindTapTargetOn(*screen.Root, scratch, target);
  EXPECT_EQ(target.MoveOnWaiting, c.Waiting);
  if (c.Expected == nullptr) {
    EXPECT_FALSE(found) << target.Button->GetGameObject()->GetName();
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(target.Button->GetGameObject()->GetName(), c.Expected);
  EXPECT_EQ(target.MovesOn, std::string(c.Expected) == "ContinueButton");
  // The finger goes down where the button is.
  const Engine::UI::Graphic* hit = Engine::UI::EventSystem::Current().Raycast(target.Point);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->GetGameObject()->GetComponentInParent<Engine::UI::Button>(), target.Button);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BotChoice,
    ::testing::Values(
        ChoiceCase{"MoveOnNameWins", nullptr, "ContinueButton"},
        ChoiceCase{"FirstWhenNoNameMovesOn",
                   [](Screen& s, BotChoice&) { s.Continue->SetName("Shop"); }, "Settings"},
        ChoiceCase{"NotInteractable",
                   [](Screen& s, BotChoice&) {
                     s.Continue->GetComponent<Engine::UI::Button>()->SetInteractable(false);
                   },
                   "Settings", true},
        ChoiceCase{"Disabled",
                   [](Screen& s, BotChoice&) { s.Continue->GetComponent<Engine::UI::Button>()->SetEnabled(false); },
                   "Settings", true},
        ChoiceCase{"Inactive", [](Screen& s, BotChoice&) { s.Continue->SetActive(false); }, "Settings"},
        ChoiceCase{"CoveredByALaterSibling",
                   [](Screen& s, BotChoice& f) { f.AddCover(*s.Root, {550, 50}, {300, 200}); },
                   "Settings", true},
        ChoiceCase{"AFaceOnTheButtonStillReachesIt", [](Screen& s, BotChoice& f) { f.AddFace(*s.Continue); },
                   "ContinueButton"},
        ChoiceCase{"EverythingCovered",
                   [](Screen& s, BotChoice& f) { f.AddCover(*s.Root, {0, 0}, {1080, 1920}); },
                   nullptr, true}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.Name); });

TEST(BotNames, MoveOnWordsAnywhereInAnyCase) {
  for (const char* name : {"TapToStart", "ClaimButton", "next", "NoThanks", "SKIP", "PlayAgain", "ContinueBtn", "TakeMoney"}) {
    EXPECT_TRUE(Lanternfold::Bot::IsMoveOnName(name)) << name;
  }
  for (const char* name : {"Settings", "No", "Sta", "", "Revive"}) {
    EXPECT_FALSE(Lanternfold::Bot::IsMoveOnName(name)) << name;
  }
}

}  // namespace

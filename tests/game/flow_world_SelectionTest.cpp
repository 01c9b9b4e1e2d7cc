// World selection in the lobby and the world previews: the arrows step along the world order and
// stop at its ends, a load signal re-selects the current world except the first, a selected world
// is saved and its start button follows whether it was reached, and the previews slide from the
// old world to the new one (in place for a signal without a direction). The end of a new world's
// opening raises the load signal that drives both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/flow/ChangeWorldButtonUI.h"
#include "game/flow/ChangeWorldProcessing.h"
#include "game/flow/Components.h"
#include "game/flow/NewWorldOpenProcessing.h"
#include "game/flow/PreviewChangeProcessing.h"
#include "game/screens/WorldNameUI.h"
#include "tests/game/flow_world_Fixture.h"

namespace WorldTests {
namespace {

using namespace Modules::QX::Flow;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

int CurrentWorld() { return ProgressionInfo::CurrentWorld; }
int Number(WorldType world) { return static_cast<int>(world); }

// Systems are not built in the constructor, so each test can first set the current world, the
// world order and the scene objects and then call BuildSelection.
class Selection : public WorldFixture {
 protected:
  void BuildSelection() {
    // The order matters. The opening raises a ChangeWorldSignal that both later systems read in
    // the same run, before the removals that Build appends take it away. The selection comes
    // before the previews because they slide to the world it has just made current.
    Build([](Engine::Ecs::Systems& group) {
      group.Add<NewWorldOpenProcessing>();
      group.Add<ChangeWorldProcessing>();
      group.Add<PreviewChangeProcessing>();
    });
  }
  // The lobby's previews: one entity whose pieces stand under one parent, Prairies shown.
  LevelsPreview& MakePreviews(WorldType active = WorldType::Prairies) {
    Engine::GameObject& root = Object("Previews");
    const Entity entity = Viewed(root);
    LevelsPreview& preview = world.GetPool<LevelsPreview>().Add(entity);
    preview.Pieces = Pieces(root);
    preview.ActiveWorld = active;
    // Pieces shows Prairies whatever the active world is, so visibility is set again to agree with
    // ActiveWorld.
    for (auto& [key, piece] : preview.Pieces) piece->SetActive(key == active);
    return preview;
  }
  static Engine::GameObject& Piece(LevelsPreview& preview, WorldType world) { return *preview.Pieces.at(world).Get(); }
  static float LocalX(LevelsPreview& preview, WorldType world) {
    return Piece(preview, world).GetTransform().GetLocalPosition().x;
  }
  // Each signal gets an entity of its own and lasts until the end of the next Step, so it is
  // handled exactly once.
  void Signal(ButtonDirection direction, bool isLoad = false) {
    ChangeWorldSignal& signal = Post<ChangeWorldSignal>();
    signal.Direction = direction;
    signal.IsLoad = isLoad;
  }
};

struct SelectionCase {
  std::string Name;
  WorldType Start;
  int Direction;  // -1, 1, or 0 for a signal made without one
  bool IsLoad;
  WorldType Expected;
  // Whether the current-world key is written at all. The store starts empty for each test and
  // setting the progress directly does not write the key, so its presence shows that a selection
  // was saved.
  bool Saved;
  std::vector<WorldType> Order = {std::begin(kWorlds), std::end(kWorlds)};
};

class SelectionCases : public Selection, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionCases, SelectsAlongTheWorldOrderAndSavesOnlyAChange) {
  const SelectionCase& c = GetParam();
  // The order and the starting world must be in place before the signal is handled, since the step
  // is taken from the current world's place in this list.
  config.WorldsOrder = c.Order;
  ProgressionInfo::UpdateWorld(Number(c.Start));
  BuildSelection();

  Signal(static_cast<ButtonDirection>(c.Direction), c.IsLoad);
  Step();

  EXPECT_EQ(CurrentWorld(), Number(c.Expected));
  EXPECT_EQ(PlayerPrefs::HasKey(ProgressionInfo::CURRENT_WORLD_NUMERIC), c.Saved);
  if (c.Saved) {
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressionInfo::CURRENT_WORLD_NUMERIC), Number(c.Expected));
  }
}

// With the full order, Right from Snow at index 1 gives Desert at index 2, while Bridge at index 4
// has nothing after it and stays unsaved. A load ignores the direction: Moon stays Moon though the
// signal says 1, and it is saved because it is not first. A world outside the order behaves as if
// its index were -1: Right lands on index 0, and a load selects nothing.
INSTANTIATE_TEST_SUITE_P(
    Worlds, SelectionCases,
    ::testing::Values(SelectionCase{"RightOnTheLastWorld", WorldType::Bridge, 1, false, WorldType::Bridge, false},
                      SelectionCase{"LeftOnTheFirstWorld", WorldType::Prairies, -1, false, WorldType::Prairies, false},
                      SelectionCase{"Right", WorldType::Snow, 1, false, WorldType::Desert, true},
                      SelectionCase{"Left", WorldType::Desert, -1, false, WorldType::Snow, true},
                      SelectionCase{"NoDirectionGoesRight", WorldType::Snow, 0, false, WorldType::Desert, true},
                      SelectionCase{"LoadOnTheFirstWorld", WorldType::Prairies, 0, true, WorldType::Prairies, false},
                      SelectionCase{"LoadOnALaterWorld", WorldType::Moon, 1, true, WorldType::Moon, true},
                      SelectionCase{"RightFromAWorldOutsideTheOrder", WorldType::Moon, 1, false, WorldType::Snow, true,
                                    {WorldType::Snow, WorldType::Desert}},
                      SelectionCase{"LoadOfAWorldOutsideTheOrder", WorldType::Moon, 0, true, WorldType::Moon, false,
                                    {WorldType::Snow, WorldType::Desert}}),
    [](const ::testing::TestParamInfo<SelectionCase>& param) { return param.param.Name; });

TEST_F(Selection, AWorldNeverReachedCanBeSelectedButNotStarted) {
  ProgressionInfo::WorldsWaves[Number(WorldType::Desert)] = 3;  // Snow is skipped, Desert reached
  const StartButton start = MakeStartButton();
  BuildSelection();
  int clicks = 0;
  start.Button->OnClick().AddListener([&clicks] { ++clicks; });

  // Arrows do not skip a world that was never reached. Snow has no waves, so it becomes current
  // with its start button disabled and the locked visual shown.
  Signal(ButtonDirection::Right);
  Step();
  ASSERT_EQ(CurrentWorld(), Number(WorldType::Snow));
  EXPECT_FALSE(start.Button->IsEnabled());
  EXPECT_TRUE(start.Locked->IsActiveSelf());
  // Disabling has to stop the click itself and not only change the look, so the listener must not
  // be called.
  start.Button->Press();
  EXPECT_EQ(clicks, 0);

  // Desert was given 3 waves, so the same button is enabled again. The lock follows the selected
  // world and is not left over from the one before.
  Signal(ButtonDirection::Right);
  Step();
  ASSERT_EQ(CurrentWorld(), Number(WorldType::Desert));
  EXPECT_TRUE(start.Button->IsEnabled());
  EXPECT_FALSE(start.Locked->IsActiveSelf());
}

TEST_F(Selection, ThePreviewSlidesFromTheOldWorldToTheNewOneWhileTheStartButtonHolds) {
  const StartButton start = MakeStartButton();
  LevelsPreview& preview = MakePreviews();
  // The x of 5 is there to be replaced by the slide's start, while 2 and 3 must survive it.
  Piece(preview, WorldType::Snow).GetTransform().SetLocalPosition({5.0f, 2.0f, 3.0f});
  BuildSelection();

  Signal(ButtonDirection::Right);
  Step();
  EXPECT_EQ(preview.ActiveWorld, WorldType::Snow);
  EXPECT_TRUE(Piece(preview, WorldType::Snow).IsActiveSelf());
  // An exact value can be compared because Step advances tweens before it runs the systems: a
  // slide begun in this run has not moved yet. The start is the 30 of DistanceOffset, on the left
  // for a right arrow.
  EXPECT_EQ(Piece(preview, WorldType::Snow).GetTransform().GetLocalPosition(), glm::vec3(-30.0f, 2.0f, 3.0f))
      << "the new preview comes in from the side opposite the arrow, its height and depth kept";
  EXPECT_FALSE(start.Button->IsInteractable());

  // About halfway through the slide of 0.5 seconds, so both previews are visible and the button is
  // still held.
  StepSeconds(0.25f);
  EXPECT_GT(LocalX(preview, WorldType::Prairies), 0.0f) << "the old preview leaves toward the arrow";
  EXPECT_TRUE(Piece(preview, WorldType::Prairies).IsActiveSelf());
  EXPECT_FALSE(start.Button->IsInteractable());

  // The two waits together pass 0.5 seconds. The old preview is then hidden and put back at its
  // parent's origin, so it does not stay parked 30 units away.
  StepSeconds(0.3f);
  EXPECT_FALSE(Piece(preview, WorldType::Prairies).IsActiveSelf());
  EXPECT_EQ(Piece(preview, WorldType::Prairies).GetTransform().GetLocalPosition(), glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(LocalX(preview, WorldType::Snow), 0.0f);
  EXPECT_TRUE(start.Button->IsInteractable());

  // The mirror case: the start is now +30. It also shows that a second slide can begin once the
  // first has finished.
  Signal(ButtonDirection::Left);
  Step();
  EXPECT_FLOAT_EQ(LocalX(preview, WorldType::Prairies), 30.0f) << "going left, it comes in from the right";
}

TEST_F(Selection, TheSlidesStandStillWhilePlayIsPaused) {
  LevelsPreview& preview = MakePreviews();
  BuildSelection();
  Engine::Time::SetTimeScale(0.0f);
  Signal(ButtonDirection::Right);
  // The systems still run at time scale 0, so the signal is handled and Snow is placed at -30.
  // Only the slide waits, even for twice its duration.
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(LocalX(preview, WorldType::Snow), -30.0f);
  Engine::Time::SetTimeScale(1.0f);
  // The slide resumes where it stood and needs its full 0.5 seconds, because none of the paused
  // time was counted.
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(LocalX(preview, WorldType::Snow), 0.0f);
}

TEST_F(Selection, TheSpawnSignalSwapsThePreviewInPlace) {
  // The current world is already Desert while the previews still show Prairies, the state a spawn
  // finds when the progress is past the first world.
  ProgressionInfo::UpdateWorld(Number(WorldType::Desert));
  LevelsPreview& preview = MakePreviews();
  BuildSelection();

  // The zero direction gives a start offset of 0 instead of 30 to either side, so Desert appears
  // where it will stay.
  Signal(ButtonDirection{}, /*isLoad=*/true);
  Step();
  EXPECT_TRUE(Piece(preview, WorldType::Desert).IsActiveSelf());
  EXPECT_FLOAT_EQ(LocalX(preview, WorldType::Desert), 0.0f);
  // The old preview is checked only after the slide's duration has passed, even though nothing
  // visibly moves.
  StepSeconds(0.6f);
  EXPECT_FALSE(Piece(preview, WorldType::Prairies).IsActiveSelf());
  EXPECT_FLOAT_EQ(LocalX(preview, WorldType::Desert), 0.0f);
}

TEST_F(Selection, OpeningANewWorldWaitsForTheTransitionThenRaisesTheLoadSignal) {
  // Snow is made current and reached here, before the opening, so the load signal only has to
  // bring the previews and the save up to date.
  ProgressionInfo::UpdateWorldData(Number(WorldType::Snow), 1);
  LevelsPreview& preview = MakePreviews();
  BuildSelection();
  const Entity opened = world.NewEntity();
  world.GetPool<NewWorldOpenTag>().Add(opened);

  Step(3);
  EXPECT_EQ(Count<NewWorldOpenTag>(), 1) << "nothing happens before the transition has finished";
  EXPECT_EQ(preview.ActiveWorld, WorldType::Prairies);

  // Two finished tags are posted to show that a single run clears them all. One left behind would
  // let the next opening start without waiting for its transition.
  Post<WorldTransitionFinishedTag>();
  Post<WorldTransitionFinishedTag>();
  Step();
  EXPECT_EQ(Count<NewWorldOpenTag>(), 0);
  EXPECT_EQ(Count<WorldTransitionFinishedTag>(), 0);
  EXPECT_EQ(preview.ActiveWorld, WorldType::Snow) << "the load signal made at position 2 reached position 4";
  // This load signal carries the direction Right, unlike the one made at spawn, so the new world
  // slides in from -30.
  EXPECT_FLOAT_EQ(LocalX(preview, WorldType::Snow), -30.0f) << "it moves right";
  EXPECT_TRUE(PlayerPrefs::HasKey(ProgressionInfo::CURRENT_WORLD_NUMERIC)) << "Snow is not first: it is selected again";
}

TEST_F(Selection, AfterTheLastWorldTheFirstComesBackWithoutASaveButWithItsPreview) {
  // The round-won handler has already moved on to the order's first world.
  LevelsPreview& preview = MakePreviews(WorldType::Bridge);
  BuildSelection();
  Post<NewWorldOpenTag>();
  Post<WorldTransitionFinishedTag>();

  Step();
  // Prairies is first in the order, so the load does not select it again and nothing is saved. The
  // previews compare their own active world, Bridge, with the current one and slide all the same.
  EXPECT_EQ(CurrentWorld(), Number(WorldType::Prairies));
  EXPECT_FALSE(PlayerPrefs::HasKey(ProgressionInfo::CURRENT_WORLD_NUMERIC));
  EXPECT_TRUE(Piece(preview, WorldType::Prairies).IsActiveSelf());
  EXPECT_FLOAT_EQ(LocalX(preview, WorldType::Prairies), -30.0f);
  StepSeconds(0.6f);
  EXPECT_FALSE(Piece(preview, WorldType::Bridge).IsActiveSelf());
  EXPECT_FLOAT_EQ(LocalX(preview, WorldType::Prairies), 0.0f);
}

TEST_F(Selection, TwoClicksOnAnArrowInOneFrameMoveOneWorld) {
  BuildSelection();
  const Entity screen = world.NewEntity();
  world.GetPool<Modules::States::GameState>().Add(screen);  // keeps the screen entity alive
  Engine::GameObject& arrow = Object("RightArrow");
  // Both parts are added while the arrow is off, so the button is there when ChangeWorldButtonUI
  // awakens. It is handed no reference and works with the button on its own object.
  arrow.SetActive(false);
  auto& button = arrow.AddComponent<Engine::UI::Button>();
  arrow.AddComponent<ChangeWorldButtonUI>();
  arrow.SetActive(true);
  arrow.GetComponent<ChangeWorldButtonUI>()->Init(world, screen);

  button.Press();
  // The signal is put on the screen entity, which can hold only one of its type, so a second press
  // in the same frame adds no further step.
  button.Press();
  EXPECT_EQ(Count<ChangeWorldSignal>(), 1);
  EXPECT_EQ(world.GetPool<ChangeWorldSignal>().Get(screen).Direction, ButtonDirection::Right);
  Step();
  EXPECT_EQ(CurrentWorld(), Number(WorldType::Snow));
  // Only the signal component is removed. An entity left with no components would not live on,
  // which is why the screen was given another one.
  EXPECT_EQ(Count<ChangeWorldSignal>(), 0) << "gone at the end of the frame, the screen entity stays";
  EXPECT_TRUE(world.IsEntityAlive(screen));
}

TEST_F(Selection, TheLobbyTitleNamesTheSelectedWorldAndCountsItsCompletions) {
  config.WorldsNames.insert_or_assign(WorldType::Prairies, "Green Prairies");
  config.WorldsNames.insert_or_assign(WorldType::Snow, "Frozen Peaks");
  // Two completions for Snow and none for Prairies, so one title can show both the counted mark
  // and the missing one.
  Modules::QX::Data::PlayerDataSerializer::IncreaseWorldCompletedCounter(WorldType::Snow);
  Modules::QX::Data::PlayerDataSerializer::IncreaseWorldCompletedCounter(WorldType::Snow);
  Engine::GameObject& title = Object("Title");
  Engine::GameObject& mark = Object("Completed", &title);
  auto& name = title.AddComponent<Engine::UI::Label>();
  auto& completed = mark.AddComponent<Engine::UI::Label>();
  auto& ui = title.AddComponent<Modules::QX::Screens::WorldNameUI>();
  ui.SetParts(&name, &config, &completed, "Completed x");
  // The title must be initialised before the signal, because it changes its text when a world is
  // selected.
  ui.Init(world, world.NewEntity());
  BuildSelection();

  Signal(ButtonDirection::Right);
  Step();
  EXPECT_EQ(name.GetText(), "Frozen Peaks");
  EXPECT_TRUE(mark.IsActiveSelf());
  // The prefix given to SetParts is followed directly by the count, so "Completed x" and 2 give
  // "Completed x2".
  EXPECT_EQ(completed.GetText(), "Completed x2");

  Signal(ButtonDirection::Left);
  Step();
  EXPECT_EQ(name.GetText(), "Green Prairies");
  // With a count of 0 the mark's object is switched off. It was on for Snow a step earlier, so the
  // title has to hide it as well as show it.
  EXPECT_FALSE(mark.IsActiveSelf()) << "a world never completed shows no mark";
}

}  // namespace
}  // namespace WorldTests

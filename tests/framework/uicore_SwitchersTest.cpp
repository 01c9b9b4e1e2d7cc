// The switchers of screen chains: the plain steps, the timed ones on scaled and real time (also
// while the game is paused), cutting a timed step short by a new show, hide or lock holder, the
// animation step, and the haptic step under the vibration switch.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/services/CallLog.h"
#include "engine/services/Haptics.h"
#include "engine/services/Services.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/uicore/switchers/ActiveSwitcher.h"
#include "framework/uicore/switchers/CanvasSwitcher.h"
#include "framework/uicore/switchers/MoveScreenSwitch.h"
#include "framework/uicore/switchers/OrvaneAnimScreenSwitch.h"
#include "framework/uicore/switchers/RaycasterSwitcher.h"
#include "framework/uicore/switchers/SleepSwithcer.h"
#include "framework/uicore/switchers/VibroSwitcher.h"
#include "framework/vibro/VibroSettings.h"
#include "tests/framework/uicore_Fixture.h"

namespace UICoreTests {
namespace {

// A live screen in the scene with chains set by each test, initialised on demand.
class Switchers : public ScreenCoreFixture {
 protected:
  void SetUp() override {
    ScreenCoreFixture::SetUp();
    root = &Scene().CreateRoot("Screen");
    screen = &root->AddComponent<ECSUIScreen>();
  }
  void TearDown() override {
    // The time scale is global, so a test that paused the game must not leave the next one paused.
    Engine::Time::SetTimeScale(1.0f);
    ScreenCoreFixture::TearDown();
  }

  // Puts each switcher on its own child object of the screen, so one test can hold several of the
  // same type.
  template <class T>
  T& Child(const std::string& name) {
    return Engine::CreateChild(root->GetTransform(), name).AddComponent<T>();
  }
  // A probe marks a point in a chain: when control reaches it, it writes its name, the direction
  // and its zero-based place to the journal. "Next.show 1" means the show chain got as far as its
  // second step.
  ProbeSwitcher& Probe(const std::string& name) { return Child<ProbeSwitcher>(name); }
  // The tests set their chains first and then call this.
  void Init() { screen->Init(world, world.NewEntity(), 0, 0); }
  // Seconds of engine frames.
  void Run(float seconds) { EngineFrames(static_cast<int>(seconds / FrameDelta + 0.5f)); }

  // Builds a slide from x = 0 to x = 100, so PanelX reads as the percentage of the way covered.
  // The points and the panel are separate roots, outside the screen object. The caller still has
  // to put the returned switcher in a chain.
  MoveScreenSwitch& Slide(float seconds) {
    hidePoint = &Scene().CreateRoot("HidePoint");
    showPoint = &Scene().CreateRoot("ShowPoint");
    showPoint->GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    panel = &Scene().CreateRoot("Panel");
    auto& move = Child<MoveScreenSwitch>("Move");
    move.SetPoints(&hidePoint->GetTransform(), &showPoint->GetTransform(), &panel->GetTransform());
    move.SetTransitionTime(seconds);
    return move;
  }
  float PanelX() const { return panel->GetTransform().GetPosition().x; }

  GameObject* root = nullptr;
  ECSUIScreen* screen = nullptr;
  // These three stay null until Slide is called, so PanelX may be used only after it.
  GameObject* hidePoint = nullptr;
  GameObject* showPoint = nullptr;
  GameObject* panel = nullptr;
};

TEST_F(Switchers, PlainStepsSwitchTheirTargetAndPassOn) {
  GameObject& target = Scene().CreateRoot("Target");
  auto& canvas = target.AddComponent<Engine::UI::Canvas>();
  auto& raycaster = target.AddComponent<Engine::UI::GraphicRaycaster>();
  auto& active = Child<ActiveSwitcher>("Active");
  active.SetScreen(&target);
  auto& canvasSwitch = Child<CanvasSwitcher>("Canvas");
  canvasSwitch.SetCanvas(&canvas, &raycaster);
  // This raycaster is on another object, so the canvas step, which handles the target's own
  // raycaster, cannot be what switches it.
  GameObject& other = Scene().CreateRoot("OtherCanvas");
  auto& otherRaycaster = other.AddComponent<Engine::UI::GraphicRaycaster>();
  auto& raycasterSwitch = Child<RaycasterSwitcher>("Raycaster");
  raycasterSwitch.SetRaycaster(&otherRaycaster);
  screen->SetShowSwitchersChain({&active, &canvasSwitch, &raycasterSwitch, &Probe("End")});
  // The same three steps run in reverse order on hiding. In both chains the probe is fourth, hence
  // the 3 in the journal.
  screen->SetHideSwitchersChain({&raycasterSwitch, &canvasSwitch, &active, &Probe("HideEnd")});
  Init();
  EXPECT_EQ(canvasSwitch.Canvas(), &canvas);

  // Hiding comes first because the targets start switched on; both the hide and the show then have
  // something to change.
  screen->Hide();
  EXPECT_FALSE(target.IsActiveSelf());
  EXPECT_FALSE(canvas.IsEnabled());
  EXPECT_FALSE(raycaster.IsEnabled());
  EXPECT_FALSE(otherRaycaster.IsEnabled());
  screen->Show();
  EXPECT_TRUE(target.IsActiveSelf());
  EXPECT_TRUE(canvas.IsEnabled());
  EXPECT_TRUE(raycaster.IsEnabled());
  EXPECT_TRUE(otherRaycaster.IsEnabled());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"HideEnd.hide 3", "End.show 3"}));
}

TEST_F(Switchers, ActivateThenSlideInOverTheTransitionTime) {
  auto& active = Child<ActiveSwitcher>("Active");
  auto& move = Slide(1.0f);
  // The panel is the target of both steps. It has to be activated by the first, since it starts
  // inactive and the slide follows.
  active.SetScreen(panel);
  panel->SetActive(false);
  screen->SetShowSwitchersChain({&active, &move});
  Init();

  screen->Show();
  EXPECT_TRUE(panel->IsActiveSelf()) << "activated at once";
  EXPECT_FLOAT_EQ(PanelX(), 0.0f);
  EXPECT_EQ(screen->LockHolder(), &move);
  Run(0.5f);
  // Half of the time gives half of the way. The tolerance of 2 units equals 0.02 s at 100 units
  // per second.
  EXPECT_NEAR(PanelX(), 50.0f, 2.0f);
  // 1.1 s in total, a little over the transition time, so arrival does not hang on how the frames
  // round.
  Run(0.6f);
  EXPECT_FLOAT_EQ(PanelX(), 100.0f);
  EXPECT_EQ(screen->LockHolder(), nullptr) << "released on arrival";
}

TEST_F(Switchers, HidingDuringTheSlideStopsItWhereItStands) {
  auto& move = Slide(1.0f);
  screen->SetShowSwitchersChain({&move, &Probe("ShowEnd")});
  screen->SetHideSwitchersChain({&Probe("HideStart")});
  Init();
  screen->Show();
  Run(0.5f);
  const float stoppedAt = PanelX();
  screen->Hide();
  // Longer than the 0.5 s the slide had left: had it gone on, the panel would stand at 100 and
  // "ShowEnd.show 1" would be in the journal.
  Run(1.0f);
  EXPECT_FLOAT_EQ(PanelX(), stoppedAt);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"HideStart.hide 0"}));
}

TEST_F(Switchers, ASlideOfNoTimeArrivesAndPassesOnInTheSameCall) {
  auto& move = Slide(0.0f);
  screen->SetShowSwitchersChain({&move, &Probe("Next")});
  Init();
  // No frame is run after this call, so both the arrival and the next step must happen inside
  // Show.
  screen->Show();
  EXPECT_FLOAT_EQ(PanelX(), 100.0f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Next.show 1"}));
}

TEST_F(Switchers, ASlideStandsStillWhileTheGameIsPaused) {
  auto& move = Slide(0.5f);
  screen->SetShowSwitchersChain({&move, &Probe("Next")});
  Init();
  Engine::Time::SetTimeScale(0.0f);
  screen->Show();
  // Twice the length of the slide in real time, yet none of it counts at time scale 0.
  Run(1.0f);
  EXPECT_FLOAT_EQ(PanelX(), 0.0f);
  EXPECT_TRUE(Journal().empty());
  Engine::Time::SetTimeScale(1.0f);
  // The whole 0.5 s is still to go after the pause, which 0.6 s covers.
  Run(0.6f);
  EXPECT_FLOAT_EQ(PanelX(), 100.0f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Next.show 1"}));
}

TEST_F(Switchers, SleepCountsRealOrScaledTime) {
  // The third field tells whether the chain has gone on after 0.6 s. Just the scaled wait at time
  // scale 0 has not; an unscaled wait ends at either scale.
  const struct {
    bool Unscaled;
    float TimeScale;
    bool PassedOn;
  } cases[] = {{true, 0.0f, true}, {false, 0.0f, false}, {false, 1.0f, true}, {true, 1.0f, true}};
  auto& sleep = Child<SleepSwithcer>("Sleep");
  screen->SetShowSwitchersChain({&sleep, &Probe("Next")});
  Init();
  for (const auto& c : cases) {
    // The cases share one screen and one chain, so an entry from the case before would look like
    // an early pass.
    Journal().clear();
    sleep.SetSleep(0.5f, c.Unscaled);
    Engine::Time::SetTimeScale(c.TimeScale);
    screen->Show();
    // The checks at 0.4 s and 0.6 s lie on either side of the 0.5 s wait, so both too short and
    // too long a wait are caught.
    Run(0.4f);
    EXPECT_TRUE(Journal().empty()) << "unscaled " << c.Unscaled << ", time scale " << c.TimeScale;
    Run(0.2f);
    EXPECT_EQ(!Journal().empty(), c.PassedOn) << "unscaled " << c.Unscaled << ", time scale " << c.TimeScale;
    Engine::Time::SetTimeScale(1.0f);
    screen->Hide();  // releases a wait still holding the lock
  }
}

TEST_F(Switchers, ANewShowCutsTheRunningWaitShort) {
  auto& sleep = Child<SleepSwithcer>("Sleep");
  sleep.SetSleep(0.5f, false);
  screen->SetShowSwitchersChain({&sleep, &Probe("Next")});
  Init();
  screen->Show();
  Run(0.3f);
  screen->Show();
  // Now 0.6 s after the first show, when its wait would have ended at 0.5 s, but only 0.3 s into
  // the second.
  Run(0.3f);
  EXPECT_TRUE(Journal().empty()) << "the first wait was stopped";
  // The second wait began at 0.3 s and ends at 0.8 s, so by 0.9 s it has passed on, and the
  // journal holds one entry, not two.
  Run(0.3f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Next.show 1"})) << "the second passes on once";
}

TEST_F(Switchers, ATimedSwitcherTakingTheLockStopsTheHoldersChain) {
  auto& first = Child<SleepSwithcer>("First");
  first.SetSleep(0.2f, true);
  auto& second = Child<SleepSwithcer>("Second");
  second.SetSleep(0.2f, true);
  screen->SetShowSwitchersChain({&first, &Probe("AfterFirst")});
  screen->SetHideSwitchersChain({&second, &Probe("AfterSecond")});
  Init();
  screen->Show();
  EXPECT_EQ(screen->LockHolder(), &first);
  second.Hide(0);  // not through the screen: only the lock stops the first
  EXPECT_EQ(screen->LockHolder(), &second);
  // Long enough for both 0.2 s waits, so "AfterFirst" is missing because its chain was stopped,
  // not because time ran out.
  Run(0.5f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"AfterSecond.hide 1"}));
  EXPECT_EQ(screen->LockHolder(), nullptr);
}

// Adds an animator with three states and no clips, so a test can follow which state is set and at
// what time. The animator starts disabled, which makes it visible when the switcher turns it on.
// The controller is a member because the animator is given its address.
class AnimSwitch : public Switchers {
 protected:
  void SetUp() override {
    Switchers::SetUp();
    Engine::Anim::AnimatorLayer layer;
    // "Idle" comes first and is the state the animator is in before a switcher plays another.
    for (const char* name : {"Idle", "Open", "Close"}) {
      Engine::Anim::AnimatorState state;
      state.Name = name;
      layer.States.push_back(state);
    }
    controller.Layers.push_back(layer);
    // The controller is built in code, not loaded, so this is called by hand once its layer is
    // complete and before the animator gets it.
    controller.OnAfterLoad();
    GameObject& model = Scene().CreateRoot("Model");
    animator = &model.AddComponent<Engine::Anim::Animator>();
    animator->SetController(&controller);
    animator->SetEnabled(false);
    anim = &Child<OrvaneAnimScreenSwitch>("Anim");
  }
  // The time is compared exactly, which suits the values the tests ask for: 0 at the start of a
  // state and 1 at its end.
  bool InState(const char* name, float normalizedTime) const {
    const auto info = animator->GetCurrentStateInfo(0);
    return info.IsName(name) && info.NormalizedTime == normalizedTime;
  }

  Engine::Anim::AnimatorController controller;
  Engine::Anim::Animator* animator = nullptr;
  OrvaneAnimScreenSwitch* anim = nullptr;
};

TEST_F(AnimSwitch, PlaysTheShowStateWaitsSnapsToItsEndAndPassesOn) {
  // The last argument says whether there is a hide animation; with false, hiding skips the
  // animator and the wait.
  anim->SetAnimation(animator, "Open", "Close", 0.3f, 0.3f, true);
  screen->SetShowSwitchersChain({anim, &Probe("Next")});
  Init();
  screen->Show();
  EXPECT_TRUE(animator->IsEnabled());
  EXPECT_TRUE(InState("Open", 0.0f));
  // Just short of the 0.3 s wait.
  Run(0.25f);
  EXPECT_TRUE(InState("Open", 0.0f)) << "the wait leaves the animator alone";
  // The frame in which the wait ends depends on rounding, so the test steps frame by frame until
  // the snap. The limit of 10 keeps a snap that never comes from hanging the test; the next check
  // then fails.
  int frames = 0;
  while (!InState("Open", 1.0f) && frames++ < 10) EngineFrames(1);
  EXPECT_TRUE(InState("Open", 1.0f)) << "snapped to the end after the wait";
  EXPECT_TRUE(animator->IsEnabled()) << "for one frame";
  EXPECT_TRUE(Journal().empty());
  // The frame after the snap disables the animator and hands control on, so the end pose gets one
  // frame with the animator enabled.
  EngineFrames(1);
  EXPECT_FALSE(animator->IsEnabled());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Next.show 1"}));
}

TEST_F(AnimSwitch, AnUnscaledAnimatorRunsWhilePaused) {
  // The wait follows the animator's update mode, so with unscaled time it runs on at time scale 0.
  animator->SetUpdateMode(Engine::Anim::AnimatorUpdateMode::UnscaledTime);
  anim->SetAnimation(animator, "Open", "Close", 0.3f, 0.3f, true);
  screen->SetHideSwitchersChain({anim, &Probe("Next")});
  Init();
  Engine::Time::SetTimeScale(0.0f);
  screen->Hide();
  EXPECT_TRUE(InState("Close", 0.0f));
  Run(0.5f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Next.hide 1"}));
}

TEST_F(AnimSwitch, WithoutAHideAnimationHidingPassesStraightOn) {
  anim->SetAnimation(animator, "Open", "Close", 0.3f, 0.3f, false);
  screen->SetHideSwitchersChain({anim, &Probe("Next")});
  Init();
  // No frames are run: the journal is filled within this call and the lock is not held afterwards.
  screen->Hide();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Next.hide 1"}));
  EXPECT_FALSE(animator->IsEnabled());
  EXPECT_TRUE(InState("Idle", 0.0f)) << "the animator is not touched";
  EXPECT_EQ(screen->LockHolder(), nullptr);
}

TEST_F(Switchers, VibroSwitcherTapsOnlyWhileVibrationIsOnAndAlwaysPassesOn) {
  Engine::Services::CallLog log{""};
  Engine::Services::Haptics haptics{log};
  Engine::Services::SetHapticsService(&haptics);
  // The flag is static and outlives the test, so its value is kept and put back at the end.
  const bool previous = Modules::Vibro::VibroSettings::VibroEnabled;
  auto& vibro = Child<VibroSwitcher>("Vibro");
  vibro.SetVibroType("Success");
  screen->SetShowSwitchersChain({&vibro, &Probe("Next")});
  screen->SetHideSwitchersChain({&vibro, &Probe("HideNext")});
  Init();

  for (const bool on : {true, false}) {
    Journal().clear();
    // The log is not cleared between rounds, so each round counts from the size it finds.
    const std::size_t before = log.Entries().size();
    Modules::Vibro::VibroSettings::VibroEnabled = on;
    screen->Show();
    screen->Hide();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Next.show 1", "HideNext.hide 1"})) << "vibration " << on;
    // The step is in both chains, but a show and a hide together log one entry with vibration on,
    // and none with it off. The probes are reached either way.
    ASSERT_EQ(log.Entries().size(), before + (on ? 1U : 0U)) << "vibration " << on;
    if (on) {
      EXPECT_EQ(log.Entries().back().at("preset"), "Success");
    }
  }
  Modules::Vibro::VibroSettings::VibroEnabled = previous;
  Engine::Services::SetHapticsService(nullptr);
}

}  // namespace
}  // namespace UICoreTests

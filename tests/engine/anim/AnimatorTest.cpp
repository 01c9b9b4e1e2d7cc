// The animator's state machine in the frame loop: triggers, the speed parameter and event timing,
// time scale and update mode, direct play, controller swap, transitions on conditions and what an
// event handler may do to its animator.
#include "tests/engine/anim/AnimTestSupport.h"

namespace AnimTests {
namespace {

using Engine::Anim::Animator;

bool InState(const Animator& animator, std::string_view state) {
  return animator.GetCurrentStateInfo(0).IsName(state);
}

TEST_F(AnimTest, AttackTriggerFiresItsEventAtTheClipTimeScaledBySpeed) {
  WriteController("hero", HeroController);
  EventProbe* probe = nullptr;
  Animator& animator = Spawn("hero", &probe);
  Frames(3);
  ASSERT_TRUE(InState(animator, "Idle"));

  // A 1 s clip at shotSpeed 2 reaches its half-way event 0.25 s (16 frames) after the trigger.
  animator.SetFloat(Animator::StringToHash("shotSpeed"), 2.0f);
  animator.SetTrigger(Animator::StringToHash("shoot"));
  const int start = Engine::Time::FrameCount();
  Frames(1);
  EXPECT_TRUE(InState(animator, "Shot"));  // the same frame the trigger was set in
  EXPECT_FALSE(animator.GetBool("shoot"));  // consumed by the transition
  Frames(14);
  EXPECT_TRUE(probe->Events.empty());
  Frames(1);
  ASSERT_EQ(probe->Events.size(), 1u);
  EXPECT_EQ(probe->Events[0], std::make_pair(start + 16, std::string("attack")));

  // The clip ends at 0.5 s and hands the rest of that frame's time to Idle.
  Frames(16);
  EXPECT_TRUE(InState(animator, "Idle"));
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).NormalizedTime, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).NormalizedTime, Frame64 / 2.0f);  // Idle lasts 2 s
  EXPECT_EQ(probe->Events.size(), 1u);
}

TEST_F(AnimTest, ScaledAnimatorKeepsStillAtTimeScaleZeroWhileUnscaledRunsOn) {
  WriteController("hero", HeroController);
  EventProbe* scaledProbe = nullptr;
  EventProbe* unscaledProbe = nullptr;
  Animator& scaled = Spawn("hero", &scaledProbe);
  Animator& unscaled = Spawn("hero", &unscaledProbe);
  unscaled.SetUpdateMode(Engine::Anim::AnimatorUpdateMode::UnscaledTime);
  scaled.SetTrigger("shoot");
  unscaled.SetTrigger("shoot");

  Engine::Time::SetTimeScale(0.0f);
  Frames(40);
  // The scaled one does nothing at all: the trigger waits, the clock stands.
  EXPECT_TRUE(InState(scaled, "Idle"));
  EXPECT_FLOAT_EQ(scaled.GetCurrentStateInfo(0).NormalizedTime, 0.0f);
  EXPECT_TRUE(scaled.GetBool("shoot"));
  EXPECT_TRUE(scaledProbe->Events.empty());
  // The unscaled one ran 40 real frames into its 1 s shot, past the half-way event.
  EXPECT_TRUE(InState(unscaled, "Shot"));
  EXPECT_FLOAT_EQ(unscaled.GetCurrentStateInfo(0).NormalizedTime, 40.0f * Frame64);
  EXPECT_EQ(unscaledProbe->Events.size(), 1u);

  Engine::Time::SetTimeScale(1.0f);
  Frames(31);
  EXPECT_TRUE(scaledProbe->Events.empty());
  Frames(1);
  EXPECT_EQ(scaledProbe->Events.size(), 1u);
}

TEST_F(AnimTest, DisabledAnimatorKeepsItsStateAndResumesWhereItStopped) {
  WriteController("hero", HeroController);
  EventProbe* probe = nullptr;
  Animator& animator = Spawn("hero", &probe);
  animator.SetTrigger("shoot");
  Frames(16);  // at shotSpeed 1: a quarter of the clip
  animator.SetEnabled(false);
  Frames(100);
  EXPECT_TRUE(InState(animator, "Shot"));
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).NormalizedTime, 0.25f);
  EXPECT_EQ(Engine::Anim::EnabledAnimatorCount(), 0u);
  animator.SetEnabled(true);
  Frames(16);
  EXPECT_EQ(probe->Events.size(), 1u);
}

TEST_F(AnimTest, PlayJumpsToAStateAtANormalisedTime) {
  WriteController("hero", HeroController);
  EventProbe* probe = nullptr;
  Animator& animator = Spawn("hero", &probe);

  // Past the event: it does not fire for this pass of the clip.
  animator.Play("Shot", 0, 0.6f);
  Engine::Anim::AnimatorStateInfo info = animator.GetCurrentStateInfo(0);
  EXPECT_EQ(info.ShortNameHash, Animator::StringToHash("Shot"));
  EXPECT_FLOAT_EQ(info.NormalizedTime, 0.6f);
  EXPECT_FLOAT_EQ(info.Length, 1.0f);
  Frames(1);
  EXPECT_TRUE(probe->Events.empty());

  // Exactly at the event: the first step fires it.
  animator.Play(Animator::StringToHash("Shot"), -1, 0.5f);
  Frames(1);
  EXPECT_EQ(probe->Events.size(), 1u);

  // Near the end: the exit transition follows within the frames that are left.
  animator.Play("Shot", 0, 0.99f);
  Frames(1);
  EXPECT_TRUE(InState(animator, "Idle"));

  Engine::Log::ResetCounters();
  animator.Play("Nowhere");
  EXPECT_EQ(Engine::Log::WarningCount(), 1);
  EXPECT_TRUE(InState(animator, "Idle"));
}

TEST_F(AnimTest, ControllerSwapResetsParametersAndStates) {
  WriteController("hero", HeroController);
  WriteController("premium", R"({
    "Parameters": [{"Name": "shotSpeed", "Type": "Float", "Default": 0.5}],
    "Layers": [{"States": [{"Name": "Pose", "Loop": true}]}]})");
  Animator& animator = Spawn("hero");
  animator.SetFloat("shotSpeed", 3.0f);
  animator.Play("Dead");
  Frames(2);

  // Setting the controller it already has changes nothing.
  animator.SetController(&Controller("hero"));
  EXPECT_FLOAT_EQ(animator.GetFloat("shotSpeed"), 3.0f);
  EXPECT_TRUE(InState(animator, "Dead"));

  animator.SetController(&Controller("premium"));
  EXPECT_EQ(animator.GetController(), &Controller("premium"));
  EXPECT_FLOAT_EQ(animator.GetFloat("shotSpeed"), 0.5f);
  EXPECT_TRUE(InState(animator, "Pose"));
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).NormalizedTime, 0.0f);
  Frames(64);
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).NormalizedTime, 1.0f);
}

TEST_F(AnimTest, TransitionsFollowBoolFloatAndIntConditions) {
  WriteController("hero", HeroController);
  struct Case {
    const char* What;
    void (*Set)(Animator&);
    const char* Expected;
  };
  const Case cases[] = {
      {"float above its threshold", [](Animator& a) { a.SetFloat("speed", 0.5f); }, "Run"},
      {"float at its threshold", [](Animator& a) { a.SetFloat("speed", 0.1f); }, "Idle"},
      {"bool set, from any state", [](Animator& a) { a.SetFloat("speed", 0.5f), a.SetBool("isFlying", true); }, "Fly"},
      {"int equal to its threshold", [](Animator& a) { a.SetInteger("lives", 0); }, "Dead"},
      {"int not equal", [](Animator& a) { a.SetInteger("lives", 1); }, "Idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Animator& animator = Spawn("hero");
    Frames(1);
    c.Set(animator);
    Frames(2);
    EXPECT_TRUE(InState(animator, c.Expected));
  }

  // There and back on the same float; and an any-state transition into the state it is in does
  // not restart that state every frame.
  Animator& runner = Spawn("hero");
  runner.SetFloat("speed", 0.5f);
  Frames(1);
  ASSERT_TRUE(InState(runner, "Run"));
  runner.SetFloat("speed", 0.0f);
  Frames(1);
  EXPECT_TRUE(InState(runner, "Idle"));
  runner.SetBool("isFlying", true);
  Frames(10);
  EXPECT_TRUE(InState(runner, "Fly"));
  EXPECT_FLOAT_EQ(runner.GetCurrentStateInfo(0).NormalizedTime, 10.0f * Frame64);
  runner.SetBool("isFlying", false);
  Frames(1);
  EXPECT_TRUE(InState(runner, "Idle"));
}

TEST_F(AnimTest, LoopingEventsFireOncePerCycleAndUnknownParametersWarnOnce) {
  WriteController("loop", R"({
    "Parameters": [{"Name": "rate", "Type": "Float", "Default": 8}],
    "Layers": [{"States": [{"Name": "Step", "Length": 1, "Loop": true, "SpeedParameter": "rate",
      "Events": [{"Name": "left", "Time": 0}, {"Name": "right", "Time": 0.5}]}]}]})");
  EventProbe* probe = nullptr;
  Animator& animator = Spawn("loop", &probe);
  // 0.25 s at 8 cycles a second: two whole cycles and the start of a third, in one step.
  Frames(1, 0.25f);
  std::vector<std::string> names;
  for (const auto& [frame, name] : probe->Events) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"left", "right", "left", "right", "left"}));

  Engine::Log::ResetCounters();
  for (int i = 0; i < 3; ++i) animator.SetFloat("missing", 1.0f);
  animator.SetBool("rate", true);  // a float is not a bool
  EXPECT_EQ(Engine::Log::WarningCount(), 2);
  EXPECT_FLOAT_EQ(animator.GetFloat("rate"), 8.0f);
}

// A layer that found no transition rests until something it reads changes: every change must
// still be seen at the next step, in a looping state and in the middle of a clip alike.
TEST_F(AnimTest, ALayerAtRestAnswersTheNextChangeAndOnlyAChange) {
  WriteController("hero", HeroController);
  Animator& animator = Spawn("hero");
  Frames(5);
  for (int i = 0; i < 5; ++i) {
    animator.SetFloat("speed", 0.1f);  // at the threshold, again and again: nothing to do
    Frames(1);
  }
  EXPECT_TRUE(InState(animator, "Idle"));
  animator.SetFloat("speed", 0.5f);
  Frames(1);
  EXPECT_TRUE(InState(animator, "Run"));

  animator.SetTrigger("shoot");
  Frames(8);  // an eighth into the shot, its exit time far off
  ASSERT_TRUE(InState(animator, "Shot"));
  animator.SetBool("isFlying", true);
  Frames(1);
  EXPECT_TRUE(InState(animator, "Fly"));
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).NormalizedTime, Frame64);
}

// Plays another state from inside an event, as a screen's animation event may.
class Replayer : public Engine::CloneComponent<Replayer> {
 public:
  void OnAnimationEvent(std::string_view name) override {
    if (name == "left") GetGameObject()->GetComponent<Animator>()->Play("Rest");
  }
};

TEST_F(AnimTest, EventsReachEveryBehaviourOfTheObjectAndAHandlerMayReplay) {
  WriteController("loop", R"({
    "Layers": [{"States": [
      {"Name": "Step", "Length": 1, "Loop": true,
       "Events": [{"Name": "left", "Time": 0.25}, {"Name": "right", "Time": 0.5}]},
      {"Name": "Rest", "Length": 1}]}]})");
  EventProbe* probe = nullptr;
  Animator& animator = Spawn("loop", &probe);
  auto& second = animator.GetGameObject()->AddComponent<EventProbe>();
  Engine::GameObject& child = Engine::CreateChild(animator.GetGameObject()->GetTransform(), "Child");
  auto& childProbe = child.AddComponent<EventProbe>();
  animator.GetGameObject()->AddComponent<Replayer>();

  Frames(1, 0.3f);
  // "right" lay within the same step, but the handler's Play ended the step at "left".
  ASSERT_EQ(probe->Events.size(), 1u);
  EXPECT_EQ(probe->Events[0].second, "left");
  EXPECT_EQ(second.Events.size(), 1u);
  EXPECT_TRUE(childProbe.Events.empty());
  EXPECT_TRUE(InState(animator, "Rest"));
}

TEST_F(AnimTest, BrokenControllersNameTheField) {
  struct Case {
    const char* Fields;
    const char* Path;
  };
  const Case cases[] = {
      {R"({"Layers": [{"States": [{"Name": "A", "Transitions": [{"To": "B", "HasExitTime": true}]}]}]})",
       "/fields/Layers/0/States/0/Transitions/0/To"},
      {R"({"Layers": [{"States": [{"Name": "A", "Transitions": [
          {"To": "A", "Conditions": [{"Parameter": "nope"}]}]}]}]})",
       "/fields/Layers/0/States/0/Transitions/0/Conditions/0/Parameter"},
      {R"({"Parameters": [{"Name": "f", "Type": "Float"}], "Layers": [{"States": [{"Name": "A"}],
          "AnyStateTransitions": [{"To": "A", "Conditions": [{"Parameter": "f", "Mode": "If"}]}]}]})",
       "/fields/Layers/0/AnyStateTransitions/0/Conditions/0/Mode"},
      {R"({"Parameters": [{"Name": "b", "Type": "Bool"}],
          "Layers": [{"States": [{"Name": "A", "SpeedParameter": "b"}]}]})",
       "/fields/Layers/0/States/0/SpeedParameter"},
      {R"({"Layers": [{"States": [{"Name": "A", "Events": [{"Name": "e", "Time": 1.5}]}]}]})",
       "/fields/Layers/0/States/0/Events/0/Time"},
      {R"({"Layers": [{"DefaultState": "Z", "States": [{"Name": "A"}]}]})", "/fields/Layers/0/DefaultState"},
      {R"({"Layers": [{"States": [{"Name": "A", "Transitions": [{"To": "A"}]}]}]})",
       "/fields/Layers/0/States/0/Transitions/0/Conditions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    std::filesystem::remove_all(Root / "anim");
    WriteController("broken", c.Fields);
    try {
      Load();
      ADD_FAILURE() << "loaded";
    } catch (const Engine::Content::ContentError& error) {
      EXPECT_EQ(error.Path(), c.Path);
      EXPECT_NE(error.File().find("broken"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace AnimTests

// The animators' phase of a frame with 300 animated enemies: each frame every animator gets its
// run speed, a tenth of them are told to attack, and all are advanced, firing their attack
// events. Reported as time per frame (the time column; one iteration is one frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Animators.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

using namespace Engine::Anim;

// Receives the events of the animator on the same object. The attack state also fires "step",
// which is delivered but not counted, so the cost of an ignored event is part of the measurement.
class AttackListener : public Engine::CloneComponent<AttackListener> {
 public:
  int Attacks = 0;
  void OnAnimationEvent(std::string_view name) override {
    if (name == "attack") ++Attacks;
  }
};

// The threshold matters to the Less and Greater conditions; those on a bool or a trigger leave it
// at 0.
AnimatorCondition When(const char* parameter, AnimatorConditionMode mode, float threshold = 0.0f) {
  AnimatorCondition c;
  c.Parameter = parameter;
  c.Mode = mode;
  c.Threshold = threshold;
  return c;
}

// With no conditions and exitTime set, the transition waits for the state to play out, which is
// how Attack returns to Run.
AnimatorTransition To(const char* state, std::vector<AnimatorCondition> conditions, bool exitTime = false) {
  AnimatorTransition t;
  t.To = state;
  t.Conditions = std::move(conditions);
  t.HasExitTime = exitTime;
  return t;
}

AnimatorState State(const char* name, float length, bool loop) {
  AnimatorState s;
  s.Name = name;
  s.Length = length;
  s.Loop = loop;
  return s;
}

// An enemy's controller: run and idle on "speed", an attack on "attack" whose pace follows
// "attackSpeed", with its hit event, and a death from anywhere.
std::unique_ptr<AnimatorController> EnemyController() {
  auto controller = std::make_unique<AnimatorController>();
  // The conditions and speed parameters below refer to these entries by name, so a renamed
  // parameter must be changed there too. The third value is the starting one.
  controller->Parameters = {{"speed", AnimatorParameterType::Float, 1.0f},
                            {"attackSpeed", AnimatorParameterType::Float, 1.5f},
                            {"attack", AnimatorParameterType::Trigger},
                            {"climb", AnimatorParameterType::Bool},
                            {"die", AnimatorParameterType::Trigger}};
  AnimatorLayer layer;
  AnimatorState run = State("Run", 0.8f, true);
  run.SpeedParameter = "speed";
  run.Transitions = {To("Idle", {When("speed", AnimatorConditionMode::Less, 0.05f)}),
                     To("Climb", {When("climb", AnimatorConditionMode::If)})};
  AnimatorState idle = State("Idle", 2.0f, true);
  idle.Transitions = {To("Run", {When("speed", AnimatorConditionMode::Greater, 0.05f)})};
  AnimatorState attack = State("Attack", 1.0f, false);
  // At the starting pace of 1.5 the one-second attack takes 1 / 1.5 = 0.67 s, or 40 frames at 60
  // per second, and its hit at 0.4 falls 16 frames in.
  attack.SpeedParameter = "attackSpeed";
  attack.Events = {{"attack", 0.4f}, {"step", 0.8f}};
  attack.Transitions = {To("Run", {}, true)};
  AnimatorState climb = State("Climb", 1.2f, true);
  climb.Transitions = {To("Run", {When("climb", AnimatorConditionMode::IfNot)})};
  // The list copies the states, so their transitions and events must be complete by this point.
  layer.States = {run, idle, attack, climb, State("Die", 1.5f, false)};
  layer.AnyStateTransitions = {To("Attack", {When("attack", AnimatorConditionMode::If)}),
                               To("Die", {When("die", AnimatorConditionMode::If)})};
  controller->Layers = {layer};
  // Called by hand because this controller is built in code, and only after its parameters and
  // layers are filled in.
  controller->OnAfterLoad();
  return controller;
}

void BM_AdvanceAnimators(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  const auto count = static_cast<int>(state.range(0));
  // Stands in for the engine around the scene; its frame loop is not run, so the timing holds the
  // animators' phase alone.
  auto runtime = std::make_unique<Engine::Runtime>();
  const auto controller = EnemyController();
  std::vector<Animator*> animators;
  for (int i = 0; i < count; ++i) {
    Engine::GameObject& enemy = Engine::SceneManager::GetActiveScene().CreateRoot("Enemy");
    auto& animator = enemy.AddComponent<Animator>();
    animator.SetController(controller.get());
    enemy.AddComponent<AttackListener>();
    animators.push_back(&animator);
  }
  // Hashed once outside the loop, so that the timed part sets parameters by number and does not
  // hash strings.
  const int speed = Animator::StringToHash("speed");
  const int attack = Animator::StringToHash("attack");
  constexpr float Frame = 1.0f / 60.0f;
  int frame = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < animators.size(); ++i) {
      // The speed changes every frame and runs from 0.8 to 0.899: frame 7 and animator 5 give
      // 0.812. It stays well above 0.05, so no animator drops to Idle.
      animators[i]->SetFloat(speed, 0.8f + 0.001f * static_cast<float>((frame + static_cast<int>(i)) % 100));
      // Spreads the triggers evenly: in frame 3 they go to animators 7, 17 and so on up to 297, 30
      // of the 300, and each animator has its turn every tenth frame.
      if ((frame + static_cast<int>(i)) % 10 == 0) animators[i]->SetTrigger(attack);
    }
    AdvanceAnimators(Frame, Frame);
    ++frame;
  }
  // An item is one animator advanced by one frame, so items per second can be compared between
  // different counts.
  state.SetItemsProcessed(state.iterations() * count);
  state.SetLabel("one iteration = one frame");
}
BENCHMARK(BM_AdvanceAnimators)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

LF_TYPE_NAME(AttackListener, "Bench.AttackListener");

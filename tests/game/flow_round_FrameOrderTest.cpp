// The frame order of the round loop, through the real game scene: pause requests take effect at
// the end of the game group in the order made; any pause holds the round trackers; a round lost
// and won in one frame counts as lost; a restart enters the next level within its frame; the
// in-place restart runs once per frame, resets the level's hooks collected at its spawn and
// destroys every entity of the last round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/levelspawner/Components.h"
#include "framework/states/Components.h"
#include "framework/states/StateFactory.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/flow/UpdateOnLoad.h"
#include "game/hero/Components.h"
#include "tests/game/flow_round_Support.h"

namespace {

using namespace RoundTests;
using namespace Modules::States;
namespace Flow = Modules::QX::Flow;
using Modules::QX::Hero::PlayerDeadTag;

// A reset hook that counts its resets.
class CountingHook final : public Engine::CloneComponent<CountingHook, Flow::UpdateOnLoad> {
 public:
  void OnLoad() override { ++Loads; }
  int Loads = 0;
};

struct PauseCase {
  std::vector<bool> Requests;  // SetPause values, in the order made
  bool PausedAfter;
};

TEST_F(RoundScenario, PauseRequestsTakeEffectAtTheEndOfTheFrameInTheOrderMade) {
  Start();
  ASSERT_TRUE(RunUntilPlay());
  // The spawn box's first wait counts down while play runs, and only then.
  auto& timers = World().GetPool<WaitTimer>();
  const Engine::Ecs::Entity box = World().Filter<Modules::QX::Enemies::SpawnBox, WaitTimer>().End().At(0);
  const float before = timers.Get(box).RemainingTime;
  Post<Flow::SetPauseSignal>().SetPause = true;
  Step();
  EXPECT_LT(timers.Get(box).RemainingTime, before) << "systems before the pause step still ran unpaused";
  const float paused = timers.Get(box).RemainingTime;
  Step(10);
  EXPECT_EQ(timers.Get(box).RemainingTime, paused);
  Post<Flow::SetPauseSignal>().SetPause = false;
  Step();

  const PauseCase cases[] = {
      {{true, false}, false},
      {{false, true}, true},
      {{true, true, false}, false},  // one resume lifts every pause
  };
  for (const PauseCase& test : cases) {
    for (const bool pause : test.Requests) Post<Flow::SetPauseSignal>().SetPause = pause;
    Step();
    const std::string label = "requests " + ::testing::PrintToString(test.Requests);
    EXPECT_EQ(Engine::Time::TimeScale() == 0.0f, test.PausedAfter) << label;
    EXPECT_EQ(Count<Flow::PlayerPausedTag>() > 0, test.PausedAfter) << label;
    EXPECT_EQ(Count<Flow::EnemiesPausedTag>() > 0, test.PausedAfter) << label;
    Post<Flow::SetPauseSignal>().SetPause = false;
    Step();
  }
}

TEST_F(RoundScenario, APauseHoldsTheLossUntilTheFrameAfterTheResume) {
  Start();
  ASSERT_TRUE(RunUntilPlay());
  Post<Flow::SetPauseSignal>().SetPause = true;
  Step();
  Post<PlayerDeadTag>();
  Step(30);
  EXPECT_FALSE(In<RoundFailedState>()) << "an open choice or settings screen holds the loss";

  Post<Flow::SetPauseSignal>().SetPause = false;
  Step();
  EXPECT_FALSE(In<RoundFailedState>()) << "the resume request itself holds the trackers that frame";
  Step();
  EXPECT_TRUE(In<RoundFailedState>());
}

TEST_F(RoundScenario, ARoundLostAndWonInOneFrameCountsAsLost) {
  Start();
  ASSERT_TRUE(RunUntilPlay());
  Post<Modules::QX::Enemies::SpawnedTag>();  // every wave sent, no enemy left
  Post<PlayerDeadTag>();
  Step();

  EXPECT_TRUE(In<RoundFailedState>());
  EXPECT_FALSE(In<RoundCompletedState>());
  EXPECT_EQ(SdkCalls("analytics_progression_failed").size(), 1U);
  EXPECT_TRUE(SdkCalls("analytics_progression_complete").empty());
  EXPECT_EQ(ProgressionInfo::GetWave(), 1);
}

TEST_F(RoundScenario, ARestartGoesOnToTheNextLevelWithinTheFrame) {
  Start();
  ASSERT_TRUE(RunUntilPlay());
  StateFactory::CreateState<RestartRoundState>(World());  // as a state button would
  Step();

  EXPECT_FALSE(In<RestartRoundState>()) << "the restart state destroys itself";
  EXPECT_FALSE(In<GamePlayState>());
  EXPECT_TRUE(In<NextLevelState>());
  EXPECT_EQ(Count<Flow::NextLevelStartTag>(), 1) << "the next level was entered in the same frame";
  EXPECT_EQ(ProgressionInfo::GetWave(), 1);
}

TEST_F(RoundScenario, TheInPlaceRestartClearsTheRoundAndResetsTheHooksCollectedAtSpawn) {
  Start();
  Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
  auto& early = scene.CreateRoot("EarlyHook").AddComponent<CountingHook>();
  Engine::GameObject& hiddenObject = scene.CreateRoot("HiddenHook");
  auto& hidden = hiddenObject.AddComponent<CountingHook>();
  hiddenObject.SetActive(false);
  ASSERT_TRUE(RunUntilPlay());
  auto& late = scene.CreateRoot("LateHook").AddComponent<CountingHook>();  // after the level stood

  Engine::Ecs::World& world = World();
  const Engine::Ecs::Entity plain = world.NewEntity();
  world.GetPool<Flow::RemoveOnNextLevelTag>().Add(plain);
  const Engine::Ecs::Entity shown = world.NewEntity();
  world.GetPool<Flow::RemoveOnNextLevelTag>().Add(shown);
  Engine::GameObject& view = scene.CreateRoot("RoundObject");
  const Engine::Ref<Engine::GameObject> viewRef(&view);
  world.GetPool<Modules::ViewHub::OrvaneView>().Add(shown) = {viewRef, &view.GetTransform()};
  const Engine::Ecs::Entity kept = world.NewEntity();
  world.GetPool<Modules::LevelSpawner::LevelEntityTag>().Add(kept);

  ASSERT_TRUE(RunUntilWon());
  ASSERT_TRUE(TakePlainMoney());
  // The roulette's answer makes the state within the run, and its entry asks for the restart
  // in the same frame.
  ASSERT_TRUE(RunUntilIn<NextLevelState>(2 * 60));
  EXPECT_EQ(Count<Flow::NextLevelStartTag>(), 1);
  EXPECT_EQ(Count<Flow::RemoveOnNextLevelTag>(), 2);
  Step();  // first in the next frame, the restart
  EXPECT_EQ(Count<Flow::NextLevelStartTag>(), 0);
  EXPECT_EQ(Count<Flow::RemoveOnNextLevelTag>(), 0);
  EXPECT_FALSE(world.IsEntityAlive(plain));
  EXPECT_FALSE(world.IsEntityAlive(shown));
  EXPECT_FALSE(viewRef) << "the view object goes with its entity";
  EXPECT_TRUE(world.IsEntityAlive(kept));
  EXPECT_EQ(early.Loads, 1);
  EXPECT_EQ(hidden.Loads, 1) << "inactive at spawn, still collected";
  EXPECT_EQ(late.Loads, 0) << "made after the spawn, never collected";

  // Two requests in one frame restart once.
  ASSERT_TRUE(RunUntilPlay());
  Post<Flow::NextLevelStartTag>();
  Post<Flow::NextLevelStartTag>();
  Step();
  EXPECT_EQ(Count<Flow::NextLevelStartTag>(), 0);
  EXPECT_EQ(Count<Modules::LevelSpawner::LevelSpawnedSignal>(), 1);
  EXPECT_EQ(early.Loads, 2);
}

// The first object named `name` in the active scene, depth first.
Engine::Transform* FindInScene(const std::string& name) {
  std::vector<Engine::Transform*> open;
  for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
    open.push_back(&root->GetTransform());
  while (!open.empty()) {
    Engine::Transform* at = open.back();
    open.pop_back();
    if (at->GetGameObject().GetName() == name) return at;
    open.insert(open.end(), at->GetChildren().rbegin(), at->GetChildren().rend());
  }
  return nullptr;
}

// Degrees the object is turned away from its rest pose (the level's blades rest unturned).
float TurnedFromRest(const Engine::Transform& object) {
  const glm::quat q = object.GetLocalRotation();
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(q.w))));
}

// The level's windmill turns a whole turn every 6 s without end.
TEST_F(RoundScenario, TheInPlaceRestartEndsTheSceneryTurnInProgress) {
  Start();
  ASSERT_TRUE(RunUntilPlay());
  Engine::Transform* blades = FindInScene("Blades");
  ASSERT_NE(blades, nullptr);
  ASSERT_TRUE(RunUntilWon());
  ASSERT_TRUE(TakePlainMoney());
  ASSERT_TRUE(RunUntilIn<NextLevelState>(2 * 60));
  ASSERT_GT(TurnedFromRest(*blades), 10.0f) << "the blades stand mid-turn";
  Step();  // the restart
  EXPECT_LT(TurnedFromRest(*blades), 1.5f) << "the turn in progress jumped to its end, and the next began";
}

}  // namespace

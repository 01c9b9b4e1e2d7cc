// The swap between the lobby's previews and the play scenery: a level standing for the lobby
// brings the previews in and sends the scenery away, play started from the lobby does the
// reverse, rebuilds the walkable surface, shows only the current world's scenery and puts the
// hero at its start pose; a level started without the lobby moves nothing. Every move shows the
// loading view and hides it half a second of real time later, with the signals that follow.
#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "framework/physics/Components.h"
#include "game/flow/Components.h"
#include "game/flow/LevelVisualChangeProcessor.h"
#include "game/flow/WorldTransitionProcessing.h"
#include "tests/framework/ecs_TestSystems.h"
#include "tests/game/flow_world_Fixture.h"

namespace WorldTests {
namespace {

using namespace Modules::QX::Flow;

class Transition : public WorldFixture {
 protected:
  Transition() {
    // The shown set stands where the Prairies scenery's parent stands.
    scenery = &Object("Scenery", nullptr, {2.0f, 0.0f, 5.0f});
    world.GetPool<LevelVisuals>().Add(Viewed(*scenery)).Visuals = Pieces(*scenery);
    previews = &Object("Previews", nullptr, {-50.0f, 0.0f, 0.0f});
    world.GetPool<LevelsPreview>().Add(Viewed(*previews)).Pieces = Pieces(*previews);

    Engine::GameObject& ground = Object("Surface");
    surface = &ground.AddComponent<Engine::Nav::NavMeshSurface>();
    Engine::GameObject& walkway = Object("Walkway", &ground, {0.0f, 3.5f, 0.0f});
    walkway.AddComponent<Engine::Nav::NavMeshSource>().Size = {24.0f, 1.0f, 2.0f};
    world.GetPool<Level>().Add(world.NewEntity()).Surface = surface;

    hero = Hero({7.0f, 4.0f, 0.0f});
    Engine::GameObject& heroObject = *world.GetPool<Modules::ViewHub::OrvaneView>().Get(hero).EngineObject;
    heroObject.SetActive(false);
    agent = &heroObject.AddComponent<Engine::Nav::NavMeshAgent>();
    agent->SetEnabled(false);
    heroObject.SetActive(true);
    world.GetPool<Modules::Physics::NavMeshAgentRef>().Add(hero).Ref = agent;

    loadingView = &Object("Loading").AddComponent<CountingLoadingView>();
    Build([this](Engine::Ecs::Systems& group) {
      group.Add<LevelVisualChangeProcessor>();
      group.Add<WorldTransitionProcessing>();
      // What the systems after position 144 would see in the run.
      group.Add<FrameworkTests::StepSystem>([this](Engine::Ecs::World& w) {
        hiddenSeen += w.Filter<LoadingViewHiddenSignal>().End().GetEntitiesCount();
      });
    });
  }
  CountingLoadingView& View() { return static_cast<CountingLoadingView&>(*loadingView); }
  glm::vec3 HeroPosition() {
    return world.GetPool<Modules::ViewHub::OrvaneView>().Get(hero).Transform->GetPosition();
  }
  void LevelSpawned() { Post<Modules::LevelSpawner::LevelSpawnedSignal>(); }
  // The level loader removes its signal at the head of its group, one frame on.
  void Next() {
    auto& spawned = world.GetPool<Modules::LevelSpawner::LevelSpawnedSignal>();
    for (const Entity e : world.Filter<Modules::LevelSpawner::LevelSpawnedSignal>().End()) spawned.Del(e);
    Step();
  }

  const glm::vec3 zero{2.0f, 0.0f, 5.0f};
  const glm::vec3 previewOffset{0.0f, 0.6f, 0.0f};
  Engine::GameObject* scenery = nullptr;
  Engine::GameObject* previews = nullptr;
  Engine::Nav::NavMeshSurface* surface = nullptr;
  Engine::Nav::NavMeshAgent* agent = nullptr;
  Entity hero = Engine::Ecs::NullEntity;
  int hiddenSeen = 0;
};

TEST_F(Transition, ALevelForTheLobbyBringsThePreviewsInAndSendsTheSceneryAway) {
  LevelSpawned();
  Step();
  EXPECT_EQ(previews->GetTransform().GetPosition(), zero + previewOffset);
  EXPECT_EQ(scenery->GetTransform().GetPosition(), zero + glm::vec3(300.0f, 0.0f, 0.0f));
  EXPECT_EQ(View().Shows, 1);
  EXPECT_EQ(View().Hides, 0);
  EXPECT_EQ(HeroPosition(), glm::vec3(7.0f, 4.0f, 0.0f)) << "the lobby leaves the hero to its reset";
}

TEST_F(Transition, PlayFromTheLobbySwapsBackRebuildsTheSurfaceAndPlacesTheHero) {
  ProgressionInfo::UpdateWorld(static_cast<int>(WorldType::Moon));
  LevelSpawned();
  Step();
  EnterState(/*gamePlay=*/true);
  Next();

  EXPECT_EQ(scenery->GetTransform().GetPosition(), zero);
  EXPECT_EQ(previews->GetTransform().GetPosition(), zero + previewOffset + glm::vec3(300.0f, 0.0f, 0.0f));
  EXPECT_TRUE(surface->HasData());
  EXPECT_TRUE(agent->IsEnabled());
  const glm::vec3 pose = HeroPosition();
  EXPECT_NEAR(pose.x, config.PlayerStartPosition.x, 1e-4f);
  EXPECT_NEAR(pose.z, config.PlayerStartPosition.z, 1e-4f);
  const glm::vec3 euler = world.GetPool<Modules::ViewHub::OrvaneView>().Get(hero).Transform->GetEulerAngles();
  EXPECT_NEAR(euler.y, 90.0f, 1e-3f);
  for (const auto& [key, piece] : world.GetPool<LevelVisuals>().Get(world.Filter<LevelVisuals>().End().At(0)).Visuals) {
    EXPECT_EQ(piece->IsActiveSelf(), key == WorldType::Moon) << static_cast<int>(key);
  }

  // Play is entered again without the lobby: nothing moves a second time.
  EnterState(/*gamePlay=*/true);
  Step();
  EXPECT_EQ(scenery->GetTransform().GetPosition(), zero);
}

TEST_F(Transition, ALevelStartedWithoutTheLobbyKeepsTheSceneryAndTheHero) {
  LevelSpawned();
  Step();
  EnterState(true);
  Next();
  const glm::vec3 played = HeroPosition();
  world.GetPool<Modules::ViewHub::OrvaneView>().Get(hero).Transform->SetPosition({-5.0f, 4.0f, 0.0f});
  const int shows = View().Shows;

  Post<SkipTTSTag>();
  LevelSpawned();
  Step();
  EnterState(true);
  Next();
  EXPECT_EQ(scenery->GetTransform().GetPosition(), zero);
  EXPECT_EQ(View().Shows, shows);
  EXPECT_NE(HeroPosition(), played);
  EXPECT_NEAR(HeroPosition().x, -5.0f, 1e-4f);
}

TEST_F(Transition, EachMoveHidesTheLoadingViewHalfASecondLaterInRealTime) {
  Post<NewWorldOpenTag>();
  Engine::Time::SetTimeScale(0.0f);
  LevelSpawned();
  Step();
  int frames = 0;
  while (View().Hides == 0 && frames < 60) {
    Next();
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 1) << "0.5 s of real time, while the game stands paused";
  EXPECT_EQ(View().Hides, 2) << "one hide per moved object";
  EXPECT_EQ(hiddenSeen, 2) << "the run after the delayed calls sees both signals";
  EXPECT_EQ(Count<LoadingViewHiddenSignal>(), 0) << "removed at the end of that frame";
  EXPECT_EQ(Count<WorldTransitionFinishedTag>(), 2) << "a new world is opening";
}

TEST_F(Transition, WithoutANewWorldTheMovesLeaveNoFinishedMarker) {
  LevelSpawned();
  Step();
  for (int frame = 0; frame < 36; ++frame) Next();
  EXPECT_EQ(View().Hides, 2);
  EXPECT_EQ(Count<WorldTransitionFinishedTag>(), 0);
}

}  // namespace
}  // namespace WorldTests

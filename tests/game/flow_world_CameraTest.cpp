// The cameras around a level: the follow object made once per scene (unless the level brings
// its own), the lobby camera on the hero when a level stands for the lobby, the play camera on
// the follow object whenever a state is entered before position 9, the showcase cameras marked
// once, and the follow object tracking the hero's x alone.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/VirtualCamera.h"
#include "framework/camera/CameraSwitchSystem.h"
#include "framework/camera/Components.h"
#include "game/flow/CameraFollowTemplate.h"
#include "game/flow/CameraInit.h"
#include "game/flow/Components.h"
#include "game/flow/SmartCameraFollowProcssing.h"
#include "tests/game/flow_world_Fixture.h"

namespace WorldTests {
namespace {

using namespace Modules::QX::Flow;
using Modules::CameraUtils::SwitchCameraSignal;
using Modules::CameraUtils::VirtualCamera;

// The systems under test talk through components in the world, so the tests read their requests as
// data instead of watching a camera move. Signals are deleted by the helpers here, so one left
// from an earlier step is not counted or handled again in the next.
class Cameras : public WorldFixture {
 protected:
  // The camera switch is left out on purpose: the requests stay in the pool until TakeRequests
  // reads them.
  void BuildCameras() {
    Build([](Engine::Ecs::Systems& group) {
      group.Add<CameraInit>();
      group.Add<SmartCameraFollowProcssing>();
    });
  }
  // The requests made in the last run, in the order made (the camera switch would apply them so).
  std::vector<SwitchCameraSignal> TakeRequests() {
    // Copies are collected before any deletion, so emptying the pool cannot disturb the reading. A
    // second call with no step between returns an empty list.
    std::vector<SwitchCameraSignal> requests;
    auto& pool = world.GetPool<SwitchCameraSignal>();
    for (const Entity e : world.Filter<SwitchCameraSignal>().End()) requests.push_back(pool.Get(e));
    for (const Entity e : world.Filter<SwitchCameraSignal>().End()) pool.Del(e);
    return requests;
  }
  // The signal lives for exactly one step. Left in place, it would make the next step see the same
  // level spawn again.
  void LevelSpawned() {
    Post<Modules::LevelSpawner::LevelSpawnedSignal>();
    Step();
    auto& spawned = world.GetPool<Modules::LevelSpawner::LevelSpawnedSignal>();
    for (const Entity e : world.Filter<Modules::LevelSpawner::LevelSpawnedSignal>().End()) spawned.Del(e);
  }
  Engine::Transform* HeroTransform(Entity hero) {
    return world.GetPool<Modules::ViewHub::OrvaneView>().Get(hero).Transform;
  }
  // Null stands for none as well as for several, so a result that is not null also proves that the
  // follow entity is the only one.
  Engine::Transform* FollowTransform() {
    const auto& follows = world.Filter<CameraFollowTag, Modules::ViewHub::OrvaneView>().End();
    return follows.GetEntitiesCount() == 1 ? world.GetPool<Modules::ViewHub::OrvaneView>().Get(follows.At(0)).Transform
                                           : nullptr;
  }
  // Counts by name, and only among the root objects of the active scene, so a follow object that a
  // level brings under another name is not included.
  static int FollowObjectsInScene() {
    int count = 0;
    for (const Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (root->GetName() == CameraInit::FollowObjectName) ++count;
    return count;
  }
};

TEST_F(Cameras, TheFirstLevelPointsTheLobbyCameraAtTheHeroAndPlayAtTheFollowObject) {
  const Entity hero = Hero({3.0f, 4.0f, 0.0f});
  BuildCameras();

  LevelSpawned();
  Engine::Transform* follow = FollowTransform();
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(FollowObjectsInScene(), 1);
  // Taking the requests here also empties the pool, so the single request found after the state
  // entry can only come from that entry.
  std::vector<SwitchCameraSignal> requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].CameraId, CameraInit::LobbyCameraId);
  EXPECT_EQ(requests[0].Follow.Get(), HeroTransform(hero));
  EXPECT_EQ(requests[0].LookAt.Get(), nullptr);

  EnterState(/*gamePlay=*/true);
  Step();
  requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].CameraId, CameraInit::PlayCameraId);
  EXPECT_EQ(requests[0].Follow.Get(), follow);

  LevelSpawned();
  EXPECT_EQ(FollowObjectsInScene(), 1) << "made once per scene";
  EXPECT_EQ(FollowTransform(), follow);
}

// Wave is the level the progress stands at when the level spawns; LobbyCamera is whether that
// spawn should make one request or none.
struct SkipCase {
  bool Skip;
  int Wave;
  bool LobbyCamera;
};

class LobbyCameraCases : public Cameras, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(LobbyCameraCases, ALevelWithoutTheLobbyPastAWorldsFirstLevelKeepsThePlayCamera) {
  const SkipCase c = GetParam();
  // The wave has to be set before the level signal, because the choice of camera falls in the run
  // that sees the signal.
  ProgressionInfo::UpdateWave(c.Wave);
  Hero({0.0f, 4.0f, 0.0f});
  BuildCameras();
  if (c.Skip) Post<SkipTTSTag>();
  LevelSpawned();
  EXPECT_EQ(TakeRequests().size(), c.LobbyCamera ? 1u : 0u);
  EXPECT_NE(FollowTransform(), nullptr) << "the follow object comes either way";

  // The next state's entry still points the play camera at the follow object.
  EnterState(/*gamePlay=*/true);
  Step();
  const std::vector<SwitchCameraSignal> requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].CameraId, CameraInit::PlayCameraId);
}

// Only both conditions together drop the lobby request: skipping at wave 3 gives none, skipping at
// wave 1 still gives one, and wave 3 without the skip gives one.
INSTANTIATE_TEST_SUITE_P(Levels, LobbyCameraCases,
                         ::testing::Values(SkipCase{true, 3, false}, SkipCase{true, 1, true}, SkipCase{false, 3, true}));

TEST_F(Cameras, ALevelWithItsOwnFollowObjectGetsNoOther) {
  Engine::GameObject& own = Object("OwnFollow", nullptr, {0.0f, 7.0f, -3.0f});
  auto& element = own.AddComponent<CameraFollowTemplate>();
  // The entity must carry the follow tag before the level signal is handled, or the lookup would
  // find nothing and an object would be made.
  element.Spawn(world.NewEntity(), world);
  BuildCameras();
  LevelSpawned();
  EXPECT_EQ(FollowObjectsInScene(), 0);
  EXPECT_EQ(FollowTransform(), &own.GetTransform());
}

TEST_F(Cameras, TheShowcaseCamerasAreMarkedOnceFromTheConfiguredIds) {
  bonuses.ShowingCameraIds = {2, 3};
  // Ids 0 and 1 are not configured, so they show that the marking selects by id.
  for (const int id : {0, 1, 2, 3}) world.GetPool<VirtualCamera>().Add(world.NewEntity()).id = id;
  BuildCameras();
  Step();
  std::vector<int> marked;
  auto& cameras = world.GetPool<VirtualCamera>();
  for (const Entity e : world.Filter<VirtualCamera, ShowingCameraTag>().End()) marked.push_back(cameras.Get(e).id);
  EXPECT_EQ(marked, (std::vector<int>{2, 3}));

  // The late camera has a configured id, so it would raise the count to 3 if the ids were matched
  // again.
  world.GetPool<VirtualCamera>().Add(world.NewEntity()).id = 2;
  Step();
  EXPECT_EQ(Count<ShowingCameraTag>(), 2) << "once some camera is marked, later ones are not looked at";
}

TEST_F(Cameras, TheFollowObjectTracksOnlyTheHerosX) {
  Hero({3.0f, 4.0f, 0.0f});
  // Two heroes stand at different x, and only this one moves; the other stays at 3, a value the
  // loop never expects.
  const Entity last = Hero({-2.0f, 4.0f, 1.0f});
  BuildCameras();
  LevelSpawned();
  Engine::Transform* follow = FollowTransform();
  ASSERT_NE(follow, nullptr);
  // Height 6 and depth -8 differ from the 12 and 30 the hero is moved to, so a copied y or z would
  // show.
  follow->SetPosition({0.0f, 6.0f, -8.0f});

  for (const float x : {-5.0f, 0.5f, 9.0f}) {
    HeroTransform(last)->SetPosition({x, 12.0f, 30.0f});
    Step();
    // The comparison is exact after a single step, so x is taken over without smoothing, as in the
    // jump from 0.5 to 9.
    EXPECT_EQ(follow->GetPosition(), glm::vec3(x, 6.0f, -8.0f)) << "the last hero wins; height and depth stay";
  }
  EnterState(/*gamePlay=*/false);
  Step();
  EXPECT_EQ(follow->GetPosition().y, 6.0f) << "in every state";
}

// Here the switch runs in the same group and handles the requests within the step, so the test
// checks the cameras themselves.
TEST_F(Cameras, TheRequestsSwitchTheBoundCamerasInTheOrderMade) {
  Engine::GameObject& playObject = Object("Play");
  auto& play = playObject.AddComponent<Engine::Render::VirtualCamera>();
  Engine::GameObject& lobbyObject = Object("Lobby");
  auto& lobby = lobbyObject.AddComponent<Engine::Render::VirtualCamera>();
  world.GetPool<VirtualCamera>().Add(world.NewEntity()) = VirtualCamera{CameraInit::PlayCameraId, &play};
  world.GetPool<VirtualCamera>().Add(world.NewEntity()) = VirtualCamera{CameraInit::LobbyCameraId, &lobby};
  const Entity hero = Hero({1.0f, 4.0f, 0.0f});
  Build([](Engine::Ecs::Systems& group) {
    group.Add<CameraInit>();
    group.Add<SmartCameraFollowProcssing>();
    group.Add<Modules::CameraUtils::CameraSwitchSystem>();  // the camera module runs after the game here
  });

  // A level that stands in the frame a state is entered: the lobby request comes first.
  Post<Modules::LevelSpawner::LevelSpawnedSignal>();
  // Signal and state entry must share one step. The LevelSpawned helper would step in between and
  // split the two requests over separate runs, leaving their order untested.
  EnterState(/*gamePlay=*/true);
  Step();
  EXPECT_TRUE(play.IsEnabled()) << "the play request was made after the lobby's";
  EXPECT_FALSE(lobby.IsEnabled());
  EXPECT_EQ(play.GetFollow(), FollowTransform());
  EXPECT_EQ(lobby.GetFollow(), HeroTransform(hero)) << "pointed at the hero first, then switched off";
}

}  // namespace
}  // namespace WorldTests

// The small scene scripts: positions per wall level with the level clamped, the endless turn that
// a level restart brings to the end of its turn and starts again, trigger exits before and after the
// listener is spawned, the event-system switch, following along x and without roll, and the wall
// variant's visibility and climb end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/VirtualCamera.h"
#include "framework/viewhub/EntityRef.h"
#include "game/flow/EnterExitTriggerListener.h"
#include "game/flow/EventSystemEnabler.h"
#include "game/flow/ExitTriggered.h"
#include "game/flow/FollowObjectXAxis.h"
#include "game/flow/LocalPositionDependOnWall.h"
#include "game/flow/RotationAnimation.h"
#include "game/flow/Wall.h"
#include "game/flow/WorldSpaceCanvasHelper.h"
#include "tests/game/flow_world_Fixture.h"

namespace WorldTests {
namespace {

using namespace Modules::QX::Flow;

// Keeps an entity that has nothing else alive.
struct Alive {};

// No systems are added here, but Build must still run because Step calls Run on the systems
// object. Everything these tests see change comes from the engine frame that Step runs first.
class SceneScripts : public WorldFixture {
 protected:
  SceneScripts() {
    Build([](Engine::Ecs::Systems&) {});
  }
  // Adds T to a new object before it awakens, so a test can set it up first.
  template <class T>
  T& Script(const std::string& name, glm::vec3 position = {}) {
    Engine::GameObject& object = Object(name, nullptr, position);
    // The object has to be off before AddComponent, or the script would awaken before the test had
    // set its fields. A test that never calls Wake works on a script that has not awakened.
    object.SetActive(false);
    return object.AddComponent<T>();
  }
  // Call this after the setters: switching the object on is what lets the script awaken with them.
  static void Wake(Engine::Component& script) { script.GetGameObject()->SetActive(true); }
  // World yaw in degrees. The turns tested end at 225 at most, so no reading has to allow for a
  // wrap at 360.
  static float Yaw(const Engine::Component& script) { return script.GetGameObject()->GetTransform().GetEulerAngles().y; }
};

TEST_F(SceneScripts, APositionPerWallLevelWithTheLevelClamped) {
  auto& item = Script<LocalPositionDependOnWall>("Flag");
  const std::vector<glm::vec3> positions = {{0, 4, 0}, {0, 4.5f, 0}, {0, 5, 0}};
  item.SetLocalPositions(positions);
  struct Case {
    int Level;
    std::size_t Entry;
  };
  // Wall levels count from 1 and the list from 0, so level 2 takes entry 1 and level 3 takes entry
  // 2. Levels 0 and -1 are held at the first entry, level 9 at the last.
  for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{9, 2}}) {
    item.UpdatePosition(c.Level);
    EXPECT_EQ(item.GetGameObject()->GetTransform().GetLocalPosition(), positions[c.Entry]) << "level " << c.Level;
  }
  item.SetLocalPositions({});
  // The loop ended on level 9, which left the flag on entry 2. Level 2 would have moved it to
  // height 4.5 under the old list, so staying at 5 shows that the empty list is the one in use.
  item.UpdatePosition(2);
  EXPECT_EQ(item.GetGameObject()->GetTransform().GetLocalPosition(), positions[2]) << "an empty list moves nothing";
}

TEST_F(SceneScripts, ARotationWithoutAutoRunNeverTurns) {
  auto& spinner = Script<RotationAnimation>("Blades");
  spinner.SetRotation({0.0f, 90.0f, 0.0f}, 1.0f);
  Wake(spinner);
  StepSeconds(1.5f);
  // A restart must not start a rotation that was never set to run, so OnLoad is tried as well as
  // plain waiting for longer than one turn.
  spinner.OnLoad();
  StepSeconds(0.5f);
  EXPECT_FALSE(spinner.IsRunning());
  EXPECT_NEAR(Yaw(spinner), 0.0f, 1e-3f);
}

TEST_F(SceneScripts, ARotationTurnsOnEndlesslyAndARestartEndsTheTurnThenGoesOnFromThere) {
  auto& spinner = Script<RotationAnimation>("Blades");
  spinner.SetAutoRun(true);
  spinner.SetRotation({0.0f, 90.0f, 0.0f}, 1.0f);
  Wake(spinner);
  // One turn is 90 degrees in one second, so 30 frames make about half a turn, 45 degrees. The
  // tolerance of 2 degrees leaves room for one frame's movement, about 1.5 degrees.
  Step(30);
  EXPECT_NEAR(Yaw(spinner), 45.0f, 2.0f);
  Step(60);
  EXPECT_NEAR(Yaw(spinner), 135.0f, 2.0f) << "the second turn goes on from the first";

  // The spinner is halfway through its second turn, from 90 to 180 degrees. The reset completes
  // that turn at once, without a frame in between, and does not go back to 0.
  spinner.OnLoad();
  EXPECT_NEAR(Yaw(spinner), 180.0f, 1e-3f) << "the turn in progress jumps to its end";
  // Half a turn from 180 gives 225. If the old turn kept running beside the new one, the blades
  // would be further round by now.
  Step(30);
  EXPECT_NEAR(Yaw(spinner), 225.0f, 2.0f) << "one turn runs on from there, at the same pace";
  EXPECT_TRUE(spinner.IsRunning());
}

TEST_F(SceneScripts, ATriggerExitReachesTheListenersEntityOnlyOnceItIsSpawned) {
  auto& listener = Script<EnterExitTriggerListener>("Zone");
  Wake(listener);
  Engine::GameObject& enemy = Object("Enemy");
  const Entity enemyEntity = world.NewEntity();
  world.GetPool<Alive>().Add(enemyEntity);
  // The entity reference sits on the enemy while the collider sits on its child, so the listener
  // has to search up the parents to name the enemy.
  enemy.AddComponent<Modules::ViewHub::EntityRef>().Entity = enemyEntity;
  Engine::GameObject& leg = Object("Leg", &enemy);
  auto& legCollider = leg.AddComponent<Engine::BoxCollider>();
  auto& stray = Object("Stray").AddComponent<Engine::BoxCollider>();

  listener.OnTriggerExit(legCollider);
  EXPECT_EQ(Count<ExitTriggered>(), 0) << "no entity yet";

  const Entity zone = world.NewEntity();
  // From here the listener has an entity to write to. The exit before this call was dropped, not
  // kept for later: the count below is 1 and comes from the new exit.
  listener.EntityInit(zone, world, true);
  listener.OnTriggerExit(legCollider);
  ASSERT_EQ(Count<ExitTriggered>(), 1);
  EXPECT_EQ(world.GetPool<ExitTriggered>().Get(zone).Collider.Get(), &legCollider);
  EXPECT_EQ(world.GetPool<ExitTriggered>().Get(zone).Other, enemyEntity) << "found on the collider's parent";

  // The stray collider has no entity reference on it or above it, so Other becomes the null
  // entity. The zone holds a single ExitTriggered, and the second exit overwrites both of its
  // fields.
  listener.OnTriggerExit(stray);
  EXPECT_EQ(Count<ExitTriggered>(), 1) << "two exits in one frame leave the last one";
  EXPECT_EQ(world.GetPool<ExitTriggered>().Get(zone).Other, Engine::Ecs::NullEntity);
}

// Stands in for a scene's pointer-event system.
class PointerEvents final : public Engine::CloneComponent<PointerEvents> {};

TEST_F(SceneScripts, TheScenesEventSystemIsSwitchedOnOnlyWhenNoOtherRuns) {
  struct Case {
    bool OtherPresent;
    bool OtherActive;
    bool OtherEnabled;
    bool Expected;
  };
  // Only the second case blocks the scene's own event system: the other one must be present, on an
  // active object and enabled. Failing any one of these leaves the own system to be switched on.
  for (const Case c : {Case{false, false, false, true}, Case{true, true, true, false}, Case{true, false, true, true},
                       Case{true, true, false, true}}) {
    Engine::GameObject* other = nullptr;
    if (c.OtherPresent) {
      other = &Object("OtherScene");
      other->AddComponent<PointerEvents>().SetEnabled(c.OtherEnabled);
      other->SetActive(c.OtherActive);
    }
    Engine::GameObject& own = Object("OwnEventSystem");
    auto& ownEvents = own.AddComponent<PointerEvents>();
    // It starts disabled, so finding it enabled later can only be the enabler's doing.
    ownEvents.SetEnabled(false);
    auto& enabler = Script<EventSystemEnabler>("Enabler");
    enabler.SetEventSystem(&ownEvents);
    Wake(enabler);
    Step();
    EXPECT_EQ(ownEvents.IsEnabled(), c.Expected) << c.OtherPresent << c.OtherActive << c.OtherEnabled;
    EXPECT_EQ(enabler.WillEnable(), c.Expected);
    // Destroyed at once because the own system ends enabled in three of the cases. Left in the
    // scene, it would count as the other running system for a later case.
    Engine::DestroyImmediate(&own);
    Engine::DestroyImmediate(enabler.GetGameObject());
    if (other != nullptr) Engine::DestroyImmediate(other);
  }
}

TEST_F(SceneScripts, FollowingAlongXKeepsItsOwnHeightAndDepth) {
  Engine::GameObject& hero = Object("Hero", nullptr, {5.0f, 9.0f, 9.0f});
  auto& follower = Script<FollowObjectXAxis>("Backdrop", {1.0f, 2.0f, 3.0f});
  follower.SetToFollow(&hero.GetTransform());
  Wake(follower);
  Step();
  // The follower's starting x is added to the hero's x: 1 + 5 = 6, and after the move 1 - 4 = -3.
  // It is not the starting distance between the two that is kept.
  EXPECT_EQ(follower.GetGameObject()->GetTransform().GetPosition(), glm::vec3(6.0f, 2.0f, 3.0f));
  hero.GetTransform().SetPosition({-4.0f, 0.0f, -20.0f});
  Step();
  EXPECT_EQ(follower.GetGameObject()->GetTransform().GetPosition(), glm::vec3(-3.0f, 2.0f, 3.0f));
}

TEST_F(SceneScripts, AWorldBarFollowsWithoutRollAndFacesTheLiveCamera) {
  Engine::GameObject& cameraObject = Object("Camera", nullptr, {0.0f, 10.0f, -10.0f});
  cameraObject.GetTransform().SetEulerAngles({30.0f, 20.0f, 0.0f});
  cameraObject.AddComponent<Engine::Render::VirtualCamera>();
  Engine::GameObject& target = Object("Enemy", nullptr, {2.0f, 0.0f, 8.0f});
  auto& helper = Script<WorldSpaceCanvasHelper>("HPBarRoot", {0.0f, 2.0f, 0.0f});
  Engine::GameObject& bar = Object("Bar", helper.GetGameObject());
  helper.SetBar(&bar);
  helper.SetFaceCamera(true);
  helper.SetFollowWithoutRoll(&target.GetTransform());
  Wake(helper);
  Step();

  target.GetTransform().SetPosition({-3.0f, 1.0f, 8.0f});
  // The roll would swing a child placed 2 above the target out to the side. The helper only adds
  // positions, (0, 2, 0) + (-3, 1, 8) = (-3, 3, 8), so the bar stays upright over the enemy.
  target.GetTransform().SetEulerAngles({0.0f, 0.0f, 45.0f});
  Step();
  EXPECT_EQ(helper.GetGameObject()->GetTransform().GetPosition(), glm::vec3(-3.0f, 3.0f, 8.0f))
      << "its start plus the target's position, whatever the target's rotation";
  // The bar takes the camera's direction and does not aim at the camera's position, so bars
  // anywhere on screen lie parallel to each other.
  const glm::vec3 forward = bar.GetTransform().Forward();
  const glm::vec3 cameraForward = cameraObject.GetTransform().Forward();
  EXPECT_NEAR(glm::dot(forward, cameraForward), 1.0f, 1e-4f) << "parallel to the screen";
}

TEST_F(SceneScripts, AWallShowsAndHidesWithItsVisualsAndGivesItsClimbEnd) {
  Engine::GameObject& level = Object("Level", nullptr, {0.0f, 0.0f, 10.0f});
  Engine::GameObject& wallObject = Object("Wall2", &level);
  Engine::GameObject& end = Object("ClimbEnd", &wallObject, {1.0f, 4.5f, 0.0f});
  // The towers are a sibling of the wall, so hiding the wall's object would not hide them. They
  // follow only because they are listed as additional visuals.
  Engine::GameObject& towers = Object("Towers2", &level);
  auto& wall = wallObject.AddComponent<Wall>();
  EXPECT_EQ(wall.GetClimbEndPosition(), glm::vec3(0.0f, 0.0f, 10.0f)) << "without an end point, the wall's own place";
  wall.SetEndPosition(&end.GetTransform());
  wall.SetAdditionalVisuals({&towers});

  // The end point is given in world space: the local (1, 4.5, 0) plus the level's z of 10.
  EXPECT_EQ(wall.GetClimbEndPosition(), glm::vec3(1.0f, 4.5f, 10.0f));
  wall.SetActive(false);
  EXPECT_FALSE(wallObject.IsActiveSelf());
  EXPECT_FALSE(towers.IsActiveSelf());
  wall.SetActive(true);
  EXPECT_TRUE(wallObject.IsActiveSelf());
  EXPECT_TRUE(towers.IsActiveSelf());
}

}  // namespace
}  // namespace WorldTests

// Trigger enter and exit across fixed steps, the order of delivery, which pairs may touch at
// all, contacts ended by disabling, deactivating and destroying, standing pairs, and collision
// starts with the velocities of the bodies involved.
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsTestSupport.h"

namespace {

using Engine::GameObject;
using PhysicsTest::ContactProbe;
using PhysicsTest::Motion;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Delivery follows object ids, which the registry hands out from reused slots: the order in
// which a test made its objects says nothing. These give the documented order from the ids.
bool Precedes(const Engine::Object& a, const Engine::Object& b) {
  const Engine::ObjectId x = a.GetId();
  const Engine::ObjectId y = b.GetId();
  return x.Index != y.Index ? x.Index < y.Index : x.Gen < y.Gen;
}

// The two lines of one trigger event between the colliders on `a` and `b`: lower id first.
std::vector<std::string> EventLines(const char* what, GameObject& a, GameObject& b) {
  const bool aFirst = Precedes(*a.GetComponent<Engine::Collider>(), *b.GetComponent<Engine::Collider>());
  GameObject& first = aFirst ? a : b;
  GameObject& second = aFirst ? b : a;
  return {first.GetName() + "." + what + "(" + second.GetName() + ")",
          second.GetName() + "." + what + "(" + first.GetName() + ")"};
}

class Contacts : public PhysicsTest::PhysicsFixture {
 protected:
  // A static trigger box of edge 2 at the origin.
  GameObject& Zone() {
    GameObject& zone = Make("zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    AddProbe(zone);
    return zone;
  }
};

TEST_F(Contacts, TriggerEntersAndExitsOnTheStepsWhereOverlapStartsAndEnds) {
  Zone();
  GameObject& ball = Ball("ball", {-3.0f, 0, 0}, Motion::Kinematic);
  std::vector<int> enterSteps;
  std::vector<int> exitSteps;
  for (int step = 1; step <= 14; ++step) {
    ball.GetTransform().Translate({0.4f, 0, 0});  // overlaps from x = -1.4 to x = 1.4
    j.clear();
    Steps(1);
    for (const std::string& line : j) {
      if (line == "zone.Enter(ball)") enterSteps.push_back(step);
      if (line == "zone.Exit(ball)") exitSteps.push_back(step);
    }
    if (step == 4) {
      EXPECT_THAT(j, UnorderedElementsAre("zone.Enter(ball)", "ball.Enter(zone)")) << "both objects";
    }
    if (step == 12) {
      EXPECT_THAT(j, UnorderedElementsAre("zone.Exit(ball)", "ball.Exit(zone)"));
    }
  }
  EXPECT_THAT(enterSteps, ElementsAre(4));
  EXPECT_THAT(exitSteps, ElementsAre(12));
}

TEST_F(Contacts, WithinAStepExitsComeFirstThenEntersByColliderIds) {
  Zone();
  GameObject& first = Ball("first", {0, 0, 0}, Motion::Kinematic);
  GameObject& second = Ball("second", {0, 5, 0}, Motion::Kinematic);
  GameObject& third = Ball("third", {0, -5, 0}, Motion::Kinematic);
  Steps(1);
  j.clear();
  third.GetTransform().SetPosition({0.2f, 0, 0});
  second.GetTransform().SetPosition({-0.2f, 0, 0});
  first.GetTransform().SetPosition({0, 5, 0});
  Steps(1);
  GameObject& zone = *Engine::SceneManager::GetActiveScene().GetRootGameObjects().front();
  const bool secondFirst = Precedes(*second.GetComponent<Engine::Collider>(), *third.GetComponent<Engine::Collider>());
  std::vector<std::string> expected = EventLines("Exit", zone, first);
  for (GameObject* entering : secondFirst ? std::vector{&second, &third} : std::vector{&third, &second}) {
    for (const std::string& line : EventLines("Enter", zone, *entering)) expected.push_back(line);
  }
  EXPECT_EQ(j, expected);
}

// A standing pair keeps its last overlap test until one side changes, and a step where nothing
// moves at all skips the tests: whichever side changes, and however, the contact must follow.
// A bar-shaped trigger on a kinematic body and a static ball by its end start apart with their
// bounding boxes already overlapping, so the pair stays in the broadphase throughout. The ball
// hangs under a holder: a parent's change moves it as much as its own.
struct StandingChange {
  const char* Name;
  void (*Change)(GameObject& bar, GameObject& ball, bool apply);
};

class StandingPairs : public PhysicsTest::PhysicsFixture, public ::testing::WithParamInterface<StandingChange> {};

TEST_P(StandingPairs, FollowAChangeOfEitherSideAfterQuietSteps) {
  GameObject& bar = Make("bar", {0, 0, 0});
  AddBody(bar, Motion::Kinematic, false);
  AddBox(bar, {2.0f, 0.2f, 0.2f}, true);
  AddProbe(bar);
  GameObject& holder = Make("holder", {0, 0, 0});
  GameObject& ball = Make("ball", {1.12f, 0.28f, 0}, &holder.GetTransform());
  AddSphere(ball, 0.2f);
  AddProbe(ball);

  Steps(5);
  EXPECT_THAT(j, IsEmpty()) << "0.016 apart";
  GetParam().Change(bar, ball, true);
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("bar.Enter(ball)", "ball.Enter(bar)"));
  j.clear();
  Steps(5);
  EXPECT_THAT(j, IsEmpty()) << "a standing contact enters once";
  GetParam().Change(bar, ball, false);
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("bar.Exit(ball)", "ball.Exit(bar)"));
  j.clear();
  Steps(5);
  EXPECT_THAT(j, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Physics, StandingPairs,
    ::testing::Values(
        StandingChange{"TheBallMoves",
                       [](GameObject&, GameObject& ball, bool apply) {
                         ball.GetTransform().SetPosition(apply ? glm::vec3(1.08f, 0.2f, 0) : glm::vec3(1.12f, 0.28f, 0));
                       }},
        StandingChange{"TheTriggerMoves",
                       [](GameObject& bar, GameObject&, bool apply) {
                         bar.GetTransform().SetPosition(apply ? glm::vec3(0.05f, 0.1f, 0) : glm::vec3(0));
                       }},
        StandingChange{"TheTriggerTurns",  // its end swings up towards the ball
                       [](GameObject& bar, GameObject&, bool apply) {
                         bar.GetTransform().SetRotation(glm::angleAxis(glm::radians(apply ? 12.0f : 0.0f), glm::vec3(0, 0, 1)));
                       }},
        StandingChange{"TheBallGrows",
                       [](GameObject&, GameObject& ball, bool apply) {
                         ball.GetComponent<Engine::SphereCollider>()->SetRadius(apply ? 0.3f : 0.2f);
                       }},
        StandingChange{"TheBallIsScaledUp",
                       [](GameObject&, GameObject& ball, bool apply) {
                         ball.GetTransform().SetLocalScale(glm::vec3(apply ? 1.5f : 1.0f));
                       }},
        StandingChange{"TheBallsHolderMoves",
                       [](GameObject&, GameObject& ball, bool apply) {
                         ball.GetTransform().GetParent()->SetPosition(apply ? glm::vec3(-0.04f, -0.08f, 0) : glm::vec3(0));
                       }},
        StandingChange{"TheBallIsReparentedNearer",  // keeping its local pose
                       [](GameObject&, GameObject& ball, bool apply) {
                         Engine::Transform& parent = *ball.GetTransform().GetParent();
                         if (apply) {
                           Engine::Transform& nearer = Engine::CreateChild(parent, "nearer").GetTransform();
                           nearer.SetLocalPosition({-0.04f, -0.08f, 0});
                           ball.GetTransform().SetParent(&nearer, false);
                         } else {
                           ball.GetTransform().SetParent(parent.GetParent(), false);
                         }
                       }}),
    [](const ::testing::TestParamInfo<StandingChange>& param) { return std::string(param.param.Name); });

// The trigger flag is a setting of the collider, not of its transform: it counts after steps
// where nothing moved.
TEST_F(Contacts, ATriggerMadeSolidAfterQuietStepsEndsItsContacts) {
  GameObject& zone = Ball("zone", {0, 0, 0}, Motion::Static, true);
  Ball("ball", {0.2f, 0, 0}, Motion::Kinematic);
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Enter(ball)", "ball.Enter(zone)"));
  j.clear();
  Steps(5);
  zone.GetComponent<Engine::SphereCollider>()->SetTrigger(false);
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Exit(ball)", "ball.Exit(zone)")) << "a kinematic and a static solid never touch";
}

struct PairCase {
  const char* Name;
  Motion MotionA;
  bool TriggerA;
  Motion MotionB;
  bool TriggerB;
  int TriggerEnters;  // seen by A
  int Collisions;     // seen by A
};

class PairRules : public PhysicsTest::PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRules, DecideWhetherTwoOverlappingCollidersTouch) {
  const PairCase& c = GetParam();
  GameObject& a = Ball("a", {0, 0, 0}, c.MotionA, c.TriggerA);
  Ball("b", {0, 0.6f, 0}, c.MotionB, c.TriggerB);
  Steps(1);
  const ContactProbe& probe = *a.GetComponent<ContactProbe>();
  EXPECT_EQ(probe.Enters, c.TriggerEnters);
  EXPECT_EQ(static_cast<int>(probe.Collisions.size()), c.Collisions);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PairRules,
    ::testing::Values(PairCase{"StaticTriggerStaticSolid", Motion::Static, true, Motion::Static, false, 0, 0},
                      PairCase{"StaticTriggerStaticTrigger", Motion::Static, true, Motion::Static, true, 0, 0},
                      PairCase{"StaticTriggerKinematicSolid", Motion::Static, true, Motion::Kinematic, false, 1, 0},
                      PairCase{"StaticTriggerSimulatedSolid", Motion::Static, true, Motion::Simulated, false, 1, 0},
                      PairCase{"KinematicTriggerStaticSolid", Motion::Kinematic, true, Motion::Static, false, 1, 0},
                      PairCase{"KinematicTriggerKinematicTrigger", Motion::Kinematic, true, Motion::Kinematic, true, 1, 0},
                      PairCase{"StaticSolidKinematicSolid", Motion::Static, false, Motion::Kinematic, false, 0, 0},
                      PairCase{"KinematicSolidKinematicSolid", Motion::Kinematic, false, Motion::Kinematic, false, 0, 0},
                      PairCase{"StaticSolidSimulatedSolid", Motion::Static, false, Motion::Simulated, false, 0, 1},
                      PairCase{"KinematicSolidSimulatedSolid", Motion::Kinematic, false, Motion::Simulated, false, 0, 1}),
    [](const ::testing::TestParamInfo<PairCase>& param) { return std::string(param.param.Name); });

TEST_F(Contacts, CollidersOfOneBodyNeverTouchEachOther) {
  GameObject& root = Ball("root", {0, 0, 0}, Motion::Kinematic);
  GameObject& hand = Make("hand", {0, 0.3f, 0}, &root.GetTransform());
  AddSphere(hand, 0.5f, true);
  AddProbe(hand);
  Steps(2);
  EXPECT_THAT(j, IsEmpty());
}

TEST_F(Contacts, CapsulesTouchTriggersByTheirTrueShape) {
  Zone();  // box, x in -1..1
  GameObject& post = Make("post", {0, 0, 4});  // a trigger capsule standing up at z = 4
  Attach<Engine::CapsuleCollider>(post, [](Engine::CapsuleCollider& c) { c.SetRadius(0.5f); }, true);
  AddProbe(post);
  GameObject& log = Make("log", {-3.2f, 0, 0});  // lying along x, end to end 4
  AddBody(log, Motion::Kinematic);
  Attach<Engine::CapsuleCollider>(log, [](Engine::CapsuleCollider& c) {
    c.SetDirection(0);
    c.SetHeight(4.0f);
    c.SetRadius(0.5f);
  });
  AddProbe(log);
  Steps(1);
  EXPECT_THAT(j, IsEmpty()) << "its tip stops 0.2 short of the box";

  log.GetTransform().SetPosition({-2.9f, 0, 0});
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Enter(log)", "log.Enter(zone)"));
  j.clear();

  log.GetTransform().SetEulerAngles({0, 90, 0});  // now along z: 2.9 from the box
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Exit(log)", "log.Exit(zone)"));
  j.clear();

  // Across the top with both ends clear of the box: only its middle reaches down into it.
  log.GetTransform().SetEulerAngles({0, 0, 0});
  log.GetTransform().SetPosition({0, 1.3f, 0});
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Enter(log)", "log.Enter(zone)"));
  j.clear();

  log.GetTransform().SetEulerAngles({0, 90, 0});
  log.GetTransform().SetPosition({-0.2f, 0, 1.6f});  // one end in the box, the other cap at the post
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("post.Enter(log)", "log.Enter(post)"));
}

TEST_F(Contacts, ChildColliderContactsAlsoReachTheBodyObject) {
  Zone();
  GameObject& enemy = Make("enemy", {5, 0, 0});
  AddBody(enemy, Motion::Kinematic);
  AddProbe(enemy);
  GameObject& limb = Make("limb", {5, 0, 0}, &enemy.GetTransform());
  AddSphere(limb, 0.5f);
  AddProbe(limb);
  enemy.GetTransform().SetPosition({0, 0, 0});
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Enter(limb)", "limb.Enter(zone)", "enemy.Enter(zone)"));
  EXPECT_LT(std::find(j.begin(), j.end(), "limb.Enter(zone)"), std::find(j.begin(), j.end(), "enemy.Enter(zone)"));
}

TEST_F(Contacts, DisablingEndsContactsWithExitsInTheNextContactPhase) {
  GameObject& zone = Zone();
  GameObject& ball = Ball("ball", {0, 0, 0}, Motion::Kinematic);
  Steps(1);
  j.clear();

  ball.GetComponent<Engine::SphereCollider>()->SetEnabled(false);
  EXPECT_THAT(j, IsEmpty()) << "not inside the disabling call";
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Exit(ball)", "ball.Exit(zone)"));
  j.clear();
  Steps(2);
  EXPECT_THAT(j, IsEmpty());

  ball.GetComponent<Engine::SphereCollider>()->SetEnabled(true);
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Enter(ball)", "ball.Enter(zone)"));
  j.clear();

  // The switched-off object still hears the exits of its own colliders, and the other side too.
  ball.SetActive(false);
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Exit(ball)", "ball.Exit(zone)"));
  j.clear();
  zone.SetActive(false);
  ball.SetActive(true);
  Steps(1);
  EXPECT_THAT(j, IsEmpty());
}

TEST_F(Contacts, ASwitchedOffTriggerHearsAnExitOfEverythingInsideItButNothingElse) {
  GameObject& zone = Zone();
  Ball("first", {-0.3f, 0, 0}, Motion::Kinematic);
  GameObject& second = Ball("second", {0.3f, 0, 0}, Motion::Kinematic);
  Steps(1);
  j.clear();

  zone.SetActive(false);
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Exit(first)", "first.Exit(zone)", "zone.Exit(second)",
                                      "second.Exit(zone)"));
  j.clear();
  second.SetActive(false);  // no contact left to end
  second.SetActive(true);
  Steps(2);
  EXPECT_THAT(j, IsEmpty()) << "an inactive trigger enters nothing";
}

TEST_F(Contacts, DestroyingEndsContactsWhileTheDestroyedColliderCanStillBeRead) {
  Zone();
  GameObject& whole = Ball("whole", {0, 0, 0}, Motion::Kinematic);
  GameObject& part = Ball("part", {0.3f, 0, 0}, Motion::Kinematic);
  Steps(1);
  j.clear();

  Engine::Destroy(&whole);
  Engine::Destroy(part.GetComponent<Engine::SphereCollider>());
  runtime->Frame(0.0f);  // no fixed step: only the end-of-frame destruction
  // The object that is going gets nothing; the one that stays hears from its destroyed collider.
  ASSERT_EQ(j.size(), 3u);
  EXPECT_EQ(j[0], "zone.Exit(whole)");
  EXPECT_THAT(std::vector(j.begin() + 1, j.end()), UnorderedElementsAre("zone.Exit(part)", "part.Exit(zone)"));
  j.clear();
  Steps(2);
  EXPECT_THAT(j, IsEmpty());
  EXPECT_EQ(world->ColliderCount(), 1u);
}

TEST_F(Contacts, CollisionStartReportsTheOtherObjectOnceWithPointNormalAndRelativeVelocity) {
  GameObject& ground = Make("ground", {0, -0.5f, 0});
  AddBox(ground, {10, 1, 10});
  ContactProbe& groundProbe = AddProbe(ground);
  GameObject& ball = Make("ball", {0, 2, 0});
  AddBody(ball, Motion::Simulated);
  AddSphere(ball, 0.5f);
  ContactProbe& ballProbe = AddProbe(ball);

  Steps(150);
  ASSERT_EQ(ballProbe.Collisions.size(), 1u) << "a resting contact starts once";
  ASSERT_EQ(groundProbe.Collisions.size(), 1u);
  const Engine::Collision& hit = ballProbe.Collisions[0];
  EXPECT_EQ(hit.GameObject, &ground);
  EXPECT_EQ(hit.Transform, &ground.GetTransform());
  EXPECT_EQ(hit.Collider, ground.GetComponent<Engine::BoxCollider>());
  EXPECT_NEAR(hit.Normal.y, 1.0f, 1e-3f) << "from the other towards the receiver";
  EXPECT_NEAR(hit.Point.y, 0.0f, 0.05f);
  EXPECT_GT(hit.RelativeVelocity.y, 4.0f) << "the ground rises at the falling ball";
  const Engine::Collision& seen = groundProbe.Collisions[0];
  EXPECT_EQ(seen.GameObject, &ball);
  EXPECT_NEAR(seen.Normal.y, -1.0f, 1e-3f);
  EXPECT_LT(seen.RelativeVelocity.y, -4.0f);
}

// A kinematic body's velocity comes from its moves: one that rushed in and stopped meets the
// ball standing still, one still on the move meets it with its pace.
struct PaddleCase {
  const char* Name;
  float StepAfterRush;        // the paddle's move per step once there (0: it stands)
  float RelativeVelocityX;    // seen by the ball, which comes at 2 m/s
};

class KinematicPaddle : public PhysicsTest::PhysicsFixture, public ::testing::WithParamInterface<PaddleCase> {};

TEST_P(KinematicPaddle, LendsContactsTheVelocityOfItsLastMove) {
  GameObject& paddle = Make("paddle", {-5.0f, 0, 0});
  AddBody(paddle, Motion::Kinematic, false);
  AddBox(paddle, {0.2f, 2.0f, 2.0f});
  GameObject& ball = Make("ball", {0, 0, 0});
  AddBody(ball, Motion::Simulated, false).SetVelocity({-2.0f, 0, 0});
  AddSphere(ball, 0.5f);
  ContactProbe& probe = AddProbe(ball);

  for (int step = 0; step < 4; ++step) {  // 25 m/s, stopping at x = -3
    paddle.GetTransform().Translate({0.5f, 0, 0});
    Steps(1);
  }
  for (int step = 0; step < 120 && probe.Collisions.empty(); ++step) {
    paddle.GetTransform().Translate({GetParam().StepAfterRush, 0, 0});
    Steps(1);
  }
  ASSERT_EQ(probe.Collisions.size(), 1u);
  EXPECT_NEAR(probe.Collisions[0].RelativeVelocity.x, GetParam().RelativeVelocityX, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Physics, KinematicPaddle,
                         ::testing::Values(PaddleCase{"Stopped", 0.0f, 2.0f}, PaddleCase{"StillMoving", 0.02f, 3.0f}),
                         [](const ::testing::TestParamInfo<PaddleCase>& param) { return std::string(param.param.Name); });

}  // namespace

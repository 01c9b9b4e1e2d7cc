// Rigid bodies: gravity onto a ground box, the ragdoll switch between kinematic and simulated,
// impulses, bodies on parents, bodies added after their colliders, and static colliders that
// follow their transforms with the lossy scale.
#include "PhysicsTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Rigidbody;
using PhysicsTest::Motion;

// Runs bodies and colliders through fixed steps and reads the outcome back from transforms,
// velocities and overlap queries. A test sets up objects, calls Steps to advance the physics, and
// only then checks, because transform changes reach the queries at the next step. Destroyed
// components go at the end of a runtime frame instead, so that case calls the runtime's Frame. The
// expected numbers rest on a step of 0.02 s, 50 to the second.
class Bodies : public PhysicsTest::PhysicsFixture {
 protected:
  GameObject& Ground() {
    GameObject& ground = Make("ground", {0, -0.5f, 0});  // top face at y = 0
    AddBox(ground, {20, 1, 20});
    return ground;
  }
  // The edge of 1 makes a crate at rest on Ground() sit with its centre at y = 0.5, the height the
  // tests look for.
  GameObject& Crate(glm::vec3 position) {
    GameObject& crate = Make("crate", position);
    AddBody(crate, Motion::Simulated);
    AddBox(crate, {1, 1, 1});
    return crate;
  }
};

TEST_F(Bodies, GravityDropsABodyOntoTheGroundWhereItRests) {
  Ground();
  GameObject& crate = Crate({0, 3, 0});
  // Ten steps are 0.2 s, enough for about -1.96 m/s, well past the -1 asked for below and still
  // far above the ground.
  Steps(10);
  const float falling = crate.GetTransform().GetPosition().y;
  EXPECT_LT(falling, 3.0f);
  EXPECT_LT(crate.GetComponent<Rigidbody>()->GetVelocity().y, -1.0f);

  // Brings the total to 3 s. The fall of 2.5 m takes about 0.7 s, which leaves the rest for
  // settling.
  Steps(140);
  EXPECT_NEAR(crate.GetTransform().GetPosition().y, 0.5f, 0.03f);
  EXPECT_NEAR(glm::length(crate.GetComponent<Rigidbody>()->GetVelocity()), 0.0f, 0.05f);
}

TEST_F(Bodies, RagdollSwitchesBetweenFollowingItsTransformAndFalling) {
  GameObject& bone = Make("bone", {0, 5, 0});
  Rigidbody& body = AddBody(bone, Motion::Kinematic, false);
  AddSphere(bone, 0.25f);
  Steps(5);
  EXPECT_EQ(bone.GetTransform().GetPosition(), glm::vec3(0, 5, 0)) << "kinematic: stays where put";

  body.SetKinematic(false);
  body.SetUseGravity(true);
  body.AddForce({0, 0, 2}, Engine::ForceMode::Impulse);
  EXPECT_NEAR(body.GetVelocity().z, 2.0f, 1e-6f) << "an impulse changes the velocity at once (mass 1)";
  Steps(25);  // half a second
  const glm::vec3 fallen = bone.GetTransform().GetPosition();
  // Free fall for 0.5 s drops about 1.23 m, to y = 3.77. Adding up velocity step by step gives
  // nearer 1.28 m, which the tolerance of 0.1 allows for.
  EXPECT_NEAR(fallen.y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
  EXPECT_NEAR(fallen.z, 1.0f, 0.05f);

  // Going kinematic must stop the fall where it is, neither carrying on with the old velocity nor
  // jumping back to the pose from before the ragdoll.
  body.SetKinematic(true);
  Steps(5);
  EXPECT_NEAR(glm::distance(bone.GetTransform().GetPosition(), fallen), 0.0f, 1e-4f);
  bone.GetTransform().SetPosition({3, 3, 3});
  Steps(1);
  Engine::Collider* hits[1];
  EXPECT_EQ(world->OverlapSphereNonAlloc({3, 3, 3}, 0.1f, hits), 1) << "kinematic again: follows its transform";
}

TEST_F(Bodies, ForceModesScaleByMassOrNot) {
  GameObject& object = Make("heavy", {0, 0, 0});
  Rigidbody& body = AddBody(object, Motion::Simulated, false);
  body.SetMass(4.0f);
  AddSphere(object, 0.5f);
  body.AddForce({8, 0, 0}, Engine::ForceMode::Impulse);
  body.AddForce({0, 3, 0}, Engine::ForceMode::VelocityChange);
  // The impulse is divided by the mass, 8 / 4 = 2, while the velocity change of 3 is taken as it
  // is. No step has run yet, so both act at once.
  EXPECT_EQ(body.GetVelocity(), glm::vec3(2, 3, 0));
  body.AddForce({0, 0, 200}, Engine::ForceMode::Force);  // 50 m/s² for one step
  Steps(1);
  // 200 / 4 = 50 m/s², times 0.02 s, gives 1 m/s.
  EXPECT_NEAR(body.GetVelocity().z, 1.0f, 1e-4f);
  Steps(1);
  EXPECT_NEAR(body.GetVelocity().z, 1.0f, 1e-4f) << "a force acts for one step only";

  body.SetKinematic(true);
  body.AddForce({100, 0, 0}, Engine::ForceMode::Impulse);
  // Had the impulse counted, x would be 2 + 100 / 4 = 27.
  EXPECT_EQ(body.GetVelocity().x, 2.0f) << "kinematic bodies ignore forces";
}

TEST_F(Bodies, ABodyOnAParentMovesTheParentAndKeepsTheChildPose) {
  Ground();
  GameObject& enemy = Make("enemy", {0, 3, 0});
  AddBody(enemy, Motion::Simulated);
  GameObject& torso = Make("torso", {0, 4, 0}, &enemy.GetTransform());
  // The only box sits on the child, 1 m above the body's object, so the child's shape is what
  // lands.
  AddBox(torso, {1, 1, 1});
  Steps(150);
  EXPECT_NEAR(torso.GetTransform().GetPosition().y, 0.5f, 0.03f);
  // The torso rests at 0.5 and the parent hangs 1 m below it, ending up under the ground's top
  // face. Nothing stops it there, since the parent has no collider of its own.
  EXPECT_NEAR(enemy.GetTransform().GetPosition().y, -0.5f, 0.03f);
  EXPECT_NEAR(torso.GetTransform().GetLocalPosition().y, 1.0f, 1e-4f);
}

TEST_F(Bodies, ABodyAddedAfterItsColliderTakesItOver) {
  Ground();
  GameObject& crate = Make("crate", {0, 3, 0});
  AddBox(crate, {1, 1, 1});  // static at first
  Steps(2);
  EXPECT_EQ(crate.GetTransform().GetPosition().y, 3.0f);
  AddBody(crate, Motion::Simulated);
  Steps(150);
  EXPECT_NEAR(crate.GetTransform().GetPosition().y, 0.5f, 0.03f);

  // Without its body the collider is static again, where the body left it.
  Engine::Destroy(crate.GetComponent<Rigidbody>());
  runtime->Frame(0.0f);  // the body goes at the end of this frame
  // Lifted clear of the ground, a body still in place would fall about 0.8 m in the 20 steps.
  crate.GetTransform().SetPosition({0, 3, 0});
  Steps(20);
  EXPECT_EQ(crate.GetTransform().GetPosition().y, 3.0f);
}

TEST_F(Bodies, StaticCollidersFollowTheirTransformWithTheLossyScale) {
  GameObject& parent = Make("parent", {0, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  GameObject& child = Make("child", {0, 0, 0}, &parent.GetTransform());
  Engine::BoxCollider& box = AddBox(child, {1, 1, 1});
  // The parent's scale of 2 doubles both the offset and the edge: the box spans x = 0 to 2 in the
  // world. The probe at 1.9 is therefore inside and the one at -0.1 outside.
  box.SetCenter({0.5f, 0, 0});  // 1 m off in world space, picked up at the next step
  Engine::Collider* hits[4];
  Steps(1);
  EXPECT_EQ(world->OverlapSphereNonAlloc({1.9f, 0, 0}, 0.01f, hits), 1) << "edge 2 around x = 1";
  EXPECT_EQ(world->OverlapSphereNonAlloc({-0.1f, 0, 0}, 0.01f, hits), 0);

  // Moving only the parent must carry the child's collider along, but not before a step has run.
  parent.GetTransform().SetPosition({0, 10, 0});
  EXPECT_EQ(world->OverlapSphereNonAlloc({1, 10, 0}, 0.01f, hits), 0) << "queries see the last step";
  Steps(1);
  EXPECT_EQ(world->OverlapSphereNonAlloc({1, 10, 0}, 0.01f, hits), 1);
}

TEST_F(Bodies, TheWorldOutlivedByItsRuntimeOrNotLetsGoCleanly) {
  Ground();
  Crate({0, 2, 0});
  Steps(3);
  runtime.reset();  // objects go first, with their callbacks, while the world still exists
  // Zero shows that each collider took itself out of the world as its object was destroyed, so
  // none is left when the world goes next.
  EXPECT_EQ(world->ColliderCount(), 0u);
  world.reset();
}

}  // namespace

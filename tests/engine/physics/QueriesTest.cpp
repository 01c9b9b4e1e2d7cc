// Overlaps, sweeps and rays: layer masks, triggers, the distance-0 rule for colliders a sweep
// starts in, nearest-first truncation into short buffers, and no world at all.
#include <array>

#include "PhysicsTestSupport.h"

namespace {

using Engine::Collider;
using Engine::GameObject;
using Engine::Physics::RaycastHit;
using PhysicsTest::Motion;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Places colliders around the origin and asks the query functions what they find. Many of the
// tests build their objects with Thing, a sphere of radius 0.5 on a given layer, and compare the
// result buffer by object name through Names. None of them runs a step, so a collider has to be
// visible to queries as soon as it is attached, enabled or activated. A table of cases checks how
// rotation and scale reach each shape, and the last test asks with no world in place.
constexpr int EnemyLayer = 8;

class Queries : public PhysicsTest::PhysicsFixture {
 protected:
  // The name lets tests write GetMask("Enemy"), which gives 1 << 8. Names outlive a single test,
  // so TearDown clears it again.
  void SetUp() override {
    PhysicsFixture::SetUp();
    Engine::Physics::SetLayerName(EnemyLayer, "Enemy");
  }
  void TearDown() override {
    Engine::Physics::SetLayerName(EnemyLayer, "");
    PhysicsFixture::TearDown();
  }
  // The layer is set before the sphere is attached, so the collider enters the world already on
  // it.
  Collider& Thing(std::string name, glm::vec3 position, int layer, bool trigger = false) {
    GameObject& object = Make(std::move(name), position);
    object.SetLayer(layer);
    return AddSphere(object, 0.5f, trigger);
  }
  // Dereferences each entry, so callers pass only the filled part of a buffer: the slots past the
  // returned count are still null.
  static std::vector<std::string> Names(std::span<Collider* const> found) {
    std::vector<std::string> names;
    for (const Collider* c : found) names.push_back(c->GetGameObject()->GetName());
    return names;
  }
  static std::vector<std::string> Names(std::span<const RaycastHit> hits) {
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.Collider->GetGameObject()->GetName());
    return names;
  }
};

TEST_F(Queries, OverlapSphereFindsTriggersAndSolidsOfTheMaskedLayersOnly) {
  // The first three centres lie 1 from the origin, well within the query radius of 1 plus their
  // own 0.5. The last one's surface starts at 4.5.
  Thing("enemy", {1, 0, 0}, EnemyLayer);
  Thing("enemyTrigger", {-1, 0, 0}, EnemyLayer, true);
  Thing("wall", {0, 1, 0}, Engine::Physics::DefaultLayer);
  Thing("farEnemy", {5, 0, 0}, EnemyLayer);
  std::array<Collider*, 50> buffer{};

  const int enemies = Engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer, Engine::Physics::GetMask("Enemy"));
  EXPECT_THAT(Names(std::span(buffer.data(), static_cast<std::size_t>(enemies))),
              UnorderedElementsAre("enemy", "enemyTrigger"));
  // Without a mask the wall counts too, and the trigger is still included.
  const int all = Engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer);
  EXPECT_EQ(all, 3);

  // Three colliders qualify for two slots. Which two are kept is left open here, unlike for
  // sweeps, which are ordered by distance.
  std::array<Collider*, 2> shortBuffer{};
  EXPECT_EQ(Engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, shortBuffer), 2) << "never past the buffer";
  EXPECT_EQ(Engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.4f, buffer), 0) << "touching is not overlapping";
}

// One probe of one shape. Name becomes part of the test's name, so it has to be unique and free of
// spaces and punctuation.
struct ShapeCase {
  const char* Name;
  Engine::ColliderShape::Kind Kind;
  glm::vec3 Euler;  // of the object, degrees
  glm::vec3 Scale;
  glm::vec3 Probe;  // a sphere of radius 0.05 there
  bool Overlaps;
};

class ShapeOverlap : public PhysicsTest::PhysicsFixture, public ::testing::WithParamInterface<ShapeCase> {};

// Each shape with its centre, size, axis, rotation and scale, probed just inside and just
// outside its surface.
TEST_P(ShapeOverlap, FollowsTheShapeItsObjectGivesIt) {
  const ShapeCase& c = GetParam();
  GameObject& object = Make("shape", {0, 0, 0});
  // Rotation and scale are in place before the shape is attached, so it enters the world with
  // them.
  object.GetTransform().SetEulerAngles(c.Euler);
  object.GetTransform().SetLocalScale(c.Scale);
  switch (c.Kind) {
    case Engine::ColliderShape::Kind::Box:
      AddBox(object, {2, 2, 2});  // edge 2
      break;
    case Engine::ColliderShape::Kind::Sphere:
      AddSphere(object, 1.0f);
      break;
    default:  // along z, radius 0.5, end to end 3: the cap centres at z = -1 and z = 1
      Attach<Engine::CapsuleCollider>(object, [](Engine::CapsuleCollider& capsule) {
        capsule.SetDirection(2);
        capsule.SetHeight(3.0f);
        capsule.SetRadius(0.5f);
      });
      break;
  }
  // Two slots for one object: a collider reported twice would give 2 instead of being cut to the
  // expected 1.
  std::array<Collider*, 2> buffer{};
  EXPECT_EQ(Engine::Physics::OverlapSphereNonAlloc(c.Probe, 0.05f, buffer), c.Overlaps ? 1 : 0);
}

using Kind = Engine::ColliderShape::Kind;
// The probe reaches 0.05 around its point. The capsule ends at 1.5, so 1.6 misses by 0.05; doubled
// along z it ends at 3 and 2.95 is inside. A box of edge 2 turned by 45 degrees reaches about
// 1.414 along x, between 1.3 and 1.5. A sphere takes the largest scale in all directions: with
// (0.5, 2, 1) its radius is 2, so 1.9 along x is inside although x is scaled by 0.5.
INSTANTIATE_TEST_SUITE_P(
    Physics, ShapeOverlap,
    ::testing::Values(ShapeCase{"CapsuleCapIn", Kind::Capsule, {0, 0, 0}, {1, 1, 1}, {0, 0, 1.45f}, true},
                      ShapeCase{"CapsuleCapOut", Kind::Capsule, {0, 0, 0}, {1, 1, 1}, {0, 0, 1.6f}, false},
                      ShapeCase{"CapsuleSideIn", Kind::Capsule, {0, 0, 0}, {1, 1, 1}, {0.52f, 0, 0.9f}, true},
                      ShapeCase{"CapsuleSideOut", Kind::Capsule, {0, 0, 0}, {1, 1, 1}, {0.6f, 0, 0}, false},
                      ShapeCase{"CapsuleTurnedToX", Kind::Capsule, {0, 90, 0}, {1, 1, 1}, {1.45f, 0, 0}, true},
                      ShapeCase{"CapsuleStretched", Kind::Capsule, {0, 0, 0}, {1, 1, 2}, {0, 0, 2.95f}, true},
                      ShapeCase{"BoxTurnedCornerIn", Kind::Box, {0, 45, 0}, {1, 1, 1}, {1.3f, 0, 0}, true},
                      ShapeCase{"BoxTurnedCornerOut", Kind::Box, {0, 45, 0}, {1, 1, 1}, {1.5f, 0, 0}, false},
                      ShapeCase{"BoxScaled", Kind::Box, {0, 0, 0}, {1, 3, 1}, {0, 2.9f, 0}, true},
                      ShapeCase{"SphereLargestScaleIn", Kind::Sphere, {0, 0, 0}, {0.5f, 2, 1}, {1.9f, 0, 0}, true},
                      ShapeCase{"SphereLargestScaleOut", Kind::Sphere, {0, 0, 0}, {0.5f, 2, 1}, {0, 2.1f, 0}, false}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.Name); });

TEST_F(Queries, SphereCastReportsStartOverlapsAtZeroThenHitsNearestFirst) {
  Collider& inside = Thing("inside", {0, 0, 0.5f}, 0);
  Thing("near", {0, 0, 4}, 0, true);
  Thing("far", {0, 0, 8}, 0);
  Thing("enemyInTheWay", {0, 0, 6}, EnemyLayer);
  Thing("beside", {3, 0, 4}, 0);
  std::array<RaycastHit, 50> hits{};

  // The direction has length 2, yet distances come back in world units. Two radii of 0.5 meet when
  // the centres are 1 apart, so the sphere at z = 4 is hit after 3 and the one at 8 after 7.
  // "beside" is 3 off the path and the enemy is masked out.
  const int count = Engine::Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, {0, 0, 2}, hits, 20.0f,
                                                        ~Engine::Physics::GetMask("Enemy"));
  ASSERT_EQ(count, 3);
  EXPECT_THAT(Names(std::span(hits.data(), 3)), ElementsAre("inside", "near", "far"));
  EXPECT_EQ(hits[0].Collider, &inside);
  // A collider overlapped at the start has no contact to report, so it gets fixed values: distance
  // 0, a zero point and a normal facing against the sweep.
  EXPECT_EQ(hits[0].Distance, 0.0f);
  EXPECT_EQ(hits[0].Point, glm::vec3(0.0f));
  EXPECT_EQ(hits[0].Normal, glm::vec3(0, 0, -1));
  EXPECT_NEAR(hits[1].Distance, 3.0f, 0.01f);
  EXPECT_NEAR(hits[1].Point.z, 3.5f, 0.01f);
  EXPECT_NEAR(hits[1].Normal.z, -1.0f, 0.01f);
  EXPECT_NEAR(hits[2].Distance, 7.0f, 0.01f);

  std::array<RaycastHit, 2> two{};
  EXPECT_EQ(Engine::Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, {0, 0, 1}, two, 20.0f,
                                                ~Engine::Physics::GetMask("Enemy")),
            2);
  EXPECT_THAT(Names(two), ElementsAre("inside", "near")) << "a short buffer keeps the nearest";
  // Reaching "near" takes 3, beyond the limit of 2, which leaves the start overlap alone.
  EXPECT_EQ(Engine::Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, {0, 0, 1}, hits, 2.0f), 1) << "max distance";
}

TEST_F(Queries, BoxCastSweepsTheOrientedBox) {
  GameObject& target = Make("target", {0, 0, 5});
  AddBox(target, {1, 1, 1});
  std::array<RaycastHit, 4> hits{};
  // The cast takes half extents, whereas AddBox takes the full size, so both boxes have edge 1.
  // The faces start at 0.5 and 4.5, hence a travel of 4.
  ASSERT_EQ(Engine::Physics::BoxCastNonAlloc({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hits), 1);
  EXPECT_NEAR(hits[0].Distance, 4.0f, 0.01f);

  // Turned by 45 degrees, the box reaches 0.5 * sqrt(2), about 0.707, ahead of its centre and
  // travels only about 3.793.
  const glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
  ASSERT_EQ(Engine::Physics::BoxCastNonAlloc({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hits, turned), 1);
  // A corner leads; Bullet rounds box corners by its collision margin, a couple of centimetres.
  EXPECT_NEAR(hits[0].Distance, 4.5f - 0.5f * std::sqrt(2.0f), 0.025f);

  EXPECT_EQ(Engine::Physics::BoxCastNonAlloc({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 1, 0}, hits), 0);
}

TEST_F(Queries, RaycastTakesTheNearestHitOfTheMask) {
  Thing("wall", {0, 0, 3}, 0);
  Thing("enemy", {0, 0, 6}, EnemyLayer, true);
  RaycastHit hit;
  // The wall's surface is at 3 - 0.5 = 2.5, which is also why a limit of 2 finds nothing further
  // down.
  ASSERT_TRUE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.Collider->GetGameObject()->GetName(), "wall");
  EXPECT_NEAR(hit.Distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.Normal.z, -1.0f, 1e-3f);
  ASSERT_TRUE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Engine::Physics::GetMask("Enemy")));
  EXPECT_EQ(hit.Collider->GetGameObject()->GetName(), "enemy") << "triggers are hit too";
  EXPECT_FALSE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 2.0f));
  // A zero vector gives no direction to cast along, which counts as a miss.
  EXPECT_FALSE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
}

TEST_F(Queries, DisabledCollidersAndInactiveObjectsAreNotFound) {
  Collider& off = Thing("off", {0, 0, 0}, 0);
  Collider& hidden = Thing("hidden", {0.2f, 0, 0}, 0);
  // Two ways out of the world: switching off the component and deactivating its object. Only the
  // second is undone below, so one collider comes back.
  off.SetEnabled(false);
  hidden.GetGameObject()->SetActive(false);
  std::array<Collider*, 4> buffer{};
  EXPECT_EQ(Engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 0);
  hidden.GetGameObject()->SetActive(true);
  EXPECT_EQ(Engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 1) << "at once, before any step";
}

TEST_F(Queries, CollidersEnabledBeforeTheWorldJoinItWhenItIsMade) {
  // The runtime stays alive, so objects can still be made while no world exists. The new world has
  // to pick up the enabled collider and leave out the disabled one.
  world.reset();
  Thing("early", {0, 0, 0}, 0);
  Thing("off", {0, 0, 0}, 0).SetEnabled(false);
  world = std::make_unique<Engine::Physics::PhysicsWorld>(runtime.get());
  std::array<Collider*, 4> buffer{};
  ASSERT_EQ(Engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 1);
  EXPECT_EQ(buffer[0]->GetGameObject()->GetName(), "early");
}

// A plain TEST, because the fixture would create a world. It relies on earlier fixtures having
// destroyed theirs.
TEST(QueriesWithoutAWorld, FindNothing) {
  std::array<Collider*, 4> buffer{};
  std::array<RaycastHit, 4> hits{};
  RaycastHit hit;
  EXPECT_EQ(Engine::Physics::World(), nullptr);
  EXPECT_EQ(Engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 0);
  EXPECT_EQ(Engine::Physics::SphereCastNonAlloc({0, 0, 0}, 1.0f, {0, 0, 1}, hits), 0);
  EXPECT_EQ(Engine::Physics::BoxCastNonAlloc({0, 0, 0}, {1, 1, 1}, {0, 0, 1}, hits), 0);
  EXPECT_FALSE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

}  // namespace

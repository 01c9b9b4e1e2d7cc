// Transform maths through a parent chain, Euler conventions, reparenting, and the kept world
// poses following every change above them.
#include <cstdint>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

namespace {

using Engine::GameObject;
using Engine::Math::Euler;

// Compares transforms with results worked out by hand and, for longer chains, with poses
// multiplied afresh from the local values. Rig supplies a moved, turned and scaled parent with one
// child; ChainMatrix and ChainRotation climb from a transform to its root, and ExpectFresh holds
// their results against what the transform reports. Vectors are compared per component with an
// absolute tolerance, since rotations leave small rounding errors.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The members initialise in the order declared, and `child` is created under the transform of
// `root`, so `root` has to stay first. `child` is a plain reference into that tree and is valid
// only while the rig lives.
struct Rig {
  std::unique_ptr<GameObject> root = Engine::CreateDetached("root");
  GameObject& child = Engine::CreateChild(root->GetTransform(), "child");
  Rig() {
    auto& r = root->GetTransform();
    r.SetLocalPosition({10, 0, 0});
    r.SetLocalRotation(Euler({0, 90, 0}));
    r.SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalPosition({0, 0, 1});
  }
};

TEST(Transform, WorldValuesFollowTheParent) {
  Rig rig;
  auto& t = rig.child.GetTransform();
  // +Z of the parent points along world +X; the parent's scale doubles the offset.
  ExpectNear(t.GetPosition(), {12, 0, 0});
  ExpectNear(t.Forward(), {1, 0, 0});
  // A turn of 90 degrees about Y takes +Z to +X and +X to -Z.
  ExpectNear(t.Right(), {0, 0, -1});
  ExpectNear(t.GetLossyScale(), {2, 2, 2});
  ExpectNear(rig.root->GetTransform().TransformPoint({0, 0, 1}), {12, 0, 0});
  // Directions are only rotated: the length stays 1 despite the scale of 2, and the parent's
  // position is not added.
  ExpectNear(rig.root->GetTransform().TransformDirection({0, 0, 1}), {1, 0, 0});
}

// The world pose worked out afresh from the local values up the chain, as no kept value could.
glm::mat4 ChainMatrix(const Engine::Transform& t) {
  // Read from the right: scale, then rotate, then translate. In another order the scale would also
  // stretch the offset, or the rotation would swing it.
  const glm::mat4 local = glm::translate(glm::mat4{1.0f}, t.GetLocalPosition()) * glm::mat4_cast(t.GetLocalRotation()) *
                          glm::scale(glm::mat4{1.0f}, t.GetLocalScale());
  return t.GetParent() != nullptr ? ChainMatrix(*t.GetParent()) * local : local;
}
// Multiplies the rotations alone instead of taking one out of ChainMatrix, where uneven scales
// along the chain can skew the axes.
glm::quat ChainRotation(const Engine::Transform& t) {
  return t.GetParent() != nullptr ? ChainRotation(*t.GetParent()) * t.GetLocalRotation() : t.GetLocalRotation();
}

// The position is the fourth column of the matrix. TransformPoint is checked as well because it
// also depends on the transform's own scale, which neither position nor rotation shows.
void ExpectFresh(const Engine::Transform& t) {
  ExpectNear(t.GetPosition(), glm::vec3(ChainMatrix(t)[3]));
  EXPECT_NEAR(Engine::Math::Angle(t.GetRotation(), ChainRotation(t)), 0.0f, 0.01f);
  ExpectNear(t.TransformPoint({1, 2, 3}), glm::vec3(ChainMatrix(t) * glm::vec4(1, 2, 3, 1)));
}

// The change stamps follow the same changes: a reader who noted the clock learns of each of them
// from the leaf, whatever was read or left unread on the way.
TEST(Transform, KeptWorldPosesAndChangeStampsFollowEveryChangeAbove) {
  using Engine::Transform;
  // `Change` is a plain function pointer, so the lambdas below cannot capture anything and work
  // only through the three transforms handed to them.
  struct Case {
    const char* What;
    void (*Change)(Transform& top, Transform& middle, Transform& other);
  };
  const Case cases[] = {
      {"top local position", [](Transform& t, Transform&, Transform&) { t.SetLocalPosition({4, 1, -2}); }},
      {"top local rotation", [](Transform& t, Transform&, Transform&) { t.SetLocalRotation(Euler({0, 30, 10})); }},
      {"top local scale", [](Transform& t, Transform&, Transform&) { t.SetLocalScale({1, 3, 0.5f}); }},
      {"top world position", [](Transform& t, Transform&, Transform&) { t.SetPosition({-3, 0, 7}); }},
      {"top world rotation", [](Transform& t, Transform&, Transform&) { t.SetRotation(Euler({20, 0, 0})); }},
      {"top Euler angles", [](Transform& t, Transform&, Transform&) { t.SetEulerAngles({0, 0, 45}); }},
      {"top local Euler angles", [](Transform& t, Transform&, Transform&) { t.SetLocalEulerAngles({5, 6, 7}); }},
      {"top rotated", [](Transform& t, Transform&, Transform&) { t.Rotate({0, 90, 0}); }},
      {"top translated", [](Transform& t, Transform&, Transform&) { t.Translate({0, 2, 0}); }},
      {"top turned to a point", [](Transform& t, Transform&, Transform&) { t.LookAt({9, 9, 9}); }},
      {"middle moved", [](Transform&, Transform& m, Transform&) { m.SetPosition({1, 1, 1}); }},
      {"middle turned", [](Transform&, Transform& m, Transform&) { m.SetRotation(Euler({0, 0, 90})); }},
      {"middle moved, then top turned with no read between",
       [](Transform& t, Transform& m, Transform&) {
         // Two changes at different levels with no read between: the second must still reach the
         // leaf although the middle is already out of date.
         m.SetLocalPosition({0, 4, 0});
         t.Rotate({0, 45, 0});
       }},
      {"middle read alone, then top moved",
       [](Transform& t, Transform& m, Transform&) {
         // Reading the middle brings it up to date while the leaf stays unread, so the next change
         // above has to pass through a fresh middle to a stale leaf.
         t.SetLocalScale({2, 1, 1});
         (void)m.GetPosition();
         t.SetLocalPosition({0, 0, 5});
       }},
      {"middle under another tree keeping its pose, that tree then moved",
       [](Transform&, Transform& m, Transform& o) {
         // The reparenting keeps the pose, so it is the move afterwards that shows whether changes
         // now arrive from the new parent.
         m.SetParent(&o, true);
         o.SetLocalPosition({-8, 0, 0});
       }},
      {"middle under another tree with its local values",
       [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // A new rig for each case keeps one change from building on another.
    Rig rig;
    auto other = Engine::CreateDetached("other");
    // The turn sets this tree apart from the rig's root, so moving under it with unchanged local
    // values gives a different world pose.
    other->GetTransform().SetLocalRotation(Euler({0, -60, 0}));
    Transform& middle = rig.child.GetTransform();
    Transform& leaf = Engine::CreateChild(middle, "leaf").GetTransform();
    leaf.SetLocalPosition({0, 1, 2});
    leaf.SetLocalRotation(Euler({0, 15, 0}));
    ExpectFresh(leaf);  // every pose of the chain is now kept
    const std::uint64_t noted = Transform::ChangeClock();
    leaf.SetLocalPosition(leaf.GetLocalPosition());
    leaf.SetLocalRotation(leaf.GetLocalRotation());
    // The root has no parent, so its world position is its local position and comes back exactly.
    // On a child the round trip through the parent could change the last bits and count as a
    // change.
    rig.root->GetTransform().SetPosition(rig.root->GetTransform().GetPosition());
    EXPECT_FALSE(leaf.ChangedSince(noted)) << "setting the values held changes nothing";
    c.Change(rig.root->GetTransform(), middle, other->GetTransform());
    EXPECT_TRUE(leaf.ChangedSince(noted));
    ExpectFresh(leaf);
    // The leaf was read first, which must not leave the middle outdated.
    ExpectFresh(middle);
    EXPECT_FALSE(leaf.ChangedSince(Transform::ChangeClock())) << "reading stamps nothing";
  }
}

TEST(Transform, WorldAndLocalRoundTrip) {
  Rig rig;
  auto& t = rig.child.GetTransform();
  const glm::vec3 world{3, 4, -5};
  t.SetPosition(world);
  ExpectNear(t.GetPosition(), world);
  // Worked through: (3, 4, -5) less the parent's (10, 0, 0) is (-7, 4, -5); turned by -90 about Y
  // it is (5, 4, -7), and half of that is the value expected.
  ExpectNear(t.GetLocalPosition(), {2.5f, 2.0f, -3.5f});  // inverse of parent: rotate -90 Y, halve
  const glm::quat rotation = Euler({10, 20, 30});
  t.SetRotation(rotation);
  EXPECT_NEAR(Engine::Math::Angle(t.GetRotation(), rotation), 0.0f, 0.01f);

  const auto& r = rig.root->GetTransform();
  for (glm::vec3 p : {glm::vec3{0, 0, 0}, glm::vec3{1, 2, 3}, glm::vec3{-7, 0.5f, 9}}) {
    ExpectNear(r.InverseTransformPoint(r.TransformPoint(p)), p);
    ExpectNear(r.InverseTransformDirection(r.TransformDirection(p)), p);
  }
}

TEST(Transform, EulerAnglesAreDegreesInZeroTo360) {
  auto go = Engine::CreateDetached("e");
  auto& t = go->GetTransform();
  t.SetEulerAngles({-90, 0, 0});
  ExpectNear(t.GetEulerAngles(), {270, 0, 0}, 1e-3f);
  t.SetLocalEulerAngles({30, 200, 45});
  ExpectNear(t.GetLocalEulerAngles(), {30, 200, 45}, 1e-3f);
  t.Rotate({0, 90, 0});
  // Rotate turns about the object's own axes, so the new rotation is multiplied on the right.
  // Comparing where forward ends up avoids depending on which Euler angles describe the result.
  ExpectNear(t.GetRotation() * glm::vec3{0, 0, 1}, Euler({30, 200, 45}) * Euler({0, 90, 0}) * glm::vec3{0, 0, 1});
}

TEST(Transform, LookAtTurnsForwardToThePoint) {
  auto go = Engine::CreateDetached("eye");
  auto& t = go->GetTransform();
  t.SetPosition({1, 0, 1});
  t.LookAt({1, 0, -4});
  ExpectNear(t.Forward(), {0, 0, -1});
  ExpectNear(t.Up(), {0, 1, 0});
  t.LookAt({1, 0, 1});  // its own position: unchanged
  // A zero offset has no direction and cannot be normalised, so the earlier heading has to
  // survive.
  ExpectNear(t.Forward(), {0, 0, -1});
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalValues) {
  Rig rig;
  GameObject& other = Engine::CreateChild(rig.root->GetTransform(), "other");
  auto& t = other.GetTransform();
  t.SetPosition({0, 5, 0});
  t.SetRotation(Euler({0, 45, 0}));

  t.SetLocalScale({3, 3, 3});
  // With the root's scale of 2 this gives the new parent a world scale of 1. The moved object had
  // 3 times 2, so keeping its world scale of 6 takes a local scale of 6.
  rig.child.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
  t.SetParent(&rig.child.GetTransform(), true);
  ExpectNear(t.GetPosition(), {0, 5, 0});
  EXPECT_NEAR(Engine::Math::Angle(t.GetRotation(), Euler({0, 45, 0})), 0.0f, 0.01f);
  ExpectNear(t.GetLossyScale(), {6, 6, 6});
  ExpectNear(t.GetLocalScale(), {6, 6, 6});

  const glm::vec3 local = t.GetLocalPosition();
  // With false the local values stay as they are and the world pose changes with the parent.
  t.SetParent(&rig.root->GetTransform(), false);
  ExpectNear(t.GetLocalPosition(), local);
  EXPECT_EQ(t.GetParent(), &rig.root->GetTransform());
}

TEST(Transform, ReparentingRejectsCyclesAndDetachedRoots) {
  Rig rig;
  Engine::Log::SetConsoleEnabled(false);
  const int errors = Engine::Log::ErrorCount();
  // The root under its own child would close a loop, and a walk up the parents would never end.
  // The request is refused with an error and the tree stays as it was.
  rig.root->GetTransform().SetParent(&rig.child.GetTransform());
  EXPECT_EQ(rig.root->GetTransform().GetParent(), nullptr);
  rig.child.GetTransform().SetParent(nullptr);  // would leave it without an owner
  EXPECT_EQ(rig.child.GetTransform().GetParent(), &rig.root->GetTransform());
  EXPECT_EQ(Engine::Log::ErrorCount(), errors + 2);
}

TEST(Transform, FindSiblingIndexAndIsChildOf) {
  auto root = Engine::CreateDetached("root");
  auto& r = root->GetTransform();
  GameObject& a = Engine::CreateChild(r, "a");
  GameObject& b = Engine::CreateChild(r, "b");
  // Builds b/c/d in one go: the inner call makes "c" under `b`, the outer one "d" under "c".
  GameObject& deep = Engine::CreateChild(Engine::CreateChild(b.GetTransform(), "c").GetTransform(), "d");
  EXPECT_EQ(r.Find("b/c/d"), &deep.GetTransform());
  EXPECT_EQ(r.Find("a"), &a.GetTransform());
  EXPECT_EQ(r.Find("b/x"), nullptr);
  // An empty path names the transform itself, and IsChildOf likewise counts a transform as its own
  // child.
  EXPECT_EQ(r.Find(""), &r);
  EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 0);
  EXPECT_EQ(b.GetTransform().GetSiblingIndex(), 1);
  EXPECT_TRUE(deep.GetTransform().IsChildOf(r));
  EXPECT_TRUE(r.IsChildOf(r));
  EXPECT_FALSE(a.GetTransform().IsChildOf(b.GetTransform()));
  EXPECT_EQ(&deep.GetTransform().GetRoot(), &r);
}

}  // namespace

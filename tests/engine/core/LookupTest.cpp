// Component lookups: on the object, up the parents, and through the children in hierarchy order.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

namespace {

using CoreTest::Probe;
using Engine::GameObject;

// Derives from Component directly and not from Behaviour, so a lookup for Behaviour doesn't match
// it. Value tells the markers apart in the results.
class Marker : public Engine::CloneComponent<Marker, Engine::Component> {
 public:
  int Value = 0;
};

// root{Marker 0} / a / a1{Marker 1} ; root / b (inactive){Marker 2} ; root / c{Marker 3, Probe}
struct Tree {
  // Must stay the first member: members are initialised in the order of declaration, and the
  // references below are made from root, which owns the whole tree.
  std::unique_ptr<GameObject> root = Engine::CreateDetached("root");
  GameObject& a = Engine::CreateChild(root->GetTransform(), "a");
  GameObject& a1 = Engine::CreateChild(a.GetTransform(), "a1");
  GameObject& b = Engine::CreateChild(root->GetTransform(), "b");
  GameObject& c = Engine::CreateChild(root->GetTransform(), "c");
  Tree() {
    root->AddComponent<Marker>().Value = 0;
    a1.AddComponent<Marker>().Value = 1;
    b.AddComponent<Marker>().Value = 2;
    b.SetActive(false);
    c.AddComponent<Marker>().Value = 3;
    c.AddComponent<Probe>();
  }
};

// Turns the pointers into their numbers, so that one comparison checks both the content and the
// order of a result.
std::vector<int> Values(const std::vector<Marker*>& markers) {
  std::vector<int> out;
  for (const Marker* m : markers) out.push_back(m->Value);
  return out;
}

TEST(Lookup, ChildrenInHierarchyOrderWithAndWithoutInactive) {
  Tree t;
  std::vector<Marker*> found;
  t.root->GetComponentsInChildren(found);
  // The search starts with the object itself and goes depth first: root 0, a1 1, then c 3. Marker
  // 2 is left out because b is inactive.
  EXPECT_EQ(Values(found), (std::vector<int>{0, 1, 3}));
  // Emptied so that the second check sees the results of the second call only.
  found.clear();
  t.root->GetComponentsInChildren(found, true);
  EXPECT_EQ(Values(found), (std::vector<int>{0, 1, 2, 3}));

  EXPECT_EQ(t.a.GetComponentInChildren<Marker>()->Value, 1);
  // The inactive rule covers the starting object too: b's own marker is found only with the flag
  // set.
  EXPECT_EQ(t.b.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(t.b.GetComponentInChildren<Marker>(true)->Value, 2);
  EXPECT_NE(t.root->GetComponentInChildren<Probe>(), nullptr);
}

TEST(Lookup, SelfThenParents) {
  Tree t;
  EXPECT_EQ(t.a1.GetComponentInParent<Marker>()->Value, 1);
  // a has no Marker, so the search goes up to the root and finds 0. The line above stops at a1
  // itself.
  EXPECT_EQ(t.a.GetComponentInParent<Marker>()->Value, 0);
  EXPECT_EQ(t.a.GetComponent<Marker>(), nullptr);
  // The only Probe sits on c, a sibling of a. The upward search never looks sideways.
  EXPECT_EQ(t.a.GetComponentInParent<Probe>(), nullptr);
  // Lookups by base type find derived components.
  EXPECT_NE(t.c.GetComponent<Engine::Behaviour>(), nullptr);
  std::vector<Engine::Component*> all;
  t.c.GetComponents(all);
  // Asking for the common base returns both the Marker and the Probe.
  EXPECT_EQ(all.size(), 2u);
}

TEST(Lookup, TagsAndLayers) {
  Tree t;
  EXPECT_TRUE(t.a.CompareTag("Untagged"));
  t.a.SetTag("Enemy");
  t.a.SetLayer(8);
  EXPECT_TRUE(t.a.CompareTag("Enemy"));
  // Tags are compared with regard to case.
  EXPECT_FALSE(t.a.CompareTag("enemy"));
  EXPECT_EQ(t.a.GetLayer(), 8);
}

}  // namespace

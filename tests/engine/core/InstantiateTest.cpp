// Instantiate: a deep copy of every field, with references into the copied tree redirected to
// the copy and references outside it kept.
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "CoreTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

// Needs no fields: the test only compares its address, to show that an asset reference is kept and
// the asset is not duplicated.
class Config : public Engine::Asset {};

// A plain struct outside the component hierarchy. Its Target checks that redirection also reaches
// references nested inside a field.
struct Slot {
  Ref<GameObject> Target;
  float Weight = 0;
  void VisitFields(Engine::FieldVisitor& v) {
    v.Field("Target", Target);
    v.Field("Weight", Weight);
  }
};

// Archer is the default of Holder::What, so finding Knight in the copy proves that the value was
// carried over.
enum class Kind { Archer, Knight };

// Holds one field for each kind of value that a copy has to deal with: plain values, references
// into the tree, references out of it, an asset, a list and a nested struct.
class Holder : public Engine::CloneComponent<Holder> {
 public:
  int Count = 0;
  std::string Label;
  Kind What = Kind::Archer;
  Ref<GameObject> Self;
  Ref<GameObject> Child;
  Ref<Holder> Peer;               // a component inside the tree
  Ref<GameObject> Outside;        // an object outside the tree
  Ref<Config> Settings;           // an asset
  std::vector<Ref<GameObject>> List;
  Slot Nested;

  void VisitFields(Engine::FieldVisitor& v) override {
    // The base class visits its own fields first; without this call they would be left out of the
    // walk.
    Behaviour::VisitFields(v);
    v.Field("Count", Count);
    v.Field("Label", Label);
    v.Field("What", What);
    v.Field("Self", Self);
    v.Field("Child", Child);
    v.Field("Peer", Peer);
    v.Field("Outside", Outside);
    v.Field("Settings", Settings);
    v.Field("List", List);
    v.Field("Nested", Nested);
  }
};

class InstantiateTest : public CoreTest::RuntimeFixture {};

// Builds a two-level template whose references point at itself, its child, the child's component
// and an outside object. Each one in the copy is then checked against the matching object in the
// new tree or the unchanged outside one.
TEST_F(InstantiateTest, CopiesFieldsAndRedirectsInternalReferences) {
  Config settings;
  GameObject& outside = Active().CreateRoot("outside");
  auto tmpl = Engine::CreateDetached("unit");
  tmpl->SetTag("Enemy");
  tmpl->SetLayer(9);
  GameObject& arm = Engine::CreateChild(tmpl->GetTransform(), "arm");
  arm.GetTransform().SetLocalPosition({1, 2, 3});
  // Switched off so that the copy can be checked for keeping the child's own active flag.
  arm.SetActive(false);
  Holder& armHolder = arm.AddComponent<Holder>();
  Holder& h = tmpl->AddComponent<Holder>();
  h.Count = 4;
  h.Label = "grunt";
  h.What = Kind::Knight;
  h.Self = tmpl.get();
  h.Child = &arm;
  h.Peer = &armHolder;
  h.Outside = &outside;
  h.Settings = &settings;
  // Mixes inside and outside targets, so the elements must be decided one by one: the first and
  // last are redirected, the middle one stays.
  h.List = {&arm, &outside, tmpl.get()};
  h.Nested.Target = &arm;
  h.Nested.Weight = 0.5f;

  // glm takes w first, so this quaternion is the identity rotation.
  GameObject& copy = Engine::Instantiate(*tmpl, glm::vec3{5, 0, 0}, glm::quat{1, 0, 0, 0});
  GameObject* copyArm = &copy.GetTransform().GetChild(0)->GetGameObject();
  const Holder* c = copy.GetComponent<Holder>();
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, &h);
  EXPECT_EQ(c->Count, 4);
  EXPECT_EQ(c->Label, "grunt");
  EXPECT_EQ(c->What, Kind::Knight);
  EXPECT_EQ(c->Self.Get(), &copy);
  EXPECT_EQ(c->Child.Get(), copyArm);
  // A component reference must land on the matching component of the copied arm, not just on the
  // right object.
  EXPECT_EQ(c->Peer.Get(), copyArm->GetComponent<Holder>());
  EXPECT_EQ(c->Outside.Get(), &outside);
  EXPECT_EQ(c->Settings.Get(), &settings);
  ASSERT_EQ(c->List.size(), 3u);
  EXPECT_EQ(c->List[0].Get(), copyArm);
  EXPECT_EQ(c->List[1].Get(), &outside);
  EXPECT_EQ(c->List[2].Get(), &copy);
  EXPECT_EQ(c->Nested.Target.Get(), copyArm);
  EXPECT_FLOAT_EQ(c->Nested.Weight, 0.5f);

  EXPECT_EQ(copy.GetName(), "unit");
  EXPECT_EQ(copy.GetTag(), "Enemy");
  EXPECT_EQ(copy.GetLayer(), 9);
  EXPECT_EQ(copy.GetTransform().GetPosition(), glm::vec3(5, 0, 0));
  EXPECT_EQ(copyArm->GetName(), "arm");
  EXPECT_FALSE(copyArm->IsActiveSelf());
  EXPECT_EQ(copyArm->GetTransform().GetLocalPosition(), glm::vec3(1, 2, 3));
  // The template belongs to no scene, while its copy, children included, joins the active one.
  EXPECT_EQ(copyArm->GetScene(), &Active());

  // The template itself is untouched and can be copied again.
  EXPECT_EQ(h.Self.Get(), tmpl.get());
  EXPECT_EQ(h.Peer.Get(), &armHolder);
  EXPECT_EQ(tmpl->GetScene(), nullptr);
  // The second copy goes under a parent. Its Self must lead to itself and not to the first copy,
  // which shows that copying left the template's references alone.
  GameObject& second = Engine::Instantiate(*tmpl, &outside.GetTransform());
  EXPECT_EQ(second.GetComponent<Holder>()->Self.Get(), &second);
  EXPECT_EQ(second.GetTransform().GetParent(), &outside.GetTransform());
}

TEST_F(InstantiateTest, CopyOfASceneObjectWakesAndLeavesTheOriginalAlone) {
  GameObject& original = Active().CreateRoot("original");
  CoreTest::AddProbe(original, j, "p");
  // Drops the original's own Awake and OnEnable. The copy shares its label and journal, so
  // whatever follows can be told apart only by this clear.
  j.clear();
  GameObject& copy = Engine::Instantiate(original);
  // No frame has run: the copy wakes inside Instantiate, and the original doesn't wake a second
  // time.
  EXPECT_EQ(j, (CoreTest::Journal{"p.Awake", "p.OnEnable"}));
  EXPECT_EQ(Active().GetRootCount(), 2);
  EXPECT_EQ(copy.GetTransform().GetSiblingIndex(), 1);
  auto* probe = copy.GetComponent<CoreTest::Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->IsActiveAndEnabled());
  // The copied component must name its new owner, not the object it was copied from.
  EXPECT_EQ(probe->GetGameObject(), &copy);
}

}  // namespace

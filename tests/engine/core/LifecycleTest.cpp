// Lifecycle order of behaviours: awake, enable, start before the first update, disable and
// destroy, for objects created active, inactive, disabled, during a frame and in a scene build.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "CoreTestSupport.h"

namespace {

using CoreTest::AddProbe;
using CoreTest::Journal;
using CoreTest::Probe;
using Engine::GameObject;
using Engine::Ref;
using ::testing::ElementsAre;

// Tests act on objects and then read j, the journal shared by their probes. Where set-up calls
// would get in the way, j is cleared first, so the expected list holds only what the step under
// test caused.
class Lifecycle : public CoreTest::RuntimeFixture {};

// Attaching to an active scene object runs Awake and OnEnable inside the call, while Start waits
// for the next frame and comes just before the first Update.
TEST_F(Lifecycle, ActiveObjectAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
  GameObject& go = Active().CreateRoot("a");
  AddProbe(go, j, "a");
  EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable"));
  j.clear();
  Frames(1);
  EXPECT_THAT(j, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
  j.clear();
  Frames(1);
  EXPECT_THAT(j, ElementsAre("a.Update", "a.LateUpdate")) << "Start runs once";
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivationOnly) {
  GameObject& go = Active().CreateRoot("a");
  go.SetActive(false);
  AddProbe(go, j, "a");
  // Frames alone don't wake a behaviour on an inactive object; only the activation below does.
  Frames(2);
  EXPECT_TRUE(j.empty());

  go.SetActive(true);
  EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable"));
  // Switching off and on adds an OnDisable and OnEnable pair but no second Awake. Start hasn't run
  // yet, as no frame has passed since the first activation.
  go.SetActive(false);
  go.SetActive(true);
  Frames(1);
  EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start",
                             "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButIsNotEnabledOrStarted) {
  GameObject& go = Active().CreateRoot("a");
  auto probe = std::make_unique<Probe>();
  probe->Out = &j;
  probe->Label = "a";
  // Must come before attaching, or OnEnable would already have run. That is why AddProbe isn't
  // used here.
  probe->SetEnabled(false);
  Probe& p = static_cast<Probe&>(go.AttachComponent(std::move(probe)));
  Frames(1);
  // Awake depends on the object being active and not on the behaviour's own switch; OnEnable and
  // Start need both.
  EXPECT_THAT(j, ElementsAre("a.Awake"));
  EXPECT_FALSE(p.IsActiveAndEnabled());
  p.SetEnabled(true);
  Frames(1);
  EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, ParentDeactivationReachesChildrenInHierarchyOrder) {
  GameObject& root = Active().CreateRoot("root");
  GameObject& child = Engine::CreateChild(root.GetTransform(), "child");
  GameObject& grandchild = Engine::CreateChild(child.GetTransform(), "grandchild");
  // Attached deepest first, so the expected order r, c, g can only come from the hierarchy.
  AddProbe(grandchild, j, "g");
  AddProbe(root, j, "r");
  AddProbe(child, j, "c");
  j.clear();
  root.SetActive(false);
  EXPECT_THAT(j, ElementsAre("r.OnDisable", "c.OnDisable", "g.OnDisable"));
  EXPECT_FALSE(grandchild.IsActiveInHierarchy());
  // The parent's switch changes the state in the hierarchy but leaves the child's own flag set.
  EXPECT_TRUE(grandchild.IsActiveSelf());
}

// The new object wakes at once, inside a's Update. It gets no Update in this frame, but its Start
// still comes before the LateUpdate phase, which it joins behind a.
TEST_F(Lifecycle, BehaviourCreatedDuringUpdateStartsBeforeLateUpdateAndSkipsThatUpdate) {
  GameObject& go = Active().CreateRoot("a");
  Probe& a = AddProbe(go, j, "a");
  Frames(1);
  j.clear();
  a.OnUpdateDo = [&](Probe& self) {
    self.OnUpdateDo = nullptr;
    AddProbe(Active().CreateRoot("b"), j, "b");
  };
  Frames(1);
  EXPECT_THAT(j, ElementsAre("a.Update", "b.Awake", "b.OnEnable", "b.Start", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
  GameObject& root = Active().CreateRoot("root");
  GameObject& child = Engine::CreateChild(root.GetTransform(), "child");
  AddProbe(root, j, "r");
  AddProbe(child, j, "c");
  Ref<GameObject> rootRef = &root;
  Ref<GameObject> childRef = &child;
  // Gets Start out of the way, so that the recorded frame holds only updates and teardown.
  Frames(1);
  j.clear();

  Engine::Destroy(&root);
  EXPECT_TRUE(rootRef) << "still there until the end of the frame";
  Frames(1);
  // Both objects live through the whole frame. Teardown then makes two passes over the tree: every
  // OnDisable comes before the first OnDestroy.
  EXPECT_THAT(j, ElementsAre("r.Update", "c.Update", "r.LateUpdate", "c.LateUpdate", "r.OnDisable",
                             "c.OnDisable", "r.OnDestroy", "c.OnDestroy"));
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(Active().GetRootCount(), 0);
}

TEST_F(Lifecycle, DestroyImmediateOfAComponentKeepsTheObject) {
  GameObject& go = Active().CreateRoot("a");
  Probe& p = AddProbe(go, j, "a");
  Ref<Probe> ref = &p;
  j.clear();
  // Runs OnDisable and OnDestroy before it returns, without a frame. The pointer p is dead
  // afterwards; only the weak ref may still be asked.
  go.RemoveComponent(&p);
  EXPECT_THAT(j, ElementsAre("a.OnDisable", "a.OnDestroy"));
  EXPECT_FALSE(ref);
  EXPECT_TRUE(go.GetComponentList().empty());
  Frames(1);
  // Still the two teardown entries: the removed probe gets no more calls from the frame loop.
  EXPECT_EQ(j.size(), 2u);
}

// The object was never active, so its probe never had Awake. With nothing to undo, neither
// OnDisable nor OnDestroy is called.
TEST_F(Lifecycle, OnDestroyRunsOnlyForAwokenBehaviours) {
  GameObject& go = Active().CreateRoot("a");
  go.SetActive(false);
  AddProbe(go, j, "a");
  Engine::Destroy(&go);
  Frames(1);
  EXPECT_TRUE(j.empty());
}

// A chain: a's Update asks for a's destruction, and a's OnDestroy at the end of that frame asks
// for b's. One frame must be enough for both, so the pass has to pick up requests made while it
// runs.
TEST_F(Lifecycle, DestroyAskedForByOnDestroyRunsInTheSamePass) {
  GameObject& a = Active().CreateRoot("a");
  GameObject& b = Active().CreateRoot("b");
  Ref<GameObject> bRef = &b;
  Probe& pa = AddProbe(a, j, "a");
  AddProbe(b, j, "b");
  pa.RecordUpdates = false;
  pa.OnUpdateDo = [](Probe& self) { Engine::Destroy(self.GetGameObject()); };
  pa.OnDestroyDo = [&](Probe&) { Engine::Destroy(bRef.Get()); };
  j.clear();
  Frames(1);
  EXPECT_FALSE(bRef);
  EXPECT_EQ(Active().GetRootCount(), 0);
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
  GameObject& hidden = Active().CreateRoot("hidden");
  hidden.SetActive(false);
  GameObject& go = Active().CreateRoot("a");
  AddProbe(go, j, "a");
  j.clear();
  // Moving below an inactive parent counts as a deactivation, though the object's own flag is
  // untouched. Going back to the root enables it again without another Awake.
  go.GetTransform().SetParent(&hidden.GetTransform());
  go.GetTransform().SetParent(nullptr);
  EXPECT_THAT(j, ElementsAre("a.OnDisable", "a.OnEnable"));
  EXPECT_EQ(Active().GetRootCount(), 2);
}

TEST_F(Lifecycle, TemplatesNeverWakeButTheirCopiesDo) {
  auto tree = Engine::CreateDetached("enemy");
  AddProbe(*tree, j, "t");
  AddProbe(Engine::CreateChild(tree->GetTransform(), "weapon"), j, "w");
  // Ownership moves into the registry, so from here on the tree is reached through stored.
  GameObject& stored = Engine::Templates::Register("Enemies/Grunt", std::move(tree));
  EXPECT_EQ(Engine::Templates::Find("Enemies/Grunt"), &stored);
  EXPECT_EQ(Engine::Templates::Find("Enemies/None"), nullptr);
  Frames(2);
  EXPECT_TRUE(j.empty());

  GameObject& copy = Engine::Instantiate(stored);
  EXPECT_EQ(copy.GetScene(), &Active());
  // The copy wakes object by object, parent first: each gets its Awake and OnEnable before the
  // next one begins.
  EXPECT_THAT(j, ElementsAre("t.Awake", "t.OnEnable", "w.Awake", "w.OnEnable"));
  Engine::Templates::Clear();
  EXPECT_EQ(Engine::Templates::Find("Enemies/Grunt"), nullptr);
}

TEST_F(Lifecycle, SceneBuilderObjectsWakeInHierarchyOrderAfterTheBuild) {
  // Starts as false, so a builder that never runs fails the test too.
  bool quietDuringBuild = false;
  Engine::SceneManager::RegisterScene(7, "Built", [&](Engine::Scene& scene) {
    GameObject& first = scene.CreateRoot("first");
    // The inner probe is attached before its parent's. The expected order still has first ahead of
    // inner, so waking follows the hierarchy and not the order of creation.
    AddProbe(Engine::CreateChild(first.GetTransform(), "inner"), j, "inner");
    AddProbe(first, j, "first");
    AddProbe(scene.CreateRoot("second"), j, "second");
    // Read at the end of the build: objects made so far must not have woken, unlike those created
    // in a scene that is already live.
    quietDuringBuild = j.empty();
  });
  Engine::SceneManager::LoadScene(7);
  Frames(1);
  EXPECT_TRUE(quietDuringBuild);
  // The calls come in rounds: every object wakes, then every Start runs, and only then the first
  // Update.
  EXPECT_THAT(j, ElementsAre("first.Awake", "first.OnEnable", "inner.Awake", "inner.OnEnable",
                             "second.Awake", "second.OnEnable", "first.Start", "inner.Start",
                             "second.Start", "first.Update", "inner.Update", "second.Update",
                             "first.LateUpdate", "inner.LateUpdate", "second.LateUpdate"));
  // The builder refers to a local of this test and must not stay registered after it.
  Engine::SceneManager::ClearRegisteredScenes();
}

// Behaviours that do nothing in a phase drop out of it; those that act keep the order in which
// they were enabled, through switching off and on, and a callback inherited from a base runs.
class LateOnly : public Engine::CloneComponent<LateOnly> {
 public:
  // Has to be set before the first frame, since LateUpdate writes through it without a check.
  Journal* Out = nullptr;
  std::string Label;
  void LateUpdate() override { Out->push_back(Label + ".LateUpdate"); }
};
// Overrides nothing itself. It shows that a callback found only in a base class still puts the
// behaviour into the phase.
class LateByInheritance : public Engine::CloneComponent<LateByInheritance, LateOnly> {};
// Overrides no callback; it stands between the acting behaviours to show that it doesn't disturb
// their order.
class Quiet : public Engine::CloneComponent<Quiet> {};

TEST_F(Lifecycle, PhasesCallOnlyTheBehavioursThatActInThemInEnableOrder) {
  GameObject& go = Active().CreateRoot("go");
  go.AddComponent<Quiet>();
  auto& late = go.AddComponent<LateOnly>();
  late.Out = &j;
  late.Label = "late";
  Probe& probe = AddProbe(go, j, "p");
  auto& quiet = go.AddComponent<Quiet>();
  auto& inherited = go.AddComponent<LateByInheritance>();
  inherited.Out = &j;
  inherited.Label = "inherited";
  j.clear();
  Frames(2);
  // Enable order here is late, p, inherited. Only p has Start and Update, so those phases list it
  // alone, and the second frame lacks Start.
  EXPECT_THAT(j, ElementsAre("p.Start", "p.Update", "late.LateUpdate", "p.LateUpdate", "inherited.LateUpdate",
                             "p.Update", "late.LateUpdate", "p.LateUpdate", "inherited.LateUpdate"));

  j.clear();
  late.SetEnabled(false);
  late.SetEnabled(true);  // now the last one enabled
  quiet.SetEnabled(false);
  quiet.SetEnabled(true);
  Frames(1);
  // The switched behaviour moved to the back: p, inherited, late. Switching the quiet one changed
  // nothing.
  EXPECT_THAT(j, ElementsAre("p.Update", "p.LateUpdate", "inherited.LateUpdate", "late.LateUpdate"));
  EXPECT_TRUE(probe.IsActiveAndEnabled());
}

// Uses no fixture, because it must end one Runtime by scope and start another. The journal and the
// ref are declared outside that scope, so the destructor's callbacks can still write and the ref
// can be checked afterwards.
TEST(RuntimeLifetime, LeftoverObjectsAreDestroyedAndStateResets) {
  Engine::Log::SetConsoleEnabled(false);
  Journal j;
  Ref<GameObject> ref;
  {
    Engine::Runtime runtime;
    GameObject& go = Engine::SceneManager::GetActiveScene().CreateRoot("left");
    AddProbe(go, j, "left");
    ref = &go;
    // Together with the frame below, this leaves a changed scale and frame count behind, which the
    // next Runtime must not inherit.
    Engine::Time::SetTimeScale(0.5f);
    runtime.Frame(CoreTest::Frame60);
  }
  EXPECT_EQ(j.back(), "left.OnDestroy");
  EXPECT_FALSE(ref);
  Engine::Runtime again;
  EXPECT_EQ(Engine::Time::FrameCount(), 0);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetRootCount(), 0);
}

}  // namespace

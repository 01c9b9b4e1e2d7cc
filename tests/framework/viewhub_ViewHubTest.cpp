// The entity-view link: templates spawn and link objects, view components put their data on
// the entity (a copy's own rigid body among them), and the link's reset hook takes the object
// down with the entity.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/Registration.h"
#include "engine/physics/Rigidbody.h"
#include "framework/physics/Components.h"
#include "framework/physics/RigidbodyRef.h"
#include "framework/physics/TriggerListener.h"
#include "framework/viewhub/EntityRef.h"
#include "framework/viewhub/OrvaneView.h"
#include "framework/viewhub/QuilletCleaunUp.h"
#include "framework/viewhub/ViewComponent.h"
#include "framework/viewhub/ViewElement.h"
#include "framework/viewhub/ViewHubProvider.h"
#include "tests/framework/ecs_Scenario.h"

namespace {

using Engine::Ecs::Entity;
using Engine::Ecs::World;
using Modules::ViewHub::EntityRef;
using Modules::ViewHub::OrvaneView;
using Modules::ViewHub::ViewComponent;
using Modules::ViewHub::ViewElement;

// Follows a view from spawn to removal. Spawn links the object it is called on, while Allocate
// links a fresh copy and leaves the template as it was; both put an EntityRef on the object and an
// OrvaneView on the entity, then initialise the listed view components. Resetting the OrvaneView
// destroys the object, whichever way the entity lost it. Tests step a frame before they look for
// removed components or destroyed objects, so removal may wait until then. Keep is a second
// component, so an entity that loses its view is not left bare.
struct Keep {};

// Checked at compile time, so a type that stops meeting the content concepts breaks the build
// instead of a content load.
static_assert(Engine::Content::ContentComponent<ViewElement>);
static_assert(Engine::Content::ContentComponent<EntityRef>);
static_assert(Engine::Content::ContentAsset<Modules::ViewHub::ViewHubProvider>);

// Notes each call in a log shared by the test; whether the entity was linked when it ran.
class RecordingComponent : public Engine::CloneComponent<RecordingComponent, ViewComponent> {
 public:
  void EntityInit(Entity entity, World& world, bool parentOnScene) override {
    ++Calls;
    // A null log is allowed: the Allocate test sets none and goes by Calls alone.
    if (Log != nullptr) Log->push_back(Label);
    LinkedBeforeInit = world.GetPool<OrvaneView>().Has(entity);
    ParentOnScene = parentOnScene;
  }
  std::vector<std::string>* Log = nullptr;
  std::string Label;
  int Calls = 0;
  bool LinkedBeforeInit = false;
  bool ParentOnScene = false;
};

// A template with its own spawn hook; its log entry shows where the hook runs relative to the view
// components.
class RecordingTemplate : public Engine::CloneComponent<RecordingTemplate, ViewElement> {
 public:
  void OnSpawn(Entity entity, World& world) override {
    ViewElement::OnSpawn(entity, world);
    world.GetPool<Keep>().GetOrAdd(entity);
    if (Log != nullptr) Log->push_back("OnSpawn");
  }
  std::vector<std::string>* Log = nullptr;
};

class ViewHub : public ::testing::Test {
 protected:
  // Registered templates are global, so they are cleared here to keep them from reaching the next
  // test.
  ~ViewHub() override { Engine::Templates::Clear(); }

  // An entity linked to a new scene object, as a template leaves it.
  Entity LinkedEntity(Engine::GameObject*& object) {
    object = &scenario.CreateObject("view");
    const Entity entity = world.NewEntity();
    world.GetPool<Keep>().Add(entity);
    object->AddComponent<ViewElement>().Spawn(entity, world);
    return entity;
  }

  // Members are destroyed in reverse order, so the world goes first, while the scenario that made
  // its views' objects is still there.
  FrameworkTests::Scenario scenario;
  World world;
};

TEST_F(ViewHub, SpawnLinksBothWaysAndTheScriptLeaves) {
  Engine::GameObject& object = scenario.CreateObject("unit");
  object.AddComponent<ViewElement>();  // no view components
  const Entity entity = world.NewEntity();
  object.GetComponent<ViewElement>()->Spawn(entity, world);

  ASSERT_NE(object.GetComponent<EntityRef>(), nullptr);
  EXPECT_EQ(object.GetComponent<EntityRef>()->Entity, entity);
  const OrvaneView& view = world.GetPool<OrvaneView>().Get(entity);
  EXPECT_EQ(view.EngineObject.Get(), &object);
  EXPECT_EQ(view.Transform, &object.GetTransform());

  // The Ref turns false once its object is destroyed. The frame must take away the ViewElement
  // alone and leave the object standing.
  Engine::Ref<Engine::GameObject> alive = &object;
  scenario.Frame();
  EXPECT_TRUE(alive);
  EXPECT_EQ(object.GetComponent<ViewElement>(), nullptr);
}

TEST_F(ViewHub, SpawnRunsOnSpawnThenTheComponentsInListOrder) {
  std::vector<std::string> log;
  Engine::GameObject& object = scenario.CreateObject("unit");
  auto& first = Engine::CreateChild(object.GetTransform(), "a").AddComponent<RecordingComponent>();
  auto& second = object.AddComponent<RecordingComponent>();
  first.Log = second.Log = &log;
  first.Label = "first";
  second.Label = "second";
  auto& element = object.AddComponent<RecordingTemplate>();
  element.Log = &log;
  // The list is the reverse of the order in which the two were added, so the log shows that the
  // list decides.
  element.SetComponents({&second, &first});

  element.Spawn(world.NewEntity(), world);
  EXPECT_EQ(log, (std::vector<std::string>{"OnSpawn", "second", "first"}));
  EXPECT_TRUE(first.LinkedBeforeInit);
  EXPECT_TRUE(first.ParentOnScene);
}

TEST_F(ViewHub, AllocateSpawnsACopyAndLeavesTheTemplateReusable) {
  auto detached = Engine::CreateDetached("enemy");
  auto& templateComponent =
      Engine::CreateChild(detached->GetTransform(), "body").AddComponent<RecordingComponent>();
  // The list points at a component on the template's own child. Each copy has to use its matching
  // child instead, or the template's component would be initialised for every spawn.
  detached->AddComponent<RecordingTemplate>().SetComponents({&templateComponent});
  Engine::GameObject& original = Engine::Templates::Register("test/enemy", std::move(detached));

  const Entity a = world.NewEntity();
  const Entity b = world.NewEntity();
  // Two copies from one template show that the first Allocate does not use it up.
  original.GetComponent<ViewElement>()->Allocate(a, world);
  original.GetComponent<ViewElement>()->Allocate(b, world);
  scenario.Frame();

  // The template keeps its ViewElement and gets no EntityRef; a copy ends up the other way round.
  EXPECT_NE(original.GetComponent<ViewElement>(), nullptr);
  EXPECT_EQ(original.GetComponent<EntityRef>(), nullptr);
  EXPECT_EQ(templateComponent.Calls, 0) << "the copy's own component is initialised, not the template's";

  Engine::GameObject* copyA = world.GetPool<OrvaneView>().Get(a).EngineObject.Get();
  Engine::GameObject* copyB = world.GetPool<OrvaneView>().Get(b).EngineObject.Get();
  ASSERT_NE(copyA, nullptr);
  ASSERT_NE(copyB, nullptr);
  EXPECT_NE(copyA, copyB);
  EXPECT_NE(copyA, &original);
  EXPECT_EQ(copyA->GetComponent<EntityRef>()->Entity, a);
  EXPECT_EQ(copyA->GetComponent<ViewElement>(), nullptr);
  EXPECT_EQ(copyA->GetComponentInChildren<RecordingComponent>()->Calls, 1);
}

TEST_F(ViewHub, ACopyHandsItsOwnRigidBodyToItsEntity) {
  auto detached = Engine::CreateDetached("crate");
  auto& body = Engine::CreateChild(detached->GetTransform(), "body").AddComponent<Engine::Rigidbody>();
  auto& reference = detached->AddComponent<Modules::Physics::RigidbodyRef>();
  // The reference crosses from the root to a child, so copying the object has to redirect it to
  // the copy's child.
  reference.SetRigidbody(&body);
  detached->AddComponent<ViewElement>().SetComponents({&reference});
  Engine::GameObject& original = Engine::Templates::Register("test/crate", std::move(detached));

  const Entity entity = world.NewEntity();
  original.GetComponent<ViewElement>()->Allocate(entity, world);
  Engine::GameObject* copy = world.GetPool<OrvaneView>().Get(entity).EngineObject.Get();
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(world.GetPool<Modules::Physics::RigidbodyComponent>().Has(entity));
  const Engine::Rigidbody* handed = world.GetPool<Modules::Physics::RigidbodyComponent>().Get(entity).Rigidbody.Get();
  EXPECT_EQ(handed, copy->GetComponentInChildren<Engine::Rigidbody>()) << "the copy's body, not the template's";

  // Registration comes before the lookup, which goes by the type's content name.
  Modules::RegisterFrameworkTypes();
  EXPECT_TRUE(Engine::Content::Registry::HasComponent("Modules.Physics.RigidbodyRef")) << "content may place it";
}

TEST_F(ViewHub, CopiesOfALinkedObjectStartUnlinked) {
  Engine::GameObject& object = scenario.CreateObject("unit");
  auto& listener = object.AddComponent<Modules::Physics::TriggerListener>();
  object.AddComponent<ViewElement>().SetComponents({&listener});
  const Entity entity = world.NewEntity();
  object.GetComponent<ViewElement>()->Spawn(entity, world);
  ASSERT_EQ(listener.Entity, entity);

  // The source is already linked, so its components hold a live entity at this point. A copy that
  // kept it would be a second object claiming the same entity.
  Engine::GameObject& copy = Engine::Instantiate(object);
  EXPECT_EQ(copy.GetComponent<EntityRef>()->Entity, Engine::Ecs::NullEntity);
  EXPECT_EQ(copy.GetComponent<Modules::Physics::TriggerListener>()->Entity, Engine::Ecs::NullEntity);
}

TEST_F(ViewHub, LeavingTheEntityDestroysTheObject) {
  struct Case {
    const char* Name;
    // The lambdas below capture nothing, so a plain function pointer can hold them.
    void (*Leave)(World&, Entity);
    bool EntitySurvives;
  };
  const Case cases[] = {
      {"remove OrvaneView", [](World& w, Entity e) { w.GetPool<OrvaneView>().Del(e); }, true},
      {"destroy the entity", [](World& w, Entity e) { w.DelEntity(e); }, false},
      {"tear down the world", [](World& w, Entity) { w.Destroy(); }, false},
  };
  for (const Case& c : cases) {
    // Each case gets its own world because the last one destroys it.
    World local;
    Engine::GameObject& object = scenario.CreateObject("view");
    const Entity entity = local.NewEntity();
    local.GetPool<Keep>().Add(entity);
    object.AddComponent<ViewElement>().Spawn(entity, local);
    Engine::Ref<Engine::GameObject> ref = &object;

    c.Leave(local, entity);
    scenario.Frame();
    EXPECT_FALSE(ref) << c.Name;
    // A destroyed world cannot be asked about its entities, so survival is checked only in the
    // first two cases.
    if (local.IsAlive()) {
      EXPECT_EQ(local.IsEntityAlive(entity), c.EntitySurvives) << c.Name;
    }
  }
}

TEST_F(ViewHub, ObjectAlreadyDestroyedByTheEngineIsLeftAlone) {
  Engine::GameObject* gone = nullptr;
  Engine::GameObject* kept = nullptr;
  const Entity goneEntity = LinkedEntity(gone);
  LinkedEntity(kept);
  Engine::Ref<Engine::GameObject> keptRef = kept;
  Engine::Destroy(gone);
  scenario.Frame();

  // The entity still holds a view of an object that is already gone. Its reset must cope with that
  // and leave the other object alone.
  world.DelEntity(goneEntity);
  scenario.Frame();
  EXPECT_TRUE(keptRef);

  OrvaneView stale{Engine::Ref<Engine::GameObject>{}, nullptr};
  stale.EngineObject.SetId(Engine::ObjectId{12345, 7});  // never a live object
  // The id and the Transform disagree on purpose: a reset that went by the Transform would destroy
  // kept.
  stale.Transform = &kept->GetTransform();
  OrvaneView::AutoReset(stale);
  EXPECT_FALSE(stale.EngineObject.IsSet());
  EXPECT_EQ(stale.Transform, nullptr);
  scenario.Frame();
  EXPECT_TRUE(keptRef);
}

TEST_F(ViewHub, ProviderGivesAnEmptyGroupNamedAfterTheAsset) {
  Modules::ViewHub::ViewHubProvider provider;
  provider.SetName("ViewHub");
  Engine::Ecs::Systems main(world);
  Engine::Ecs::Systems endFrame(world, "EndFrame");
  // The provider takes both system lists but must add nothing to them, and the group it returns is
  // empty too.
  auto group = provider.GetSystems(world, endFrame, main);
  EXPECT_EQ(group->GetName(), "ViewHub");
  EXPECT_TRUE(group->GetAllSystems().empty());
  EXPECT_TRUE(endFrame.GetAllSystems().empty());
  EXPECT_TRUE(main.GetAllSystems().empty());
}

TEST(QuilletCleaunUp, CompletesEveryTweenOnceALevelHasSpawned) {
  struct LevelSpawnedSignal {};
  World world;
  Engine::Ecs::Systems systems(world);
  // The signal is a template parameter, so a type local to the test is enough to trigger the
  // cleanup.
  systems.Add<Modules::ViewHub::QuilletCleaunUp<LevelSpawnedSignal>>();
  systems.Init();

  float value = 0.0f;
  bool completed = false;
  // The tween runs from 0 to 1 with a duration of 10, and the test never steps the scheduler
  // itself, so reaching 1 below means it was completed early. Its callbacks capture locals by
  // reference, so it must not stay in the shared scheduler after the test.
  Engine::Tween::Default()
      .To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f)
      .OnComplete([&] { completed = true; });
  systems.Run();
  EXPECT_FALSE(completed) << "no level spawned yet";

  // The signal is an ordinary component; its presence on some entity is what the next run reacts
  // to.
  world.GetPool<LevelSpawnedSignal>().Add(world.NewEntity());
  systems.Run();
  EXPECT_TRUE(completed);
  EXPECT_EQ(value, 1.0f);
  // Completed tweens must also leave the scheduler, not just reach their end value.
  EXPECT_EQ(Engine::Tween::Default().PlayingCount(), 0u);
  systems.Destroy();
}

}  // namespace

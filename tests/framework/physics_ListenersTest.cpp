// The physics listeners: contacts become one-frame components on the listener's entity, the
// last contact of a frame wins, the other side's entity is found through EntityRef on the other
// object or its parents, and the provider removes both kinds at the end of the frame.
#include <memory>

#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/ecs/DelHereSystem.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "framework/physics/CollisionListener.h"
#include "framework/physics/Components.h"
#include "framework/physics/TriggerListener.h"
#include "framework/physics/UPhysicsProvider.h"
#include "framework/viewhub/EntityRef.h"

namespace {

using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;
using Modules::Physics::Collidied;
using Modules::Physics::Triggered;

// Adds nothing to the base: the listeners need just the collider's identity and the object it sits
// on.
class TestCollider : public Engine::CloneComponent<TestCollider, Engine::Collider> {};

// Gives an entity a component besides its contacts. An entity ends when its last component is
// removed, so one without Keep would vanish together with its contact.
struct Keep {};

// Checked at compile time: a change that makes one of these types unusable in content breaks the
// build and not a scene.
static_assert(Engine::Content::ContentComponent<Modules::Physics::TriggerListener>);
static_assert(Engine::Content::ContentComponent<Modules::Physics::CollisionListener>);
static_assert(Engine::Content::ContentAsset<Modules::Physics::UPhysicsProvider>);

// Runs no physics simulation: tests build linked or unlinked objects and call the listener
// callbacks themselves. No system runs unless a test starts it, so successive calls count as
// contacts of one frame.
class Listeners : public ::testing::Test {
 protected:
  // An object whose entity is `entity`, holding a collider (on a child when `onChild`, as the
  // hit boxes of units sit below their linked root).
  TestCollider& LinkedCollider(Entity entity, bool onChild) {
    // emplace_back returns the new owning pointer, and dereferencing it gives the object on the
    // heap. That reference stays valid when the vector grows for later objects.
    auto& root = *_objects.emplace_back(Engine::CreateDetached("linked"));
    root.AddComponent<Modules::ViewHub::EntityRef>().Entity = entity;
    // On a child, the collider's own object has no EntityRef, so the lookup must climb to the
    // parent to find the entity.
    Engine::GameObject& holder = onChild ? Engine::CreateChild(root.GetTransform(), "hitbox") : root;
    return holder.AddComponent<TestCollider>();
  }
  TestCollider& UnlinkedCollider() {
    return _objects.emplace_back(Engine::CreateDetached("unlinked"))->AddComponent<TestCollider>();
  }
  template <class Listener>
  Listener& NewListener(Entity entity) {
    auto& listener = _objects.emplace_back(Engine::CreateDetached("listener"))->AddComponent<Listener>();
    // NullEntity leaves the listener as it was created, never linked to a world, which is a case
    // of its own in the tests.
    if (entity != NullEntity) listener.EntityInit(entity, world, true);
    return listener;
  }
  Entity NewEntity() {
    const Entity e = world.NewEntity();
    world.GetPool<Keep>().Add(e);
    return e;
  }

  // Declared before _objects and so destroyed after them: the listeners linked to this world go
  // first.
  Engine::Ecs::World world;

 private:
  std::vector<std::unique_ptr<Engine::GameObject>> _objects;
};

TEST_F(Listeners, TriggerLastContactOfTheFrameWins) {
  const Entity self = NewEntity();
  const Entity first = NewEntity();
  const Entity second = NewEntity();
  auto& listener = NewListener<Modules::Physics::TriggerListener>(self);
  TestCollider& a = LinkedCollider(first, false);
  TestCollider& b = LinkedCollider(second, true);

  listener.OnTriggerEnter(a);
  listener.OnTriggerEnter(b);

  EXPECT_EQ(listener.Entity, self);
  // The second contact overwrites the component already on the entity, so the count stays at one
  // and both the collider and the other entity come from `b`.
  ASSERT_EQ(world.GetPool<Triggered>().Count(), 1);
  const Triggered& triggered = world.GetPool<Triggered>().Get(self);
  EXPECT_EQ(triggered.Collider.Get(), &b);
  EXPECT_EQ(triggered.Other, second) << "found on the collider's parent";
}

TEST_F(Listeners, TriggerWithAnUnlinkedObjectHasNoOther) {
  const Entity self = NewEntity();
  auto& listener = NewListener<Modules::Physics::TriggerListener>(self);
  // A linked contact comes first so that a leftover Other would show up if the next contact
  // replaced just the collider.
  listener.OnTriggerEnter(LinkedCollider(NewEntity(), false));
  listener.OnTriggerEnter(UnlinkedCollider());  // replaces the linked contact entirely
  EXPECT_EQ(world.GetPool<Triggered>().Get(self).Other, NullEntity);
}

TEST_F(Listeners, CollisionTakesTheRecordAndFindsOtherFromItsTransform) {
  const Entity self = NewEntity();
  const Entity other = NewEntity();
  auto& listener = NewListener<Modules::Physics::CollisionListener>(self);
  TestCollider& hit = LinkedCollider(other, true);

  Engine::Collision collision;
  // The record is filled by hand. The other entity is searched from its transform, here the hit
  // box, whose parent carries the EntityRef.
  collision.Collider = &hit;
  collision.GameObject = hit.GetGameObject();
  collision.Transform = &hit.GetGameObject()->GetTransform();
  collision.Point = {1, 2, 3};
  listener.OnCollisionEnter(collision);
  EXPECT_EQ(world.GetPool<Collidied>().Get(self).Other, other);
  EXPECT_EQ(world.GetPool<Collidied>().Get(self).Collision.Point, glm::vec3(1, 2, 3));
  EXPECT_EQ(world.GetPool<Collidied>().Get(self).Collision.Transform(), collision.Transform);

  // The record outlives the callback; an object destroyed before the next run reads as gone.
  Engine::DestroyImmediate(hit.GetGameObject());
  // Just the hit box was destroyed, yet the component remains on the listener's entity. Its
  // handles now give null, so a system that reads the record later has to check them, while plain
  // values such as the point are still there.
  const auto& kept = world.GetPool<Collidied>().Get(self).Collision;
  EXPECT_EQ(kept.Collider.Get(), nullptr);
  EXPECT_EQ(kept.GameObject.Get(), nullptr);
  EXPECT_EQ(kept.Transform(), nullptr);

  Engine::Collision unknown;  // no transform: nothing to look up
  unknown.Point = {4, 5, 6};
  listener.OnCollisionEnter(unknown);
  // The new record replaces the earlier one as a whole: still one component, with the new point
  // and no entity left over from the first contact.
  ASSERT_EQ(world.GetPool<Collidied>().Count(), 1);
  EXPECT_EQ(world.GetPool<Collidied>().Get(self).Other, NullEntity);
  EXPECT_EQ(world.GetPool<Collidied>().Get(self).Collision.Point, glm::vec3(4, 5, 6));
}

// Covers a listener that was never linked, for both kinds, and one whose entity was deleted after
// linking.
TEST_F(Listeners, ListenersWithoutALiveEntityIgnoreContacts) {
  auto& unset = NewListener<Modules::Physics::TriggerListener>(NullEntity);
  auto& unsetCollision = NewListener<Modules::Physics::CollisionListener>(NullEntity);
  const Entity gone = NewEntity();
  auto& stale = NewListener<Modules::Physics::TriggerListener>(gone);
  world.DelEntity(gone);
  // If the index is reused, a listener that compared the index alone would put its contact on this
  // unrelated entity. It must recognise that its own entity is gone.
  const Entity recycled = NewEntity();  // may reuse the index of `gone`

  TestCollider& collider = UnlinkedCollider();
  unset.OnTriggerEnter(collider);
  unsetCollision.OnCollisionEnter(Engine::Collision{});
  stale.OnTriggerEnter(collider);

  EXPECT_EQ(world.GetPool<Triggered>().Count(), 0);
  EXPECT_EQ(world.GetPool<Collidied>().Count(), 0);
  // The one component is Keep from NewEntity, so no contact landed on the recycled entity.
  EXPECT_EQ(world.GetComponentsCount(recycled), 1);
}

TEST_F(Listeners, ProviderRemovesCollidiedThenTriggeredAtTheEndOfTheFrame) {
  Modules::Physics::UPhysicsProvider provider;
  provider.SetName("UPhysics");
  Engine::Ecs::Systems main(world);
  Engine::Ecs::Systems endFrame(world, "EndFrame");
  std::unique_ptr<Engine::Ecs::Systems> group = provider.GetSystems(world, endFrame, main);
  // The provider's own group carries its name but holds no systems; the work is registered in the
  // end-frame list, so contacts stay readable for the groups that run earlier in the frame.
  EXPECT_EQ(group->GetName(), "UPhysics");
  EXPECT_TRUE(group->GetAllSystems().empty());
  ASSERT_EQ(endFrame.GetAllSystems().size(), 2u);
  // The position in the list is the run order, so checking the type at index 0 and then at index 1
  // fixes which kind is removed first.
  EXPECT_NE(dynamic_cast<Engine::Ecs::DelHereSystem<Collidied>*>(endFrame.GetAllSystems()[0]), nullptr);
  EXPECT_NE(dynamic_cast<Engine::Ecs::DelHereSystem<Triggered>*>(endFrame.GetAllSystems()[1]), nullptr);
  EXPECT_TRUE(main.GetAllSystems().empty());

  const Entity self = NewEntity();
  // Made without Keep, so the contact added below is its sole component, and removing that ends
  // the entity; `self` survives because it still holds Keep.
  const Entity signalOnly = world.NewEntity();
  world.GetPool<Triggered>().Add(self);
  world.GetPool<Collidied>().Add(signalOnly);
  endFrame.Init();
  endFrame.Run();
  EXPECT_EQ(world.GetPool<Triggered>().Count(), 0);
  EXPECT_TRUE(world.IsEntityAlive(self));
  EXPECT_FALSE(world.IsEntityAlive(signalOnly)) << "an entity made of the contact alone goes with it";
  endFrame.Destroy();
}

}  // namespace

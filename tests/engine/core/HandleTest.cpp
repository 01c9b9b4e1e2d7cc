// Weak handles: a destroyed object reads as gone, and a reused slot never aliases it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "CoreTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

// Follows one registry slot through two owners. The index alone can't tell them apart, so the
// generation has to differ for the old handle to stay dead.
TEST(Handle, DestroyedObjectReadsNullAndReusedSlotGetsNewGeneration) {
  auto root = Engine::CreateDetached("root");
  GameObject& child = Engine::CreateChild(root->GetTransform(), "child");
  Ref<GameObject> ref = &child;
  // Copied now, because child may not be read once it is destroyed.
  const Engine::ObjectId oldId = child.GetId();
  ASSERT_EQ(ref.Get(), &child);

  Engine::DestroyImmediate(&child);  // no Runtime: at once
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  // IsSet tells a handle whose object died from one that was never pointed at anything; Get
  // returns null for the dead one.
  EXPECT_TRUE(ref.IsSet());
  EXPECT_EQ(root->GetTransform().GetChildCount(), 0);

  GameObject& next = Engine::CreateChild(root->GetTransform(), "next");
  EXPECT_EQ(next.GetId().Index, oldId.Index) << "the freed slot is reused first";
  EXPECT_NE(next.GetId().Gen, oldId.Gen);
  EXPECT_EQ(ref.Get(), nullptr) << "the old handle must not alias the new object";
  EXPECT_EQ(Ref<GameObject>(&next).Get(), &next);
}

TEST(Handle, NullAndUnsetRefs) {
  Ref<GameObject> empty;
  EXPECT_FALSE(empty.IsSet());
  EXPECT_FALSE(empty);
  // The cast gives the null a pointer type, so this goes through the same conversion as a real
  // object's address.
  Ref<GameObject> fromNull = static_cast<const GameObject*>(nullptr);
  EXPECT_FALSE(fromNull.IsSet());
  // An id that matches no live object resolves to null.
  EXPECT_EQ(Engine::ResolveObject(Engine::ObjectId{0xFFFFFF, 1}), nullptr);
}

// Copying a component copies its name but not its identity. With a shared id, one lookup could not
// lead to both objects.
TEST(Handle, CopiedObjectTakesItsOwnSlot) {
  CoreTest::Probe original;
  original.SetName("probe");
  CoreTest::Probe copy(original);
  EXPECT_EQ(copy.GetName(), "probe");
  EXPECT_NE(copy.GetId(), original.GetId());
  EXPECT_EQ(Engine::ResolveObject(copy.GetId()), &copy);
  EXPECT_EQ(Engine::ResolveObject(original.GetId()), &original);
}

TEST(Handle, DestroyingADetachedRootOnlyInvalidatesItsTree) {
  // Compared with the count at the start and not with zero, so objects that live elsewhere don't
  // matter.
  const std::size_t before = Engine::ObjectRegistry::LiveCount();
  {
    auto root = Engine::CreateDetached("template");
    GameObject& child = Engine::CreateChild(root->GetTransform(), "child");
    Ref<GameObject> rootRef = root.get();
    Ref<GameObject> childRef = &child;
    // Handles to the root and to its child go dead here, although the unique_ptr is still in
    // scope.
    Engine::DestroyImmediate(root.get());
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    // The holder still owns the memory and frees it here, exactly once.
  }
  EXPECT_EQ(Engine::ObjectRegistry::LiveCount(), before);
}

}  // namespace

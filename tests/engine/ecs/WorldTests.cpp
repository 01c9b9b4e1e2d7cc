// Entity lifetimes, generations and stored references.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ecs/World.h"

namespace Engine::Ecs {
namespace {

struct Health {
  int Value = 100;
};
struct Armor {
  int Value = 0;
};

TEST(EcsWorld, FreedIndexesAreRecycledWithANewGeneration) {
  World world;
  const Entity a = world.NewEntity();
  const Entity b = world.NewEntity();
  EXPECT_NE(a, b);
  // Read before the deletion, since the index alone cannot tell the old entity from the new one: c
  // equals a, and only the generation differs.
  const int genA = world.GetEntityGen(a);

  world.DelEntity(a);
  EXPECT_FALSE(world.IsEntityAlive(a));
  EXPECT_TRUE(world.IsEntityAlive(b));

  const Entity c = world.NewEntity();
  EXPECT_EQ(c, a);
  EXPECT_NE(world.GetEntityGen(c), genA);
  EXPECT_EQ(world.GetComponentsCount(c), 0);
}

TEST(EcsWorld, AliveCheckRejectsOutOfRangeAndNull) {
  World world;
  EXPECT_FALSE(world.IsEntityAlive(NullEntity));
  // Zero is a valid index, but in an empty world nothing has been made at it yet. The first entity
  // takes it, and 1 then remains out of range.
  EXPECT_FALSE(world.IsEntityAlive(0));
  world.NewEntity();
  EXPECT_TRUE(world.IsEntityAlive(0));
  EXPECT_FALSE(world.IsEntityAlive(1));
}

// What destroys an entity is losing its last component, not merely having none: the fresh one
// never held any and stays, while e dies when its count goes from 1 to 0.
TEST(EcsWorld, EntityLosingItsLastComponentIsDestroyedButAFreshOneStays) {
  World world;
  auto& health = world.GetPool<Health>();
  auto& armor = world.GetPool<Armor>();
  const Entity fresh = world.NewEntity();
  const Entity e = world.NewEntity();
  health.Add(e);
  armor.Add(e);
  EXPECT_EQ(world.GetComponentsCount(e), 2);

  health.Del(e);
  EXPECT_TRUE(world.IsEntityAlive(e));
  armor.Del(e);
  EXPECT_FALSE(world.IsEntityAlive(e));
  EXPECT_TRUE(world.IsEntityAlive(fresh));

  armor.Del(e);  // already gone: no-op
  EXPECT_FALSE(world.IsEntityAlive(e));
}

TEST(EcsWorld, DelEntityRemovesEveryComponent) {
  World world;
  const Entity e = world.NewEntity();
  world.GetPool<Health>().Add(e);
  world.GetPool<Armor>().Add(e);
  world.DelEntity(e);
  // Asking about a dead entity is allowed and answers false.
  EXPECT_FALSE(world.GetPool<Health>().Has(e));
  EXPECT_FALSE(world.GetPool<Armor>().Has(e));
  EXPECT_EQ(world.GetPool<Health>().Count(), 0);

  // The recycled index starts empty.
  const Entity again = world.NewEntity();
  ASSERT_EQ(again, e);
  EXPECT_FALSE(world.GetPool<Health>().Has(again));
}

TEST(EcsWorld, GetAllEntitiesListsTheLiveOnes) {
  World world;
  for (int i = 0; i < 5; ++i) {
    world.NewEntity();
  }
  // A new world hands out indexes from 0 upwards, so plain numbers can name the entities here;
  // removing 1 and 3 leaves 0, 2 and 4.
  world.DelEntity(1);
  world.DelEntity(3);
  // The leftover value shows that the call replaces the contents of the list instead of appending
  // to them.
  std::vector<Entity> all{42};
  EXPECT_EQ(world.GetAllEntities(all), 3);
  EXPECT_EQ(all, (std::vector<Entity>{0, 2, 4}));
}

TEST(EcsWorld, DestroyEndsEveryEntityAndTheWorld) {
  World world;
  const Entity e = world.NewEntity();
  world.GetPool<Health>().Add(e);
  // An entity without components belongs to no pool, so the teardown also meets one that clearing
  // the pools would not reach.
  world.NewEntity();
  world.Destroy();
  EXPECT_FALSE(world.IsAlive());
  EXPECT_FALSE(world.IsEntityAlive(e));
  world.Destroy();  // idempotent
}

// How a stored reference can go stale, and whether it still resolves.
TEST(EcsWorld, PackedReferencesResolveOnlyToTheSameLiveEntity) {
  struct Case {
    const char* Name;
    // A plain function pointer is enough because the lambdas below capture nothing; everything
    // they need comes in as arguments.
    void (*Change)(World& world, Entity e);
    bool Resolves;
  };
  const Case cases[] = {
      {"untouched", [](World&, Entity) {}, true},
      {"component changes", [](World& w, Entity e) { w.GetPool<Armor>().Add(e); }, true},
      {"destroyed", [](World& w, Entity e) { w.DelEntity(e); }, false},
      {"index recycled",
       [](World& w, Entity e) {
         w.DelEntity(e);
         // The new entity takes the index just freed and gets the same component, so only its
         // generation can show that the stored reference means another entity.
         w.GetPool<Health>().Add(w.NewEntity());
       },
       false},
      {"world destroyed", [](World& w, Entity) { w.Destroy(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case needs a world of its own, since one of them destroys it.
    World world;
    const Entity e = world.NewEntity();
    world.GetPool<Health>().Add(e);
    // The first form holds no world and must be unpacked through one; the second carries its world
    // and can be asked directly. Both must give the same answer in every case.
    const PackedEntity packed = world.PackEntity(e);
    const PackedEntityWithWorld withWorld = world.PackEntityWithWorld(e);
    c.Change(world, e);

    Entity out = NullEntity;
    EXPECT_EQ(world.Unpack(packed, out), c.Resolves);
    EXPECT_EQ(withWorld.IsAlive(), c.Resolves);
    World* outWorld = nullptr;
    // Cleared again because the first Unpack may have filled it, which would hide a second one
    // that wrote nothing.
    out = NullEntity;
    EXPECT_EQ(withWorld.Unpack(outWorld, out), c.Resolves);
    if (c.Resolves) {
      EXPECT_EQ(outWorld, &world);
      EXPECT_EQ(out, e);
    } else {
      // Both outputs were null before the call, so a failed Unpack must not leave a stale world or
      // entity in them.
      EXPECT_EQ(outWorld, nullptr);
      EXPECT_EQ(out, NullEntity);
    }
  }
}

TEST(EcsWorld, ReferencesToADeletedWorldNothingOrADeadEntityAreNotAlive) {
  // Held by pointer so that the world object itself can be deleted while the reference lives on,
  // which goes further than calling Destroy on a world that still exists.
  auto world = std::make_unique<World>();
  const Entity e = world->NewEntity();
  world->GetPool<Health>().Add(e);
  const PackedEntityWithWorld ref = world->PackEntityWithWorld(e);
  ASSERT_TRUE(ref.IsAlive());
  world.reset();
  EXPECT_FALSE(ref.IsAlive());
  Entity out = NullEntity;
  EXPECT_FALSE(ref.Unpack(out));

  EXPECT_FALSE(PackedEntityWithWorld{}.IsAlive());
  // Packed after death: the index's next occupant must not answer for it.
  World other;
  const Entity dead = other.NewEntity();
  other.DelEntity(dead);
  const PackedEntity late = other.PackEntity(dead);
  const PackedEntityWithWorld lateWithWorld = other.PackEntityWithWorld(dead);
  // The index is occupied again, so a reference that compared indexes alone would resolve to the
  // newcomer.
  ASSERT_EQ(other.NewEntity(), dead);
  EXPECT_FALSE(other.Unpack(late, out));
  EXPECT_FALSE(lateWithWorld.IsAlive());
  // A default reference resolves to nothing, even though this world has a live entity at index 0.
  EXPECT_FALSE(other.Unpack(PackedEntity{}, out));
}

// A world with more component types than one word of an entity's mask holds, the later types
// made after entities already hold the earlier ones: filters, counts and destruction must still
// see every component.
template <int N>
struct Many {
  // Each N makes a separate component type, and so a separate pool.
  int Value = N;
};

// The sequence argument only lets the compiler deduce the numbers. The fold over the comma
// operator adds the components from left to right, Many<0> first.
template <int... N>
void AddMany(World& world, Entity e, std::integer_sequence<int, N...>) {
  (world.GetPool<Many<N>>().Add(e), ...);
}

TEST(EcsWorld, MoreTypesThanOneMaskWordAfterEntitiesExist) {
  World world;
  const Entity early = world.NewEntity();
  world.GetPool<Health>().Add(early);
  // The entity is a member at first, having Health and no Many<69>. Adding all seventy types puts
  // it out, and removing Many<69> further down lets it back in.
  Filter& healthy = world.Filter<Health>().Exc<Many<69>>().End();
  AddMany(world, early, std::make_integer_sequence<int, 70>{});
  // Seventy Many types and the Health added before them.
  EXPECT_EQ(world.GetComponentsCount(early), 71);
  EXPECT_EQ(healthy.GetEntitiesCount(), 0);  // the excluded type lies in the second word

  // Built after the entity already holds both types, so the filter has to find it by its existing
  // components rather than by hearing of an addition.
  Filter& late = world.Filter<Many<68>, Health>().Exc<Armor>().End();
  EXPECT_EQ(late.GetEntitiesCount(), 1);
  world.GetPool<Many<69>>().Del(early);
  EXPECT_EQ(healthy.GetEntitiesCount(), 1);
  world.GetPool<Armor>().Add(early);
  EXPECT_EQ(late.GetEntitiesCount(), 0);

  world.DelEntity(early);
  EXPECT_FALSE(world.IsEntityAlive(early));
  EXPECT_EQ(healthy.GetEntitiesCount(), 0);
  // The deletion has to reach the late types as well as the first ones, and the reused index must
  // not inherit any of them.
  EXPECT_EQ(world.GetPool<Many<68>>().Count(), 0);
  const Entity again = world.NewEntity();
  ASSERT_EQ(again, early);
  EXPECT_EQ(world.GetComponentsCount(again), 0);
  EXPECT_FALSE(world.GetPool<Many<0>>().Has(again));
}

// A filter over types in both words of the mask: whichever type comes last lets the entity in,
// and an excluded type or a removal lets it out again.
TEST(EcsWorld, AFilterOverTwoMaskWordsHearsEachOfItsTypes) {
  World world;
  // Brings seventy component types into this world before the filter is built. This entity has no
  // Health, so it never enters the filter and the counts below concern only e.
  AddMany(world, world.NewEntity(), std::make_integer_sequence<int, 70>{});
  Filter& wide = world.Filter<Health, Many<3>, Many<68>>().Exc<Armor>().End();
  const std::function<void(Entity)> adds[] = {
      [&](Entity e) { world.GetPool<Health>().Add(e); },
      [&](Entity e) { world.GetPool<Many<3>>().Add(e); },
      [&](Entity e) { world.GetPool<Many<68>>().Add(e); },
  };
  // Each round holds one type back and adds it last. With last at 0, the entity gets Many<3> and
  // Many<68> first and enters only when Health arrives.
  for (std::size_t last = 0; last < std::size(adds); ++last) {
    SCOPED_TRACE(last);
    const Entity e = world.NewEntity();
    for (std::size_t i = 0; i < std::size(adds); ++i) {
      if (i != last) adds[i](e);
    }
    EXPECT_EQ(wide.GetEntitiesCount(), 0);
    adds[last](e);
    EXPECT_EQ(wide.GetEntitiesCount(), 1);
    world.GetPool<Armor>().Add(e);
    EXPECT_EQ(wide.GetEntitiesCount(), 0);
    world.GetPool<Armor>().Del(e);
    EXPECT_EQ(wide.GetEntitiesCount(), 1);
    // Emptying the filter here lets the next round start again from a count of 0.
    world.DelEntity(e);
    EXPECT_EQ(wide.GetEntitiesCount(), 0);
  }
}

}  // namespace
}  // namespace Engine::Ecs

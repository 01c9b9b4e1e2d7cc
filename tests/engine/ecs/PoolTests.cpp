// Component pools: access, stable references, and the reset hook in every way a component can
// leave its entity, including hooks that reach back into the world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

namespace Engine::Ecs {
namespace {

struct Position {
  float X = 1.5F;
  std::vector<int> Path;
};
struct Tag {};

TEST(EcsPool, AddGetHasDelAndCount) {
  World world;
  auto& pool = world.GetPool<Position>();
  EXPECT_EQ(&pool, &world.GetPool<Position>());
  EXPECT_EQ(&pool.GetWorld(), &world);

  const Entity e = world.NewEntity();
  EXPECT_FALSE(pool.Has(e));
  EXPECT_FALSE(pool.Has(NullEntity));
  Position& added = pool.Add(e);
  EXPECT_EQ(added.X, 1.5F);
  added.X = 7;
  EXPECT_TRUE(pool.Has(e));
  EXPECT_EQ(&pool.Get(e), &added);
  EXPECT_EQ(&pool.GetOrAdd(e), &added);
  EXPECT_EQ(pool.Count(), 1);

  const Entity other = world.NewEntity();
  EXPECT_EQ(pool.GetOrAdd(other).X, 1.5F);
  EXPECT_EQ(pool.Count(), 2);
  pool.Del(e);
  pool.Del(e);
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_FALSE(pool.Has(e));
}

TEST(EcsPool, ReferencesSurviveOtherEntitiesComingAndGoing) {
  World world;
  auto& pool = world.GetPool<Position>();
  const Entity kept = world.NewEntity();
  Position& ref = pool.Add(kept);
  ref.X = 42;
  ref.Path = {1, 2, 3};

  std::vector<Entity> others;
  for (int i = 0; i < 20000; ++i) {
    others.push_back(world.NewEntity());
    pool.Add(others.back()).X = static_cast<float>(i);
  }
  for (std::size_t i = 0; i < others.size(); i += 2) {
    pool.Del(others[i]);
  }
  EXPECT_EQ(&pool.Get(kept), &ref);
  EXPECT_EQ(ref.X, 42);
  EXPECT_EQ(ref.Path, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(pool.Get(others[1]).X, 1);
  EXPECT_EQ(pool.Get(others.back()).X, 19999);
}

TEST(EcsPool, WithoutAHookALeavingComponentIsResetToItsDefaults) {
  World world;
  auto& pool = world.GetPool<Position>();
  const Entity a = world.NewEntity();
  world.GetPool<Tag>().Add(a);
  pool.Add(a) = {9, {1, 2}};
  pool.Del(a);
  const Position& again = pool.Add(a);
  EXPECT_EQ(again.X, 1.5F);
  EXPECT_TRUE(again.Path.empty());
}

// Plain data comes back to its defaults in a reused slot however it left: alone, with its
// entity, or in a bulk removal.
struct Hit {
  int Damage = 3;
  float Force = 0.5F;
};

TEST(EcsPool, PlainDataInAReusedSlotStartsFromItsDefaults) {
  World world;
  auto& hits = world.GetPool<Hit>();
  Filter& holders = world.Filter<Hit>().End();
  const std::function<void(Entity)> ways[] = {
      [&](Entity e) { hits.Del(e); },
      [&](Entity e) { world.DelEntity(e); },
      [&](Entity) { hits.DelAll(holders); },
  };
  for (std::size_t way = 0; way < std::size(ways); ++way) {
    SCOPED_TRACE(way);
    const Entity e = world.NewEntity();
    world.GetPool<Tag>().Add(e);
    hits.Add(e) = {40, 9.0F};
    ways[way](e);
    const Entity next = world.NewEntity();
    const Hit& again = hits.Add(next);
    EXPECT_EQ(again.Damage, 3);
    EXPECT_EQ(again.Force, 0.5F);
    EXPECT_EQ(hits.GetOrAdd(next).Damage, 3);
    world.DelEntity(next);
    world.DelEntity(e);
  }
}

// A hook that keeps its buffer: the next holder of the slot receives the capacity, not T{}.
struct Waypoints {
  std::vector<int> Points;
  int Cleared = 0;
  static inline int Calls = 0;
  static void AutoReset(Waypoints& c) {
    ++Calls;
    c.Points.clear();
    ++c.Cleared;
  }
};

TEST(EcsPool, HookRunsInsteadOfTheDefaultReset) {
  World world;
  auto& pool = world.GetPool<Waypoints>();
  Waypoints::Calls = 0;
  const Entity a = world.NewEntity();
  pool.Add(a).Points.assign(100, 7);
  pool.Del(a);
  EXPECT_EQ(Waypoints::Calls, 1);

  const Entity b = world.NewEntity();
  const Waypoints& reused = pool.Add(b);
  EXPECT_TRUE(reused.Points.empty());
  EXPECT_GE(reused.Points.capacity(), 100U);
  EXPECT_EQ(reused.Cleared, 1);
}

TEST(EcsPool, HookRunsForEveryWayAComponentLeaves) {
  const std::pair<const char*, std::function<void(World&, Systems&, Entity)>> ways[] = {
      {"Del", [](World& w, Systems&, Entity e) { w.GetPool<Waypoints>().Del(e); }},
      {"one-frame removal", [](World&, Systems& s, Entity) { s.Run(); }},
      {"DelEntity", [](World& w, Systems&, Entity e) { w.DelEntity(e); }},
      {"world destroyed", [](World& w, Systems&, Entity) { w.Destroy(); }},
  };
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    World world;
    Systems systems(world);
    systems.DelHere<Waypoints>();
    systems.Init();
    const Entity e = world.NewEntity();
    world.GetPool<Tag>().Add(e);
    world.GetPool<Waypoints>().Add(e).Points = {1};
    Waypoints::Calls = 0;
    leave(world, systems, e);
    EXPECT_EQ(Waypoints::Calls, 1);
    systems.Destroy();
  }
}

// A component that owns something outside itself, like a view link that destroys its object.
struct Link {
  World* Owner = nullptr;
  Entity Target = NullEntity;
  static inline std::vector<Entity> Released;
  static void AutoReset(Link& c) {
    if (c.Owner != nullptr) {
      Released.push_back(c.Target);
      c.Owner->DelEntity(c.Target);
    }
    c = {};
  }
};

Entity Linked(World& world, Entity target) {
  const Entity e = world.NewEntity();
  world.GetPool<Link>().Add(e) = {&world, target};
  return e;
}

TEST(EcsPool, HooksMayDestroyEntitiesIncludingTheirOwn) {
  World world;
  Link::Released.clear();
  // Chain c -> b -> a, a cycle x <-> y, and a self-reference s.
  const Entity a = world.NewEntity();
  world.GetPool<Tag>().Add(a);
  const Entity b = Linked(world, a);
  const Entity c = Linked(world, b);
  const Entity x = Linked(world, NullEntity);
  const Entity y = Linked(world, x);
  world.GetPool<Link>().Get(x).Target = y;
  const Entity s = Linked(world, NullEntity);
  world.GetPool<Link>().Get(s).Target = s;
  const Entity bystander = world.NewEntity();
  world.GetPool<Tag>().Add(bystander);

  world.DelEntity(c);
  world.DelEntity(x);
  world.GetPool<Link>().Del(s);
  for (const Entity e : {a, b, c, x, y, s}) {
    EXPECT_FALSE(world.IsEntityAlive(e)) << e;
  }
  EXPECT_TRUE(world.IsEntityAlive(bystander));
  EXPECT_EQ(Link::Released.size(), 5U);  // c, b, x, y, s: each hook once
  EXPECT_EQ(world.GetPool<Link>().Count(), 0);

  // Recycled indexes are clean and usable.
  std::vector<Entity> fresh;
  for (int i = 0; i < 6; ++i) {
    fresh.push_back(world.NewEntity());
    EXPECT_EQ(world.GetComponentsCount(fresh.back()), 0);
  }
}

// Destroys its own entity and makes a new one, which gets the same index back.
struct Replacer {
  World* Owner = nullptr;
  Entity Self = NullEntity;
  static inline Entity Made = NullEntity;
  static void AutoReset(Replacer& c) {
    if (c.Owner != nullptr) {
      c.Owner->DelEntity(c.Self);
      Made = c.Owner->NewEntity();
    }
    c = {};
  }
};

TEST(EcsPool, EntityMadeByAHookOnTheRecycledIndexSurvives) {
  World world;
  const Entity e = world.NewEntity();
  world.GetPool<Replacer>().Add(e) = {&world, e};
  const int gen = world.GetEntityGen(e);
  world.GetPool<Replacer>().Del(e);
  ASSERT_EQ(Replacer::Made, e);
  EXPECT_TRUE(world.IsEntityAlive(e));
  EXPECT_NE(world.GetEntityGen(e), gen);
}

struct Dropper {
  Pool<Position>* Drops = nullptr;
  Entity Owner = NullEntity;
  static void AutoReset(Dropper& c) {
    if (c.Drops != nullptr) {
      c.Drops->Del(c.Owner);
    }
    c = {};
  }
};

TEST(EcsPool, HookMayRemoveOtherComponentsOfTheSameEntity) {
  World world;
  // Dropper's pool first, so that destroying the entity meets the dropper before the position.
  auto& droppers = world.GetPool<Dropper>();
  auto& positions = world.GetPool<Position>();
  const Entity kept = world.NewEntity();
  world.GetPool<Tag>().Add(kept);
  positions.Add(kept);
  droppers.Add(kept) = {&positions, kept};
  droppers.Del(kept);
  EXPECT_FALSE(positions.Has(kept));
  EXPECT_EQ(world.GetComponentsCount(kept), 1);

  const Entity gone = world.NewEntity();
  positions.Add(gone);
  droppers.Add(gone) = {&positions, gone};
  world.DelEntity(gone);
  EXPECT_FALSE(world.IsEntityAlive(gone));
  EXPECT_EQ(positions.Count(), 0);
  EXPECT_EQ(droppers.Count(), 0);
}

// A hook that makes a new entity while the world is torn down: that one goes too.
struct Spawner {
  World* Owner = nullptr;
  static inline int Calls = 0;
  static void AutoReset(Spawner& c) {
    if (c.Owner != nullptr) {
      ++Calls;
      c.Owner->GetPool<Waypoints>().Add(c.Owner->NewEntity());
    }
    c = {};
  }
};

TEST(EcsPool, HookMakingEntitiesDuringWorldDestroyIsSafe) {
  World world;
  Spawner::Calls = 0;
  Waypoints::Calls = 0;
  for (int i = 0; i < 3; ++i) {
    world.GetPool<Spawner>().Add(world.NewEntity()).Owner = &world;
  }
  world.Destroy();
  EXPECT_EQ(Spawner::Calls, 3);
  EXPECT_EQ(Waypoints::Calls, 3);
  EXPECT_FALSE(world.IsAlive());
}

// After a bulk removal frees every slot at once, the next holders take slots both from the ones
// freed one by one and from those freed in bulk: no two holders may ever share one.
TEST(EcsPool, HoldersAfterABulkRemovalNeverShareASlot) {
  World world;
  auto& hits = world.GetPool<Hit>();
  Filter& holders = world.Filter<Hit>().End();
  std::vector<Entity> e;
  for (int i = 0; i < 6; ++i) {
    e.push_back(world.NewEntity());
    world.GetPool<Tag>().Add(e.back());
  }
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    for (std::size_t i = 0; i < 4; ++i) {
      hits.Add(e[i]).Damage = static_cast<int>(i);
    }
    hits.Del(e[1]);
    hits.Add(e[4]).Damage = 4;
    hits.Add(e[5]).Damage = 5;
    hits.Add(e[1]).Damage = 1;
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(hits.Get(e[i]).Damage, static_cast<int>(i));
    }
    EXPECT_EQ(hits.Count(), 6);
    hits.Del(e[3]);
    EXPECT_EQ(hits.Count(), 5);
    hits.DelAll(holders);
    EXPECT_EQ(hits.Count(), 0);
  }
}

}  // namespace
}  // namespace Engine::Ecs

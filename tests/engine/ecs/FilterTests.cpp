// Filters: membership, entry order, and what a pass sees while the world changes under it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/World.h"

namespace Engine::Ecs {
namespace {

struct A {};
struct B {
  int Value = 0;
};
struct C {};

std::vector<Entity> Members(const Filter& filter) {
  std::vector<Entity> out;
  for (const Entity e : filter) {
    out.push_back(e);
  }
  return out;
}

bool IsMember(const Filter& filter, Entity e) {
  for (const Entity m : filter) {
    if (m == e) {
      return true;
    }
  }
  return false;
}

class EcsFilter : public ::testing::Test {
 protected:
  Entity Make(bool a, bool b, bool c) {
    const Entity e = world.NewEntity();
    if (a) world.GetPool<A>().Add(e);
    if (b) world.GetPool<B>().Add(e);
    if (c) world.GetPool<C>().Add(e);
    return e;
  }
  Entity MakeAB() { return Make(true, true, false); }

  World world;
  Filter& ab = world.Filter<A, B>().Exc<C>().End();
};

TEST_F(EcsFilter, MembershipFollowsIncludesAndExcludes) {
  struct Case {
    bool HasA, HasB, HasC, Member;
  };
  const Case cases[] = {
      {true, true, false, true},  {true, false, false, false}, {false, true, false, false},
      {true, true, true, false},  {false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.HasA << c.HasB << c.HasC);
    const Entity e = Make(c.HasA, c.HasB, c.HasC);
    EXPECT_EQ(IsMember(ab, e), c.Member);
    world.DelEntity(e);
    EXPECT_EQ(ab.GetEntitiesCount(), 0);
  }
}

TEST_F(EcsFilter, MembershipChangesWithEveryAddAndRemoval) {
  const Entity e = Make(true, false, false);
  world.GetPool<B>().Add(e);
  EXPECT_TRUE(IsMember(ab, e));
  world.GetPool<C>().Add(e);
  EXPECT_FALSE(IsMember(ab, e));
  world.GetPool<C>().Del(e);
  EXPECT_TRUE(IsMember(ab, e));
  world.GetPool<A>().Del(e);
  EXPECT_FALSE(IsMember(ab, e));
  EXPECT_EQ(ab.GetEntitiesCount(), 0);
}

TEST_F(EcsFilter, SameSetsGiveTheSameFilterInAnyOrder) {
  EXPECT_EQ((&world.Filter<B, A>().Exc<C>().End()), &ab);
  EXPECT_EQ((&world.Filter<A, B, A>().Exc<C, C>().End()), &ab);
  EXPECT_NE((&world.Filter<A, B>().End()), &ab);
  EXPECT_NE(&world.Filter<A>().Exc<C>().End(), &ab);
  EXPECT_EQ(&ab.GetWorld(), &world);
}

TEST_F(EcsFilter, ANewFilterTakesInTheEntitiesThatAlreadyMatch) {
  const Entity e0 = Make(true, false, false);
  const Entity e1 = Make(true, false, true);
  const Entity e2 = Make(true, true, false);
  Filter& onlyA = world.Filter<A>().Exc<C>().End();
  EXPECT_EQ(Members(onlyA), (std::vector<Entity>{e0, e2}));
  (void)e1;
}

TEST_F(EcsFilter, KeepsEntryOrderAcrossRemovalsAndReentry) {
  std::vector<Entity> e;
  for (int i = 0; i < 6; ++i) {
    e.push_back(MakeAB());
  }
  world.DelEntity(e[1]);
  world.GetPool<C>().Add(e[3]);  // leaves
  world.GetPool<B>().Del(e[5]);
  const Entity late = MakeAB();
  world.GetPool<C>().Del(e[3]);  // re-enters at the end
  world.GetPool<B>().Add(e[5]);
  const std::vector<Entity> expected{e[0], e[2], e[4], late, e[3], e[5]};
  EXPECT_EQ(Members(ab), expected);
  EXPECT_EQ(ab.GetEntitiesCount(), 6);

  const auto raw = ab.GetRawEntities();
  EXPECT_EQ(std::vector<Entity>(raw.begin(), raw.end()), expected);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ab.At(i), expected[static_cast<std::size_t>(i)]);
    EXPECT_EQ(ab[i], expected[static_cast<std::size_t>(i)]);
  }
}

// An entity keeps no claim on the place it left, whether it left alone or in a bulk removal: a
// newcomer in that place stays when the old one is told again that it is out.
TEST_F(EcsFilter, ALeaverTakesNothingFromItsOldPlace) {
  const Entity first = MakeAB();
  world.GetPool<B>().Del(first);
  const Entity second = MakeAB();
  world.GetPool<C>().Add(first);  // excluded: the filter hears that first is out once more
  EXPECT_EQ(Members(ab), (std::vector<Entity>{second}));

  auto& bs = world.GetPool<B>();
  bs.DelAll(world.Filter<B>().End());
  EXPECT_EQ(ab.GetEntitiesCount(), 0);
  const Entity third = Make(true, false, false);
  bs.Add(third);
  world.GetPool<C>().Del(first);
  world.GetPool<C>().Add(second);
  world.GetPool<C>().Add(first);
  EXPECT_EQ(Members(ab), (std::vector<Entity>{third}));
  EXPECT_EQ(ab.GetEntitiesCount(), 1);
}

// A member that leaves alone must leave its own place, however it came in: after a bulk removal
// (where the places the others last had now hold someone else), at the end of the list, or
// during a pass, having entered behind it.
TEST_F(EcsFilter, ALoneLeaverLeavesItsOwnPlace) {
  auto& bs = world.GetPool<B>();
  auto& cs = world.GetPool<C>();
  std::vector<Entity> e;
  for (int i = 0; i < 5; ++i) {
    e.push_back(MakeAB());
  }
  bs.Del(e[4]);
  bs.DelAll(world.Filter<B>().End());
  for (const int i : {3, 2, 1, 0, 4}) {
    bs.Add(e[static_cast<std::size_t>(i)]);
  }
  cs.Add(e[1]);  // once second, now third
  bs.Del(e[4]);  // the last one
  const Entity late = MakeAB();
  bs.Add(e[4]);
  cs.Add(late);
  EXPECT_EQ(Members(ab), (std::vector<Entity>{e[3], e[2], e[0], e[4]}));

  std::vector<Entity> visited;
  Entity kept = NullEntity;
  for (const Entity m : ab) {
    visited.push_back(m);
    if (m == e[3]) {
      const Entity gone = MakeAB();
      kept = MakeAB();
      cs.Add(gone);
      cs.Add(e[0]);
    }
  }
  EXPECT_EQ(visited, (std::vector<Entity>{e[3], e[2], e[4]}));
  EXPECT_EQ(Members(ab), (std::vector<Entity>{e[3], e[2], e[4], kept}));
  EXPECT_EQ(ab.GetEntitiesCount(), 4);
}

TEST_F(EcsFilter, PassSkipsLeaversAndDoesNotVisitNewcomers) {
  std::vector<Entity> e;
  for (int i = 0; i < 6; ++i) {
    e.push_back(MakeAB());
  }
  std::vector<Entity> visited;
  std::vector<Entity> newcomers;
  for (const Entity m : ab) {
    visited.push_back(m);
    if (m == e[0]) {
      world.DelEntity(e[1]);           // ahead of the pass: skipped
      world.GetPool<C>().Add(e[2]);    // leaves by exclusion: skipped
      newcomers.push_back(MakeAB());   // enters: not this pass
    }
    if (m == e[3]) {
      world.DelEntity(m);              // the current one
      world.GetPool<C>().Del(e[2]);    // re-enters behind the pass
      world.GetPool<A>().Del(e[4]);
      world.GetPool<A>().Add(e[4]);    // leaves and re-enters: not visited again
    }
  }
  EXPECT_EQ(visited, (std::vector<Entity>{e[0], e[3], e[5]}));
  EXPECT_EQ(Members(ab), (std::vector<Entity>{e[0], e[5], newcomers[0], e[2], e[4]}));
}

TEST_F(EcsFilter, NestedPassesOverTheSameFilter) {
  std::vector<Entity> e;
  for (int i = 0; i < 4; ++i) {
    e.push_back(MakeAB());
  }
  int pairs = 0;
  std::vector<Entity> outer;
  for (const Entity m : ab) {
    outer.push_back(m);
    for (const Entity n : ab) {
      ++pairs;
      if (m == e[0] && n == e[1]) {
        world.DelEntity(e[2]);
      }
    }
    // Positional access skips holes while passes are running.
    EXPECT_EQ(ab.At(ab.GetEntitiesCount() - 1), e[3]);
  }
  EXPECT_EQ(outer, (std::vector<Entity>{e[0], e[1], e[3]}));
  EXPECT_EQ(pairs, 3 + 3 + 3);  // the first inner pass stopped seeing e[2] after deleting it
  EXPECT_EQ(Members(ab), (std::vector<Entity>{e[0], e[1], e[3]}));
}

// A list that runs out of room during a pass moves: the passes already open keep walking the
// list they began on, and still skip whoever leaves after the move; a pass opened after it walks
// the new list.
TEST_F(EcsFilter, PassesOutliveTheirListOutgrowingItsRoom) {
  std::vector<Entity> e;
  for (int i = 0; i < 200; ++i) {
    e.push_back(MakeAB());
  }
  std::vector<Entity> newcomers;
  std::vector<Entity> outer;
  int inner = 0;
  int later = 0;
  for (const Entity m : ab) {
    outer.push_back(m);
    if (m == e[0]) {
      for (const Entity n : ab) {
        ++inner;
        if (n == e[0]) {
          for (int i = 0; i < 400; ++i) {
            newcomers.push_back(MakeAB());
          }
          world.DelEntity(e[150]);
          world.GetPool<C>().Add(e[160]);
          world.DelEntity(newcomers[7]);
        }
      }
    }
    if (m == e[10]) {
      world.DelEntity(e[170]);
      for (const Entity n : ab) {
        later += n == newcomers[8] ? 1000 : 1;
      }
    }
  }
  std::vector<Entity> expected;
  for (int i = 0; i < 200; ++i) {
    if (i != 150 && i != 160 && i != 170) expected.push_back(e[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(outer, expected);
  EXPECT_EQ(inner, 200 - 2);  // e[150] and e[160] left ahead of it; e[170] only later
  EXPECT_EQ(later, 1000 + (200 - 3) + (400 - 2));
  for (std::size_t i = 0; i < newcomers.size(); ++i) {
    if (i != 7) expected.push_back(newcomers[i]);
  }
  EXPECT_EQ(Members(ab), expected);
}

TEST_F(EcsFilter, RawEntitiesShowHolesOnlyDuringAPass) {
  const Entity e0 = MakeAB();
  const Entity e1 = MakeAB();
  const Entity e2 = MakeAB();
  for (const Entity m : ab) {
    if (m == e0) {
      world.DelEntity(e1);
      const auto raw = ab.GetRawEntities();
      EXPECT_EQ(std::vector<Entity>(raw.begin(), raw.end()),
                (std::vector<Entity>{e0, NullEntity, e2}));
    }
  }
  const auto raw = ab.GetRawEntities();
  EXPECT_EQ(std::vector<Entity>(raw.begin(), raw.end()), (std::vector<Entity>{e0, e2}));
}

}  // namespace
}  // namespace Engine::Ecs

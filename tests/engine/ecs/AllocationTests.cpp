// The steady-state frame allocates nothing: iterating filters, adding a one-frame component and
// removing it again, and recycling entities, once the capacities have grown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/ecs/Systems.h"
#include "tests/support/AllocationCounter.h"

namespace Engine::Ecs {
namespace {

struct Position {
  float X = 0;
};
struct Velocity {
  float X = 1;
};
struct Frozen {};
struct HitSignal {
  int Damage = 0;
};

// Marks every moving entity as hit, then moves it; the hits are cleared at the end of the frame.
class HitAndMove : public ISystem {
 public:
  void Init(Systems& systems) override {
    World& world = systems.GetWorld();
    _moving = &world.Filter<Position, Velocity>().Exc<Frozen>().End();
    _positions = &world.GetPool<Position>();
    _velocities = &world.GetPool<Velocity>();
    _hits = &world.GetPool<HitSignal>();
  }
  void Run(Systems& systems) override {
    for (const Entity e : *_moving) {
      _hits->Add(e).Damage = 3;
      _positions->Get(e).X += _velocities->Get(e).X;
    }
    // A short-lived entity per frame recycles its index.
    World& world = systems.GetWorld();
    const Entity spark = world.NewEntity();
    _positions->Add(spark);
    world.DelEntity(spark);
  }

 private:
  Filter* _moving = nullptr;
  Pool<Position>* _positions = nullptr;
  Pool<Velocity>* _velocities = nullptr;
  Pool<HitSignal>* _hits = nullptr;
};

TEST(EcsAllocation, SteadyStateFramesAllocateNothing) {
  World world;
  Systems systems(world);
  systems.Add<HitAndMove>();
  systems.Add<Systems>(world, "EndFrame").DelHere<HitSignal>();
  systems.Init();
  for (int i = 0; i < 1000; ++i) {
    const Entity e = world.NewEntity();
    world.GetPool<Position>().Add(e);
    world.GetPool<Velocity>().Add(e);
    if (i % 10 == 0) {
      world.GetPool<Frozen>().Add(e);
    }
  }
  Filter& hit = world.Filter<HitSignal>().End();
  for (int frame = 0; frame < 3; ++frame) {
    systems.Run();
  }

  const long before = Lanternfold::Testing::AllocationCount();
  for (int frame = 0; frame < 10; ++frame) {
    systems.Run();
    for (const Entity e : hit) {
      (void)e;
    }
  }
  EXPECT_EQ(Lanternfold::Testing::AllocationCount() - before, 0);
  EXPECT_EQ(world.GetPool<HitSignal>().Count(), 0);
  EXPECT_EQ(world.GetPool<Position>().Get(1).X, 13);
  systems.Destroy();
}

}  // namespace
}  // namespace Engine::Ecs

// The counter the allocation checks rely on must see an allocation, or they would pass vacuously.
TEST(AllocationCounter, SeesAHeapAllocation) {
  const long before = Lanternfold::Testing::AllocationCount();
  std::vector<int> values(64, 1);
  EXPECT_EQ(values.back(), 1);
  EXPECT_GT(Lanternfold::Testing::AllocationCount() - before, 0);
}

// Entity-component-system throughput, reported per entity (items/s, or ns per item from the
// time column divided by the item count).
//
// Figures, ns per entity, Release, one run of five repetitions (medians) on a shared machine:
//   case                                   before  after
//   filter over 2 components, 1 exclude      2.7    2.7-2.8
//   one-frame signal added, then DelHere    37-40  18.3-18.7  (bulk removal, inline filter entry)
//   create and destroy with 2 components    56-72  44-49
// Later, CPU time of the old and the new binary run back to back on a machine under a load of
// about 25 (so higher than above; the ratio is what counts):
//   filter over 2 components, 1 exclude     3.3-3.6    3.2-3.3
//   one-frame signal added, then DelHere   31.7-33.6  26.3-26.9  (a filter trusts a stale
//                                                      position only where its member list agrees,
//                                                      so leaving clears nothing; plain data is reset
//                                                      when its slot is taken again; a free-slot stack
//                                                      that never checks for room)
//   create and destroy with 2 components   78-80      75-78
// Then, CPU time of the old and the new binary run back to back twice, load about 25; in
// brackets, instructions per entity counted under callgrind, which load does not sway:
//   filter over 2 components, 1 exclude     3.1-3.4         2.7-3.0   (a pass is inline)
//   one-frame signal added, then DelHere   25.5-26.7 (209) 20.6-21.4   (159)
//   create and destroy with 2 components   73-78     (650) 61.7-62.3 (493)
// What changed: every entity has a mask row with a bit per pool, and each pool keeps, per filter
// over its type, the filter's test on the other types as one word test; a bulk removal frees
// every slot at once and leaves the entities' rows in one pass; destroying an entity of plain
// data removes its components without re-checking it after each one. Top of the profile
// (perf, self time), before -> after: one-frame signal: Attach 56% -> 63%, the marking system
// 27% -> 26%, DelAll 15% -> 9%; create and destroy: Del 35% (now inside DelEntity), Attach
// 28% -> 32%, DelEntity 15% -> 45%, the loop 10% -> 12%.
// Then, medians of the old and the new binary run side by side three times, load 2-8; in
// brackets, instructions per entity counted under callgrind (a whole frame; one create and
// destroy):
//   filter over 2 components, 1 exclude     3.7-3.9              3.5-4.0
//   one-frame signal added, then DelHere   19.8-20.9 (169)      14.3-15.8 (108)
//   create and destroy with 2 components   55.9-61.6 (523)      57.2-61.4 (447)
// What changed: an add is inline where it is made, from the one bounds test that serves both the
// lookup and the add to the filters' entry; each pool sorts its filters by the test they need
// (none for the filter over its type alone, one word for most, and an out-of-line path for those
// that span more words or reject the type), and a link tests its word with one mask and one
// compare; a filter writes its members' positions only when one leaves alone, so the filters over
// a one-frame signal, emptied all at once, never write them; a pool emptied at once hands out its
// slots in order before those freed one by one. Top of the profile (perf, self time), before ->
// after: one-frame signal: Attach 61% -> inline, the marking system 27% -> 86%, DelAll 9% -> 13%;
// create and destroy: DelEntity 44% -> 43%, Attach 31% -> inline, the loop 12% -> 44%,
// FreeEntity 7% -> 6%, NewEntity 5% -> 5%, the positions written late 2%.
// Tried and left out: telling whether an entity holds a component from its mask row, so that a
// bulk removal could leave stale slots in the entity -> slot table instead of clearing them.
// Instructions per entity under callgrind, old -> tried: the removal 16.1 -> 15.1, the marking
// system 89.2 -> 90.2, the whole frame 106.6 -> 106.8; one create and destroy 451 -> 453. CPU
// time in the same minute, one-frame signal: 15.6 -> 14.9-16.9 (noise). The add reads the row
// anyway, but must then load the table again to write the slot, so what the removal saves
// comes back in the add.
// Then, medians of 30 runs of the old and the new code side by side (a bench of the ECS alone,
// pinned to one core, on a machine busy with builds; the old binary's figures are above the idle
// ones):
//   filter over 2 components, 1 exclude     2.9-3.1   2.7
//   one-frame signal added, then DelHere   15.3      12.4   (idle: 10.0)
//   create and destroy with 2 components   61.4      60.2
// What changed: the activity flag is raised only while a recording group listens (two byte
// stores per add cost a loop of adds 0.7 ns per entity, more than asking first); a pass walks
// its list by pointer, and a list that outgrows its room during a pass is kept for the passes
// open on it; a filter's list end is a pointer, which the entity stores cannot be taken to
// change; a pool reaches the mask rows from its own copy of their address, which the world
// refreshes when they move; the add walks its links to the end marker; and a pool's count is
// what its slots say (every slot below the fresh mark, less the free stack), not a counter of
// its own. Instructions per entity in the marking system under callgrind: 89 -> 79 before the
// last three changes.
#include <benchmark/benchmark.h>

#include "engine/ecs/Systems.h"

namespace {

using namespace Engine::Ecs;

struct Position {
  float X = 0, Y = 0, Z = 0;
};
struct Velocity {
  float X = 1, Y = 0, Z = 0;
};
struct Frozen {};
struct HitSignal {
  int Damage = 0;
};

// Moving entities, one in ten frozen, plus some that only have a position.
void Populate(World& world, int count) {
  auto& positions = world.GetPool<Position>();
  auto& velocities = world.GetPool<Velocity>();
  auto& frozen = world.GetPool<Frozen>();
  for (int i = 0; i < count; ++i) {
    const Entity e = world.NewEntity();
    positions.Add(e);
    if (i % 7 != 0) {
      velocities.Add(e);
    }
    if (i % 10 == 0) {
      frozen.Add(e);
    }
  }
}

void BM_IterateTwoComponentsOneExclude(benchmark::State& state) {
  World world;
  Populate(world, static_cast<int>(state.range(0)));
  Filter& moving = world.Filter<Position, Velocity>().Exc<Frozen>().End();
  auto& positions = world.GetPool<Position>();
  auto& velocities = world.GetPool<Velocity>();
  for (auto _ : state) {
    for (const Entity e : moving) {
      Position& p = positions.Get(e);
      const Velocity& v = velocities.Get(e);
      p.X += v.X;
      p.Y += v.Y;
      p.Z += v.Z;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * moving.GetEntitiesCount());
}
BENCHMARK(BM_IterateTwoComponentsOneExclude)->Arg(10000)->Arg(100000);

class MarkHits : public ISystem {
 public:
  void Init(Systems& systems) override {
    _targets = &systems.GetWorld().Filter<Position>().Exc<Frozen>().End();
    _hits = &systems.GetWorld().GetPool<HitSignal>();
  }
  void Run(Systems&) override {
    for (const Entity e : *_targets) {
      _hits->Add(e).Damage = 1;
    }
  }

 private:
  Filter* _targets = nullptr;
  Pool<HitSignal>* _hits = nullptr;
};

// A filter over the signal as well, so that each add and removal also updates a filter.
void BM_OneFrameAddAndDelHere(benchmark::State& state) {
  World world;
  auto& positions = world.GetPool<Position>();
  for (int i = 0; i < state.range(0); ++i) {
    positions.Add(world.NewEntity());
  }
  Filter& hit = world.Filter<HitSignal, Position>().End();
  Systems systems(world);
  systems.Add<MarkHits>();
  systems.DelHere<HitSignal>();
  systems.Init();
  for (auto _ : state) {
    systems.Run();
  }
  benchmark::DoNotOptimize(hit.GetEntitiesCount());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  systems.Destroy();
}
BENCHMARK(BM_OneFrameAddAndDelHere)->Arg(1000);

void BM_CreateAndDestroyEntities(benchmark::State& state) {
  World world;
  Filter& moving = world.Filter<Position, Velocity>().Exc<Frozen>().End();
  auto& positions = world.GetPool<Position>();
  auto& velocities = world.GetPool<Velocity>();
  std::vector<Entity> made(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    for (Entity& e : made) {
      e = world.NewEntity();
      positions.Add(e);
      velocities.Add(e);
    }
    for (const Entity e : made) {
      world.DelEntity(e);
    }
  }
  benchmark::DoNotOptimize(moving.GetEntitiesCount());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateAndDestroyEntities)->Arg(1000);

}  // namespace

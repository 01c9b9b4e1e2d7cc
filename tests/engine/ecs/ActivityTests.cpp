// Activity recording: a group counts, per member, the steps in which the member read a filter
// that had members or moved an entity into or out of one, through nested groups, without
// allocating once initialised.
#include <gtest/gtest.h>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "tests/support/AllocationCounter.h"

namespace Engine::Ecs {
namespace {

struct Present {};
struct Absent {};

// Walks the filter of T; `byIndex` reads its first member instead, as systems do for one-of-a-kind
// entities.
template <class T>
class Walker final : public ISystem {
 public:
  explicit Walker(bool byIndex = false) : _byIndex(byIndex) {}
  void Init(Systems& systems) override { _filter = &systems.GetWorld().Filter<T>().End(); }
  void Run(Systems&) override {
    if (_byIndex) {
      if (_filter->GetEntitiesCount() > 0) Seen += _filter->At(0) >= 0 ? 1 : 0;
      return;
    }
    for (const Entity entity : *_filter) Seen += entity >= 0 ? 1 : 0;
  }
  int Seen = 0;

 private:
  bool _byIndex;
  Filter* _filter = nullptr;
};

// Only asks how many there are: a guard, not something acted on.
class Counter final : public ISystem {
 public:
  void Init(Systems& systems) override { _filter = &systems.GetWorld().Filter<Present>().End(); }
  void Run(Systems&) override { Count += _filter->GetEntitiesCount(); }
  int Count = 0;

 private:
  Filter* _filter = nullptr;
};

// Makes one marker at Init: an Init that changes the world counts.
class Starter final : public ISystem {
 public:
  void Init(Systems& systems) override {
    World& world = systems.GetWorld();
    world.GetPool<Absent>();  // a pool alone is no change
    world.GetPool<Present>().Add(world.NewEntity());
  }
};

TEST(EcsActivity, CountsTheStepsInWhichEachMemberFoundOrChangedSomething) {
  World world;
  world.GetPool<Present>().Add(world.NewEntity());
  Systems::SetActivityRecording(true);
  Systems root(world);
  root.Add<Walker<Present>>();
  root.Add<Walker<Absent>>();
  root.Add<Counter>();
  auto& nested = root.Add<Systems>(world, "nested");
  nested.Add<Walker<Absent>>();
  nested.Add<Walker<Present>>(true);
  auto& quiet = root.Add<Systems>(world, "quiet");
  quiet.Add<Walker<Absent>>();
  root.Add<Starter>();
  root.Init();
  Systems::SetActivityRecording(false);

  root.Run();
  const long before = Lanternfold::Testing::AllocationCount();
  root.Run();
  EXPECT_EQ(Lanternfold::Testing::AllocationCount() - before, 0);

  EXPECT_EQ(root.ActiveRuns(0), 2);
  EXPECT_EQ(root.ActiveRuns(1), 0) << "an empty filter yields nothing";
  EXPECT_EQ(root.ActiveRuns(2), 0) << "counting members is not acting on them";
  EXPECT_EQ(root.ActiveRuns(3), 2) << "a group acts when a member does";
  EXPECT_EQ(nested.ActiveRuns(0), 0);
  EXPECT_EQ(nested.ActiveRuns(1), 2);
  EXPECT_EQ(root.ActiveRuns(4), 0);
  EXPECT_EQ(root.ActiveRuns(5), 1) << "its Init made an entity";
  EXPECT_EQ(root.ActiveRuns(2), 0) << "a filter built at Init over existing entities is no activity";

  // A group initialised with recording off keeps no counts.
  Systems plain(world);
  plain.Add<Walker<Present>>();
  plain.Init();
  plain.Run();
  EXPECT_EQ(plain.ActiveRuns(0), 0);
  root.Destroy();
  plain.Destroy();
}

}  // namespace
}  // namespace Engine::Ecs

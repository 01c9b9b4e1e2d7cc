// System groups: step order through nested groups, injection, and where one-frame removals
// take effect within a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/Systems.h"

namespace Engine::Ecs {
namespace {

// Logs "name.Step" for each call it gets. The recorders of a test share one log, so the entries
// show the order of calls across groups as well as within one.
class Recorder : public ISystem {
 public:
  Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
  void Inject(Injector&) override { _log.push_back(_name + ".Inject"); }
  // The group passed in is the one that directly holds the recorder, so the name after the @ tells
  // nested systems from top-level ones.
  void Init(Systems& systems) override { _log.push_back(_name + ".Init@" + systems.GetName()); }
  void Run(Systems&) override { _log.push_back(_name + ".Run"); }
  void Destroy(Systems&) override { _log.push_back(_name + ".Destroy"); }

 private:
  // Held by reference, so the vector must outlive the recorder; the test declares it before the
  // group for that reason.
  std::vector<std::string>& _log;
  std::string _name;
};

TEST(EcsSystems, StepsRunInOrderThroughNestedGroups) {
  World world;
  std::vector<std::string> log;
  Systems root(world);
  root.Add<Recorder>(log, "a");
  auto& nested = root.Add<Systems>(world, "inner");
  nested.Add<Recorder>(log, "b");
  nested.Add(std::make_unique<Recorder>(log, "c"));
  root.Add<Recorder>(log, "d");
  // A nested group counts as one system of its parent: a, inner and d make 3, and b and c are not
  // listed here.
  ASSERT_EQ(root.GetAllSystems().size(), 3U);
  EXPECT_EQ(root.GetAllSystems()[1], &nested);
  EXPECT_EQ(nested.GetName(), "inner");

  root.Init();
  // Injection finishes for the whole tree before the first Init, nested systems included. The root
  // was given no name, so its own systems log an empty one after the @.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Inject", "b.Inject", "c.Inject", "d.Inject",
                                           "a.Init@", "b.Init@inner", "c.Init@inner",
                                           "d.Init@"}));
  log.clear();
  root.Run();
  root.Run();
  EXPECT_EQ(log, (std::vector<std::string>{"a.Run", "b.Run", "c.Run", "d.Run", "a.Run", "b.Run",
                                           "c.Run", "d.Run"}));
  log.clear();
  root.Destroy();
  // Destroy goes in the order the systems were added, not in reverse.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Destroy", "b.Destroy", "c.Destroy", "d.Destroy"}));
  EXPECT_TRUE(root.GetAllSystems().empty());
  log.clear();
  // The first Destroy emptied the list, so a second one has no system left to call and logs
  // nothing.
  root.Destroy();
  EXPECT_TRUE(log.empty());
}

struct TimeService {
  float DeltaTime = 0;
};
struct IWallet {
  virtual ~IWallet() = default;
  virtual int Amount() const = 0;
};
struct Wallet : IWallet {
  int Value = 0;
  int Amount() const override { return Value; }
};

// Asks the injector for several types and keeps what it got in public fields, so that the test can
// compare the pointers after Init.
class Consumer : public ISystem {
 public:
  void Inject(Injector& injector) override {
    // The test injects no world by hand: this one comes from the group that holds the consumer, so
    // consumers in different groups may get different worlds.
    injector.Fill(World);
    injector.Fill(Time);
    injector.Fill(ConcreteWallet);
    injector.Fill(AnyWallet);
    FoundMissing = injector.Fill(Missing);
  }
  // Copies the pointer as it stands during Init; it would stay null if this system's injection
  // came later.
  void Init(Systems&) override { TimeAtInit = Time; }

  // The type needs its Ecs:: qualifier because the member takes the name World inside this class.
  Ecs::World* World = nullptr;
  TimeService* Time = nullptr;
  TimeService* TimeAtInit = nullptr;
  Wallet* ConcreteWallet = nullptr;
  IWallet* AnyWallet = nullptr;
  std::string* Missing = nullptr;
  // Starts as true so that a false afterwards can only have come from Fill reporting that it found
  // nothing.
  bool FoundMissing = true;
};

TEST(EcsSystems, InjectionReachesNestedGroupsAndNestedObjectsWin) {
  World world;
  World otherWorld;
  TimeService time;
  TimeService nestedTime;
  Wallet wallet;
  Systems root(world);
  auto& top = root.Add<Consumer>();
  auto& nested = root.Add<Systems>(world, "nested");
  auto& inNested = nested.Add<Consumer>();
  // This group runs over another world than its parents, so it shows whose world its consumer is
  // handed.
  auto& deep = nested.Add<Systems>(otherWorld, "deep");
  auto& inDeep = deep.Add<Consumer>();
  // Deferred: injected after the receivers were added, as the startup code does.
  root.Inject(&time);
  // Registers the one wallet under both its concrete type and its interface, so a request for
  // either pointer type finds it.
  nested.InjectAs<Wallet, IWallet>(&wallet);
  deep.Inject(&nestedTime);
  root.Init();

  EXPECT_EQ(top.World, &world);
  EXPECT_EQ(top.Time, &time);
  EXPECT_EQ(top.TimeAtInit, &time);  // every injection precedes every Init
  // Objects are handed down, never up: the wallet belongs to the nested group, so a system of the
  // root does not get it.
  EXPECT_EQ(top.AnyWallet, nullptr);
  EXPECT_FALSE(top.FoundMissing);

  EXPECT_EQ(inNested.Time, &time);
  EXPECT_EQ(inNested.ConcreteWallet, &wallet);
  EXPECT_EQ(inNested.AnyWallet, &wallet);
  EXPECT_EQ(inNested.World, &world);

  // Both the root and this group offer a TimeService, and the nearest one wins. The wallet, which
  // this group does not offer, still comes from the group above.
  EXPECT_EQ(inDeep.Time, &nestedTime);
  EXPECT_EQ(inDeep.AnyWallet, &wallet);
  EXPECT_EQ(inDeep.World, &otherWorld);
  root.Destroy();
}

struct Signal {};
struct Keeper {};

// Looks, at its place in the run, whether any Signal exists.
class Probe : public ISystem {
 public:
  Probe(std::string& seen, char mark) : _seen(seen), _mark(mark) {}
  // The pool is looked up once here and kept, so Run depends on Init having gone first; until then
  // the pointer is null.
  void Init(Systems& systems) override { _signals = &systems.GetWorld().GetPool<Signal>(); }
  // Adds one character per run, the mark if a signal exists and a dot if not, so the string reads
  // as a timeline of the frame.
  void Run(Systems&) override { _seen += _signals->Count() > 0 ? _mark : '.'; }

 private:
  std::string& _seen;
  char _mark;
  Pool<Signal>* _signals = nullptr;
};

// Makes a signal entity in the first run only.
class Maker : public ISystem {
 public:
  // Later runs make nothing, so a signal seen in them must be left over from the first.
  void Run(Systems& systems) override {
    if (!_done) {
      World& world = systems.GetWorld();
      world.GetPool<Signal>().Add(world.NewEntity());
      _done = true;
    }
  }

 private:
  bool _done = false;
};

// Frame one: a looks before the maker and writes a dot, b looks after it and writes its mark, then
// the last group removes the signal. Frame two finds nothing, which gives ".b|..".
TEST(EcsSystems, EndOfFrameRemovalShowsASignalOnlyAfterItsMaker) {
  World world;
  std::string seen;
  Systems root(world);
  root.Add<Probe>(seen, 'a');
  root.Add<Maker>();
  root.Add<Probe>(seen, 'b');
  root.Add<Systems>(world, "EndFrame").DelHere<Signal>();
  root.Init();
  root.Run();
  seen += '|';
  root.Run();
  EXPECT_EQ(seen, ".b|..");
  std::vector<Entity> all;
  EXPECT_EQ(world.GetAllEntities(all), 0);  // the signal's entity went with it
}

// The removal sits between a and b. In frame one only c, after the maker, sees the signal; in
// frame two a sees it, then the group removes it before b and c look. Frame three is empty. Each
// system outside the group thus sees it once, though in different frames.
TEST(EcsSystems, RemovalInsideAGroupLetsEverySystemSeeASignalOnce) {
  World world;
  std::string seen;
  Systems root(world);
  root.Add<Probe>(seen, 'a');
  auto& group = root.Add<Systems>(world, "LevelSpawner");
  group.DelHere<Signal>();
  group.Add<Probe>(seen, 'b');
  root.Add<Maker>();
  root.Add<Probe>(seen, 'c');
  root.Init();
  for (int frame = 0; frame < 3; ++frame) {
    root.Run();
    seen += '|';
  }
  EXPECT_EQ(seen, "..c|a..|...|");
}

// The signal exists before the run starts and is removed only at its end, so both probes see it in
// the first frame and neither in the second.
TEST(EcsSystems, SignalMadeBetweenRunsIsSeenByTheWholeNextRun) {
  World world;
  std::string seen;
  Systems root(world);
  root.Add<Probe>(seen, 'a');
  root.Add<Probe>(seen, 'b');
  root.Add<Systems>(world, "EndFrame").DelHere<Signal>();
  root.Init();
  const Entity kept = world.NewEntity();
  world.GetPool<Keeper>().Add(kept);
  world.GetPool<Signal>().Add(kept);
  root.Run();
  seen += '|';
  root.Run();
  EXPECT_EQ(seen, "ab|..");
  EXPECT_TRUE(world.IsEntityAlive(kept));  // it had another component
  EXPECT_FALSE(world.GetPool<Signal>().Has(kept));
}

// The default of 7 is not zero, so a value that was reset can be told from one that was merely
// zeroed.
struct Payload {
  int Value = 7;
  std::vector<int> Items;
};

// The bulk removal of a one-frame type: every filter over it empties, the values are reset for
// the next holders, freed entities are recycled in entry order, and a pass open over one of its
// filters makes it go entity by entity, so the pass still skips those that left.
TEST(EcsSystems, OneFrameRemovalKeepsFiltersCountsAndValuesStraight) {
  World world;
  Systems systems(world);
  systems.DelHere<Payload>();
  systems.Init();
  auto& payloads = world.GetPool<Payload>();
  Filter& kept = world.Filter<Payload, Keeper>().End();
  Filter& loose = world.Filter<Keeper>().Exc<Payload>().End();
  std::vector<Entity> e;
  for (int i = 0; i < 4; ++i) {
    e.push_back(world.NewEntity());
  }
  // Entry order 2, 3, 0, 1 differs from index order, so the checks below can tell which of the two
  // the removal follows.
  for (const int i : {2, 3, 0, 1}) {
    payloads.Add(e[static_cast<std::size_t>(i)]) = {i, {i, i}};
  }
  // Keepers are added to 1 before 3, the reverse of their payload order. If the removal went by
  // keeper order, the loose filter would list e[1] first.
  world.GetPool<Keeper>().Add(e[1]);
  world.GetPool<Keeper>().Add(e[3]);

  systems.Run();
  EXPECT_EQ(payloads.Count(), 0);
  EXPECT_EQ(kept.GetEntitiesCount(), 0);
  EXPECT_EQ(loose.GetRawEntities().size(), 2U);
  EXPECT_EQ(loose[0], e[3]);  // entered the exclusion in the order it was added, not by index
  EXPECT_EQ(loose[1], e[1]);
  EXPECT_FALSE(world.IsEntityAlive(e[0]));
  EXPECT_TRUE(world.IsEntityAlive(e[1]));
  EXPECT_EQ(world.NewEntity(), e[0]);  // freed 2 then 0: the last freed comes back first

  // These two held the values 1 and 3 before the removal, so reading 7 and an empty list proves
  // that the old contents are gone.
  for (const Entity holder : {e[1], e[3]}) {
    EXPECT_EQ(payloads.Add(holder).Value, 7);
    EXPECT_TRUE(payloads.Get(holder).Items.empty());
  }
  std::vector<Entity> visited;
  for (const Entity holder : world.Filter<Payload>().End()) {
    visited.push_back(holder);
    // The pass stands on e[1] when both holders lose their payload, so e[3] is skipped and only
    // one entity is visited.
    payloads.DelAll(world.Filter<Payload>().End());
  }
  EXPECT_EQ(visited, (std::vector<Entity>{e[1]}));
  EXPECT_EQ(payloads.Count(), 0);
  EXPECT_EQ(kept.GetEntitiesCount(), 0);
  EXPECT_EQ(loose.GetEntitiesCount(), 2);
}

struct Mark {};

// A one-frame component whose hook passes it on to another entity.
struct Echo {
  World* Owner = nullptr;
  Entity Next = NullEntity;
  // The null checks let an untouched or already reset component pass without adding anything. The
  // copy handed on has no Next, so the echo travels one hop and stops.
  static void AutoReset(Echo& c) {
    if (c.Owner != nullptr && c.Next != NullEntity) {
      c.Owner->GetPool<Echo>().Add(c.Next) = {c.Owner, NullEntity};
    }
    c = {};
  }
};

TEST(EcsSystems, OneFrameRemovalGoesInEntryOrderAndSparesWhatItsHooksAdd) {
  World world;
  Systems systems(world);
  systems.DelHere<Mark>().DelHere<Echo>();
  systems.Init();
  Filter& unmarked = world.Filter<Keeper>().Exc<Mark>().End();
  std::vector<Entity> e;
  for (int i = 0; i < 4; ++i) {
    e.push_back(world.NewEntity());
    world.GetPool<Keeper>().Add(e.back());
  }
  // Marking takes 2, 0 and 3 out of the unmarked filter and leaves e[1] alone in it. The removal
  // lets them back in by the order they were marked, hence 1, 2, 0, 3.
  for (const int i : {2, 0, 3}) {
    world.GetPool<Mark>().Add(e[static_cast<std::size_t>(i)]);
  }
  world.GetPool<Echo>().Add(e[0]) = {&world, e[1]};

  systems.Run();
  std::vector<Entity> order;
  for (const Entity m : unmarked) {
    order.push_back(m);
  }
  EXPECT_EQ(order, (std::vector<Entity>{e[1], e[2], e[0], e[3]}));
  EXPECT_FALSE(world.GetPool<Echo>().Has(e[0]));
  // The hook added this echo while the removal was under way, and it outlives that removal. The
  // next run takes it, and with no Next it leaves nothing behind.
  EXPECT_TRUE(world.GetPool<Echo>().Has(e[1]));
  systems.Run();
  EXPECT_EQ(world.GetPool<Echo>().Count(), 0);
}

}  // namespace
}  // namespace Engine::Ecs

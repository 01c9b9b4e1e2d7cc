// Steady state allocates nothing: once the buffers have grown, a step with moving kinematic
// bodies crossing triggers, resting simulated bodies, contact delivery and every kind of query
// makes no heap allocation, neither through operator new nor through Bullet's allocator.
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

#include "PhysicsTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace {

void* BulletAlloc(std::size_t size) {
  Lanternfold::Testing::NoteAllocation();
  return std::malloc(size != 0 ? size : 1);
}
void BulletFree(void* memory) { std::free(memory); }

// Bullet's objects all come through its own allocator, set before any of them exists.
const bool g_bulletCounted = [] {
  btAlignedAllocSetCustom(BulletAlloc, BulletFree);
  return true;
}();

class CountingProbe : public Engine::CloneComponent<CountingProbe> {
 public:
  int Contacts = 0;
  void OnTriggerEnter(Engine::Collider&) override { ++Contacts; }
  void OnTriggerExit(Engine::Collider&) override { ++Contacts; }
  void OnCollisionEnter(const Engine::Collision&) override { ++Contacts; }
};

}  // namespace

namespace {

using Engine::GameObject;
using PhysicsTest::Motion;

class Allocation : public PhysicsTest::PhysicsFixture {};

TEST_F(Allocation, SteadyStateStepsDeliveriesAndQueriesAllocateNothing) {
  ASSERT_TRUE(g_bulletCounted);
  GameObject& ground = Make("ground", {0, -0.5f, 0});
  AddBox(ground, {100, 1, 100});
  std::vector<CountingProbe*> zones;
  for (int i = 0; i < 4; ++i) {
    GameObject& zone = Make("zone", {static_cast<float>(i) * 6.0f, 1, 0});
    AddBox(zone, {2, 2, 2}, true);
    zones.push_back(&static_cast<CountingProbe&>(zone.AttachComponent(std::make_unique<CountingProbe>())));
  }
  std::vector<GameObject*> walkers;
  for (int i = 0; i < 20; ++i) {
    GameObject& walker = Make("walker", {static_cast<float>(i), 1, 0});
    AddBody(walker, Motion::Kinematic);
    Attach<Engine::CapsuleCollider>(walker, [](Engine::CapsuleCollider& c) { c.SetHeight(1.8f); c.SetRadius(0.3f); });
    walker.AttachComponent(std::make_unique<CountingProbe>());
    walkers.push_back(&walker);
  }
  for (int i = 0; i < 3; ++i) {
    GameObject& crate = Make("crate", {static_cast<float>(i) * 2.0f, 0.5f, 10});
    AddBody(crate, Motion::Simulated);
    AddBox(crate, {1, 1, 1});
  }

  std::array<Engine::Collider*, 50> colliders{};
  std::array<Engine::Physics::RaycastHit, 50> hits{};
  Engine::Physics::RaycastHit hit;
  int found = 0;
  auto frame = [&](int n) {
    const float t = static_cast<float>(n) * 0.02f;
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      walkers[i]->GetTransform().SetPosition({static_cast<float>(i) + 4.0f * std::sin(t + static_cast<float>(i)), 1, 0});
    }
    world->Simulate(0.02f);
    world->DeliverContacts();
    found += world->OverlapSphereNonAlloc({5, 1, 0}, 3.0f, colliders);
    found += world->SphereCastNonAlloc({-5, 1, 0}, 0.5f, {1, 0, 0}, hits, 40.0f);
    found += world->BoxCastNonAlloc({0, 0.5f, 12}, {0.4f, 0.4f, 0.4f}, {1, 0, 0}, hits);
    found += world->Raycast({-5, 1, 0.1f}, {1, 0, 0}, hit) ? 1 : 0;
  };
  int n = 0;
  for (; n < 300; ++n) frame(n);  // buffers and Bullet's pools grow to what this scene needs

  auto contacts = [&] {
    int sum = 0;
    for (const CountingProbe* zone : zones) sum += zone->Contacts;
    return sum;
  };
  const int contactsBefore = contacts();
  const long allocationsBefore = Lanternfold::Testing::AllocationCount();
  for (; n < 400; ++n) frame(n);
  EXPECT_EQ(Lanternfold::Testing::AllocationCount() - allocationsBefore, 0);
  EXPECT_GT(contacts(), contactsBefore) << "walkers kept crossing the zones";
  EXPECT_GT(found, 0);
}

// A pooled arrow: its object is switched off when it lands and on again when it is shot, with a
// kinematic body and a trigger. The second and later round trips reuse what the first one made,
// except Bullet's broadphase proxy, which Bullet itself allocates for every insertion.
TEST_F(Allocation, ColliderSwitchedOffAndOnReusesItsEntries) {
  GameObject& target = Make("target", {0, 1, 0});
  AddBox(target, {2, 2, 2}, true);
  GameObject& arrow = Make("arrow", {0, 1, 0});
  AddBody(arrow, Motion::Kinematic);
  AddBox(arrow, {0.2f, 0.2f, 1.0f}, true);
  // The frames in between let the runtime drop switched-off behaviours from its lists; they are
  // not what is measured.
  long measured = 0;
  auto counted = [&](auto&& step) {
    const long before = Lanternfold::Testing::AllocationCount();
    step();
    measured += Lanternfold::Testing::AllocationCount() - before;
  };
  auto roundTrip = [&] {
    counted([&] { arrow.SetActive(false); world->Simulate(0.02f); });
    runtime->Frame(0.02f);
    counted([&] { arrow.SetActive(true); world->Simulate(0.02f); world->DeliverContacts(); });
    runtime->Frame(0.02f);
  };
  for (int i = 0; i < 5; ++i) roundTrip();
  measured = 0;
  for (int i = 0; i < 20; ++i) roundTrip();
  EXPECT_EQ(measured, 20) << "one broadphase proxy per trip";
}

}  // namespace


namespace {

// A crowd thinning out: every body and collider handed back at once, none of them ever handed
// back before, still allocates nothing (the spares' room grew as they were made).
TEST_F(Allocation, EveryBodySwitchedOffAtOnceAllocatesNothing) {
  std::vector<GameObject*> walkers;
  for (int i = 0; i < 40; ++i) {
    GameObject& walker = Make("walker", {static_cast<float>(i), 1, 0});
    AddBody(walker, Motion::Kinematic);
    AddBox(walker, {0.5f, 1.8f, 0.5f});
    walkers.push_back(&walker);
  }
  for (int i = 0; i < 3; ++i) world->Simulate(0.02f);
  // The runtime's own scratch for a switch grows at the first one; it is not what is measured.
  walkers.back()->SetActive(false);
  walkers.pop_back();
  world->Simulate(0.02f);
  const long before = Lanternfold::Testing::AllocationCount();
  for (GameObject* walker : walkers) walker->SetActive(false);
  world->Simulate(0.02f);
  EXPECT_EQ(Lanternfold::Testing::AllocationCount() - before, 0);
}

}  // namespace

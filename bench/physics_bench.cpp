// Physics cost in the shapes the game has: many kinematic enemies walking through trigger zones
// on a ground (µs per fixed step, the frame loop's physics and contact phases included), and
// bursts of sphere overlaps such as explosions among them (µs per frame of 50 queries).
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Builds one populated arena per benchmark and times either the frame loop over it or sphere
// queries into it. Arena sets up the scene in its constructor, Walker moves each enemy during the
// fixed step, and Zone counts the trigger callbacks that follow, which Arena sums. Both benchmarks
// run some frames before timing starts, since the components need them to get going. The query
// benchmark never steps the world inside its timed loop, so its enemies stand still there.
constexpr int Capsules = 300;
constexpr float FixedStep = 0.02f;
constexpr int StepsIn10Seconds = 500;

// Walks its object to and fro along x in the fixed step, as the enemies' agents do.
class Walker : public Engine::CloneComponent<Walker> {
 public:
  // Advances by a constant, so the path depends on the number of steps taken and not on measured
  // time. One full swing takes 2π / 0.7, about 9 s.
  float Phase = 0.0f;
  glm::vec3 Home{0.0f};
  void FixedUpdate() override {
    Phase += FixedStep;
    GetTransform()->SetPosition(Home + glm::vec3(6.0f * std::sin(Phase * 0.7f), 0.0f, 0.0f));
  }
};

class Zone : public Engine::CloneComponent<Zone> {
 public:
  // Entering and leaving both add one, so a walker that passes right through a zone counts twice.
  long Contacts = 0;
  void OnTriggerEnter(Engine::Collider&) override { ++Contacts; }
  void OnTriggerExit(Engine::Collider&) override { ++Contacts; }
};

// Member order matters: the world is built from the runtime's pointer and, being declared later,
// is destroyed before it. Zones holds plain pointers to components that their game objects own.
struct Arena {
  std::unique_ptr<Engine::Runtime> Runtime;
  std::unique_ptr<Engine::Physics::PhysicsWorld> World;
  std::vector<Zone*> Zones;

  Arena() {
    Engine::Log::SetConsoleEnabled(false);
    Runtime = std::make_unique<Engine::Runtime>();
    World = std::make_unique<Engine::Physics::PhysicsWorld>(Runtime.get());
    Engine::Scene& scene = Engine::SceneManager::GetActiveScene();

    Engine::GameObject& ground = scene.CreateRoot("ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<Engine::BoxCollider>().SetSize({200, 1, 200});

    // Three lanes of trigger zones (damage zones, ladders) that the walkers cross.
    for (int lane = 0; lane < 3; ++lane) {
      for (int k = 0; k < 8; ++k) {
        Engine::GameObject& zone = scene.CreateRoot("zone");
        zone.GetTransform().SetPosition({static_cast<float>(k) * 5.0f - 17.5f, 1, static_cast<float>(lane) * 10.0f});
        // Size and trigger flag are set before attaching, so the collider joins its object in its
        // final form.
        auto box = std::make_unique<Engine::BoxCollider>();
        box->SetSize({2, 2, 8});
        box->SetTrigger(true);
        zone.AttachComponent(std::move(box));
        Zones.push_back(&zone.AddComponent<Zone>());
      }
    }
    for (int i = 0; i < Capsules; ++i) {
      Engine::GameObject& enemy = scene.CreateRoot("enemy");
      // Enemy 147 gets x = 7 * 2 - 19 = -5 and z = 1 * 10 + 2 - 2 = 10, the middle lane. Within a
      // lane the pattern repeats after 20 enemies, so five share each home and differ by their
      // phase.
      const glm::vec3 home(static_cast<float>(i % 20) * 2.0f - 19.0f, 1.0f,
                           static_cast<float>(i / 100) * 10.0f + static_cast<float>(i % 5) - 2.0f);
      enemy.GetTransform().SetPosition(home);
      enemy.AddComponent<Engine::Rigidbody>().SetKinematic(true);
      auto capsule = std::make_unique<Engine::CapsuleCollider>();
      capsule->SetRadius(0.4f);
      capsule->SetHeight(1.8f);
      enemy.AttachComponent(std::move(capsule));
      Walker& walker = enemy.AddComponent<Walker>();
      // Must be set before the first fixed step, or the walker would swing about the origin.
      walker.Home = home;
      walker.Phase = static_cast<float>(i) * 0.37f;
    }
  }

  long Contacts() const {
    long sum = 0;
    for (const Zone* zone : Zones) sum += zone->Contacts;
    return sum;
  }
};

void BM_KinematicCapsulesInTriggers(benchmark::State& state) {
  Arena arena;
  arena.Runtime->Frame(FixedStep);  // starts the walkers
  const long before = arena.Contacts();
  for (auto _ : state) {
    // Each frame is given exactly one fixed step of time; 500 of them make the 10 s.
    for (int i = 0; i < StepsIn10Seconds; ++i) arena.Runtime->Frame(FixedStep);
  }
  // Rate and invert together give seconds per step: one iteration lasting 0.5 s reports 1 ms.
  state.counters["per_step"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * StepsIn10Seconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["contacts_per_10s"] =
      static_cast<double>(arena.Contacts() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_KinematicCapsulesInTriggers)->Unit(benchmark::kMillisecond);

void BM_FiftySphereOverlapsAmong300(benchmark::State& state) {
  Arena arena;
  for (int i = 0; i < 10; ++i) arena.Runtime->Frame(FixedStep);
  // Reused by each query; just the returned count is read.
  std::array<Engine::Collider*, 50> buffer{};
  long found = 0;
  int frame = 0;
  for (auto _ : state) {
    for (int q = 0; q < 50; ++q) {
      // Centres lie on an ellipse around (0, 1, 10) that spans the three lanes. The frame number
      // shifts the angles, so successive frames query different places.
      const float angle = static_cast<float>(q * 7 + frame) * 0.61f;
      const glm::vec3 center(15.0f * std::sin(angle), 1.0f, 10.0f + 12.0f * std::cos(angle));
      found += Engine::Physics::OverlapSphereNonAlloc(center, 3.0f, buffer);
    }
    ++frame;
  }
  benchmark::DoNotOptimize(found);
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["hits_per_query"] = static_cast<double>(found) / (50.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FiftySphereOverlapsAmong300)->Unit(benchmark::kMicrosecond);

}  // namespace

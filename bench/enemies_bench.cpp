// A heavy wave on the real content: 100, 300 or 1,000 live enemies walk to the wall, climb it
// and fight the hero, who keeps shooting at them. The content is copied and changed so that
// nobody dies: the enemies and the hero get huge health, and level 1 sends waves of 50 at once.
// Reports the microseconds of a whole game frame (every game system, physics, animators, tweens),
// the same per enemy, and the heap allocations per frame.
// Two cases play 300 with upgrades at level 3: every one that acts on the field (the strongest
// wall, barricades, spike traps, saws, the shield and the blade ring), and the allies that shoot
// (the five archer towers, the cannon and the drones).
//
// Frames are measured once the wave has settled: the pools and filters grow while ever more
// enemies reach the wall for the first time, and that is not the steady state. A measured frame
// that allocates fails the benchmark.
//
// In this steady state nearly no arrow flies (about 0.02 on average) and nobody stands in a damage
// zone: the hero rarely finds a shot among enemies crowding the wall.
//
// Profile of the 300 case (perf, self time, whole run), before and after the phase lists (a
// behaviour whose update is the no-op one leaves that phase for good), the animator's conditions
// reading the bound controller once per step, and the pair filter reading a cached layer row:
//   before: collideTTpersistentStack 6.0%, CallUpdate 5.8%, CallLateUpdate 5.1%, Poll 4.2%,
//           ConditionsHold 4.0%, needBroadphaseCollision 3.8%, Step 3.5%, ResolveObject 3.5%,
//           CallFixedUpdate 3.5%, ContactTracker::Scan 3.3%, PoseOf 2.9%, ShapesOverlap 2.5%
//   after:  Poll 8.8%, collideTTpersistentStack 6.1%, Step 5.4%, ConditionsHold 4.7%,
//           needBroadphaseCollision 4.0%, PoseOf 3.4%, ContactTracker::Scan 3.3%, ShapesOverlap 2.7%,
//           ResolveObject 2.5%, __dynamic_cast 2.3% (the three update phases are gone from the top)
// Frame times on a machine under a load of about 25 are too noisy to compare (the same binary
// ranges over 2× from run to run); CPU time per enemy, one run: 2.4 µs at 100, 3.6 at 300, 6.1 at
// 1,000. The growth most likely comes from the crowd at the wall (broadphase pairs, trigger
// overlaps); it was not measured apart.
//
// It was the crowd: every enemy's box overlaps its neighbours', and the one shared broadphase tree
// visited each such pair for the filter to reject. With a tree per layer (enemies never meet
// enemies) and the collider poll fetching a few colliders ahead, perf samples of the whole run
// (set-up included) against the old binary in the same minute, under a load of about 15:
//   300:   11.1k -> 9.7k; Poll 771 -> 321; collideTTpersistentStack 539 and needBroadphaseCollision
//          315 -> none (the per-layer trees' pair upkeep: about 360)
//   1,000: 76k -> 62k; collideTTpersistentStack 9,089 and needBroadphaseCollision 7,033 -> none
//          (pair upkeep about 1,850 + 1,300); Poll 7,143 -> 2,290
//   after, 300:   ConditionsHold 5.5%, ContactTracker::Scan 4.9%, ShapesOverlap 3.8%, __dynamic_cast
//                 3.6% (with strcmp and __do_dyncast 8.8%: trigger delivery casting each component)
//   after, 1,000: ContactTracker::Scan 8.1%, AdvanceAll 5.7%, Step 4.9%, ShapesOverlap 3.9%
// With the object model's own downcasts (AsBehaviour, AsGameObject, AsCollider) in place of
// dynamic_cast in trigger delivery, animation events and the behaviour lists, 300 (share of perf
// samples): __dynamic_cast, __do_dyncast and strcmp 8.8% -> 2.7%.
// What still grows is memory: the contact scan, the animators and the poses wait on colliders,
// objects and transforms spread over the heap, which at 1,000 enemies no longer fit the caches.
//
// Outside physics the animators and the poses came next. An animator layer that found no
// transition to take rests until a parameter changes or its time reaches an exit time (every
// enemy tried its eight any-state transitions every frame), transforms keep their world matrix
// and rotation until they or a parent change (every read walked the parent chain), and the
// animators' step fetches a few animators ahead. Against the old binary, runs interleaved in the
// same minutes, median of three, µs per frame (per enemy):
//   load about 15:  100: 95.6 -> 90.8 (0.96 -> 0.91); 300: 347 -> 254 (1.16 -> 0.85);
//                   1,000: 1,338 -> 1,238 (1.34 -> 1.24)
//   load about 20:  100: 156 -> 130 (1.56 -> 1.30); 300: 493 -> 380 (1.64 -> 1.27);
//                   1,000: 4,243 -> 3,027 (4.24 -> 3.03)
//   300, perf self time: ConditionsHold 5.2% and TransitionNow 2.1% -> out of the top (AdvanceLayer
//   2.0%); LocalToWorldMatrix 2.2% -> out; the top is now ContactTracker::Scan 4.8%, Step 4.7%,
//   ShapesOverlap 3.9%, Touching 3.4%, Before 3.1%, Poll 2.9%, ResolveObject 2.7%
// Physics is now well over half of a frame, and what grows from 100 to 1,000 is mostly its
// contact scan and the cache misses of the crowd's objects, not a search that grows faster.
//
// The crowd at the wall stands still (no collider moves in a settled frame), yet every physics
// step still read all of it: each collider's entry, collider, object and parent transform in the
// poll, each body's settings, each kinematic body in the velocity pass, each broadphase pair's two
// proxies in the pair upkeep. Now transforms stamp each change of a local value or of the parent
// with a process-wide clock (and a setter handed the value already held changes nothing: a walker
// at its goal sets its position every frame); colliders, bodies and layers count their setting
// changes; the kinematic pass and the pair upkeep remember that they last found nothing to do.
// So a still collider costs the read of its entry's first line and its transforms' stamps. The
// climb triggers no longer meet the hero either (nothing takes anything from those contacts).
// Measured frames alone (callgrind --cache-sim=yes --LL=524288,8,64, the last level the size of
// this machine's L2, --toggle-collect='*MeasuredFrame*'), per enemy per frame, before -> after:
//   100:    instructions 3,250 -> 2,523; D1 misses 84.9 -> 56.9; L2-sized misses 46.4 -> 18.4
//   1,000:  instructions 2,327 -> 1,619; D1 misses 65.2 -> 36.2; L2-sized misses 54.8 -> 30.1
//   1,000, data misses of the last level by function: Step 9.1M, Poll 5.5M, SaveKinematicState
//   4.4M, calculateOverlappingPairs 3.6M, PoseOf 2.0M, GetTransform 2.0M, PollBody 1.8M and the
//   shapes' GetShape 2.0M (of 58.0M) -> Step 4.9M, SaveKinematicState 0.3M and the pair upkeep
//   0.2M (in the frames an arrow flies), the rest gone (of 31.0M); the top is now
//   NavMeshAgent::Step 2.7M, Bullet's island upkeep (updateActivationState 2.3M, findUnions
//   1.2M), Transform::GetPosition 2.1M, the animators (AdvanceLayer 2.0M, AdvanceAll 2.0M) and
//   the trigger pairs' dispatch 2.0M.
//   perf, whole run (set-up included, where the wave walks and everything moves), 1,000: 38.6k ->
//   30.6k samples; Step 7.4% -> 5.9%, ContactTracker::Scan 4.3% -> 2.3%, SaveKinematicState 2.6%
//   -> 2.2%; the rest of the top (setAabb, GetPosition, PlaceFromTransform, ResolveObject) is the
//   walk to the wall.
// Against the old binary, runs interleaved in the same minutes (load about 2), median of three,
// µs per frame (per enemy):
//   first round:   100: 49.1 -> 39.6 (0.49 -> 0.40); 300: 162 -> 123 (0.54 -> 0.41);
//                  1,000: 550 -> 406 (0.55 -> 0.41); per enemy 1,000 : 100 1.12 -> 1.03
//   second round:  100: 91.5 -> 69.6; 300: 165 -> 130; 1,000: 541 -> 429 (the 100 case swings most)
//   300 with upgrades: the field's 198 -> 135, the shooting allies' 410 -> 377, knights and the
//   catapult 178 -> 156; every case still allocates nothing in a measured frame.
// Per enemy, 1,000 now costs about what 100 does; what is left to grow is the crowd's share of the
// nav agents, the animators and Bullet's island upkeep, each of which still visits every enemy.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/World.h"
#include "engine/ui/Button.h"
#include "framework/container/SceneContainer.h"
#include "framework/ecs/EcsStartup.h"
#include "framework/states/Components.h"
#include "framework/uicore/Components.h"
#include "framework/uicore/ECSUIScreen.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/progression/Components.h"
#include "game/progression/effects/Components.h"
#include "bench/HeavyWave.h"
#include "bench/HeavyWaveLoop.h"
#include "tests/support/AllocationCounter.h"

namespace {

namespace fs = std::filesystem;
using namespace HeavyWaveSetup;

// Frames without an allocation that count as settled, and the most frames to wait for them.
constexpr int SettledFrames = 1200;
constexpr int SettleLimit = 9000;

using Modules::QX::Data::PlayerUpgradeType;
const std::vector<PlayerUpgradeType> kFieldUpgrades = {PlayerUpgradeType::StrongWall, PlayerUpgradeType::Barricade,
                                                       PlayerUpgradeType::Spikes,     PlayerUpgradeType::Saw,
                                                       PlayerUpgradeType::Shield,     PlayerUpgradeType::BladeCircle};
const std::vector<PlayerUpgradeType> kShootingAllies = {
    PlayerUpgradeType::SimpleArcher, PlayerUpgradeType::PoisonArcher,   PlayerUpgradeType::FireArcher,
    PlayerUpgradeType::FrostArcher,  PlayerUpgradeType::ElectricArcher, PlayerUpgradeType::Cannon,
    PlayerUpgradeType::Drone};

// The upgrades stored at level 3 and applied again, as the replay of a level spawn does.
bool TakeUpgrades(Engine::Ecs::World& world, const std::vector<PlayerUpgradeType>& types) {
  Modules::QX::Data::PlayerUpgrades* upgrades = nullptr;
  auto* scene = Modules::Container::SceneContainer::Instance();
  if (scene == nullptr || !scene->SafeGetComponent(upgrades)) return false;
  std::vector<int>& stored = Modules::QX::Data::PlayerDataSerializer::GetBonuses();
  for (const PlayerUpgradeType type : types) {
    stored[static_cast<std::size_t>(type)] = 3;
    world.GetPool<Modules::QX::Flow::NewUpgradeSignal>().Add(world.NewEntity()) = {type, true};
  }
  Modules::QX::Data::PlayerDataSerializer::SaveBonuses(stored);
  return upgrades != nullptr;
}

// What every heavy-wave case reports last: the time per enemy, which shows how the frame's cost
// grows with the wave, and an error when a measured frame allocated.
void ReportCostAndAllocations(benchmark::State& state, int count, long allocations, long allocatingFrames) {
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["per_enemy"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  if (allocatingFrames > 0) {
    state.SkipWithError((std::to_string(allocatingFrames) + " steady-state frames allocated, " +
                         std::to_string(allocations) + " allocations in all")
                            .c_str());
  }
}

// A measured frame in a function of its own, so that a profiler can count the measured frames
// apart from the set-up (callgrind --toggle-collect='*MeasuredFrame*').
[[gnu::noinline]] void MeasuredFrame(Lanternfold::Session& session) { session.Step(); }

void HeavyWave(benchmark::State& state, const std::vector<PlayerUpgradeType>& taken) {
  const int count = static_cast<int>(state.range(0));
  Lanternfold::Session session(WaveSessionOptions(count));
  session.Boot();

  Engine::Ecs::World* world = BringWave(state, count, [&] { session.Step(); }, [&](Engine::Ecs::World& started) {
    return taken.empty() || TakeUpgrades(started, taken) ? std::string() : std::string("the run state is not reachable");
  });
  if (world == nullptr) return;
  auto& live = world->Filter<Modules::QX::Enemies::Enemy>().End();
  const int settleStart = session.Frames();
  for (int quiet = 0; quiet < SettledFrames && session.Frames() - settleStart < SettleLimit;) {
    const long before = Lanternfold::Testing::AllocationCount();
    session.Step();
    quiet = Lanternfold::Testing::AllocationCount() == before ? quiet + 1 : 0;
  }
  state.counters["settled_after_frames"] = session.Frames() - settleStart - SettledFrames;

  auto& climbing = world->Filter<Modules::QX::Enemies::Climbing>().End();
  auto& onWall = world->Filter<Modules::QX::Enemies::OnWallTag>().End();
  auto& arrows = world->Filter<Modules::QX::Hero::Bullet>().Exc<Modules::QX::Hero::InPoolTag>().End();
  auto& inZones = world->Filter<Modules::QX::PlayerUpgrade::InZoneDamaging>().End();
  long allocations = 0;
  long allocatingFrames = 0;
  double enemies = 0.0, climbers = 0.0, fighters = 0.0, flying = 0.0, zoned = 0.0;
  for (auto _ : state) {
    const long before = Lanternfold::Testing::AllocationCount();
    MeasuredFrame(session);
    const long made = Lanternfold::Testing::AllocationCount() - before;
    allocations += made;
    allocatingFrames += made > 0 ? 1 : 0;
    enemies += live.GetEntitiesCount();
    climbers += climbing.GetEntitiesCount();
    fighters += onWall.GetEntitiesCount();
    flying += arrows.GetEntitiesCount();
    zoned += inZones.GetEntitiesCount();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["enemies"] = enemies / frames;
  state.counters["climbing"] = climbers / frames;
  state.counters["on_wall"] = fighters / frames;
  state.counters["arrows"] = flying / frames;
  if (!taken.empty()) state.counters["in_zones"] = zoned / frames;
  ReportCostAndAllocations(state, count, allocations, allocatingFrames);
}
void BM_HeavyWave(benchmark::State& state) { HeavyWave(state, {}); }
BENCHMARK(BM_HeavyWave)
    ->ArgName("enemies")
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

void BM_HeavyWaveWithEveryFieldUpgradeAtLevel3(benchmark::State& state) { HeavyWave(state, kFieldUpgrades); }
BENCHMARK(BM_HeavyWaveWithEveryFieldUpgradeAtLevel3)
    ->ArgName("enemies")
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

void BM_HeavyWaveWithTheShootingAlliesAtLevel3(benchmark::State& state) { HeavyWave(state, kShootingAllies); }
BENCHMARK(BM_HeavyWaveWithTheShootingAlliesAtLevel3)
    ->ArgName("enemies")
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

}  // namespace

// The catapult throwing knights and necromancy raising them among 300 enemies, both at level 3.
// Left alone the knights soon stand idle: the crowd at the wall is out of their reach and nobody
// dies. So every two seconds the bench has one knight fall (as a snowball fells it) and one enemy
// take a last blow of 1 at 1 health, worth no experience (a level-up would pause the round for
// the upgrade choice) though the kill still saves the experience and sets the bar, as every kill
// does; the catapult then throws again at its reload and necromancy raises by its chance. The
// crowd so thins by one enemy in 120 frames; "enemies" reports the mean. Knight objects are
// pooled, so once the pools have settled a throw or a raise makes none.
#include <algorithm>

#include "game/allies/knights/Components.h"

namespace knights {

constexpr int FramesBetweenFalls = 120;
// The knights' churn reaches its rare peaks (of entities alive at once, of bodies sinking) later
// than the walkers' crowd does: a longer quiet stretch than the other cases wait for.
constexpr int KnightsSettledFrames = 3600;
constexpr int KnightsSettleLimit = 20000;
const std::vector<PlayerUpgradeType> kKnightMakers = {PlayerUpgradeType::Catapult, PlayerUpgradeType::Necromancy};

// The filters are made once: making one costs an allocation.
struct Falls {
  Engine::Ecs::Filter& Knights;  // PlayerKnight
  Engine::Ecs::Filter& Enemies;  // Enemy
  long KnightsFelled = 0;
  long EnemiesFelled = 0;

  void FellOne(Engine::Ecs::World& world) {
    if (Knights.GetEntitiesCount() > 0) {
      world.GetPool<Modules::QX::Flow::DestroySignal>().GetOrAdd(Knights.At(0));
      ++KnightsFelled;
    }
    if (Enemies.GetEntitiesCount() > 0) {
      const Engine::Ecs::Entity foe = Enemies.At(0);
      world.GetPool<Modules::QX::Enemies::Enemy>().Get(foe).CurrentHP = 1.0f;
      auto& givers = world.GetPool<Modules::QX::Enemies::ExpGiver>();
      if (givers.Has(foe)) givers.Get(foe).ExpGain = 0.0f;
      world.GetPool<Modules::QX::Hero::HittedSignal>().GetOrAdd(foe).Damage += 1.0f;
      ++EnemiesFelled;
    }
  }
};

void BM_HeavyWaveWithKnightsAndTheCatapult(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Lanternfold::Session session(WaveSessionOptions(count, "knights"));
  session.Boot();

  Engine::Ecs::World* world = nullptr;
  for (int i = 0; i < 600 && world == nullptr; ++i) {
    session.Step();
    world = FindWorld();
  }
  if (world == nullptr) {
    state.SkipWithError("the game scene never started");
    return;
  }
  for (int i = 0; i < 600 && world->Filter<Modules::States::GamePlayState>().End().GetEntitiesCount() == 0; ++i) {
    TapToStart(*world);
    session.Step();
  }
  if (!TakeUpgrades(*world, kKnightMakers)) {
    state.SkipWithError("the run state is not reachable");
    return;
  }
  auto& live = world->Filter<Modules::QX::Enemies::Enemy>().End();
  for (int i = 0; i < 3600 && live.GetEntitiesCount() < count; ++i) session.Step();
  if (live.GetEntitiesCount() < count) {
    state.SkipWithError(("only " + std::to_string(live.GetEntitiesCount()) + " enemies came").c_str());
    return;
  }
  auto& standing = world->Filter<Modules::QX::PlayerAssistants::PlayerKnight>().End();
  auto& holders = world->Filter<Modules::QX::PlayerAssistants::OccupiedPoint>().End();
  Falls falls{standing, live};
  // A frame of the bench: the game's, with a knight and an enemy falling now and then.
  const auto step = [&] {
    if (session.Frames() % FramesBetweenFalls == 0) falls.FellOne(*world);
    session.Step();
  };
  for (int i = 0; i < 600; ++i) step();
  const int settleStart = session.Frames();
  for (int quiet = 0; quiet < KnightsSettledFrames && session.Frames() - settleStart < KnightsSettleLimit;) {
    const long before = Lanternfold::Testing::AllocationCount();
    step();
    quiet = Lanternfold::Testing::AllocationCount() == before ? quiet + 1 : 0;
  }
  state.counters["settled_after_frames"] = session.Frames() - settleStart - KnightsSettledFrames;

  const long knightsBefore = falls.KnightsFelled;
  long allocations = 0;
  long allocatingFrames = 0;
  long madeKnights = 0;
  double enemies = 0.0, knightsStanding = 0.0;
  for (auto _ : state) {
    const int holdersBefore = holders.GetEntitiesCount();
    const long before = Lanternfold::Testing::AllocationCount();
    step();
    const long made = Lanternfold::Testing::AllocationCount() - before;
    allocations += made;
    allocatingFrames += made > 0 ? 1 : 0;
    madeKnights += std::max(0, holders.GetEntitiesCount() - holdersBefore);
    enemies += live.GetEntitiesCount();
    knightsStanding += standing.GetEntitiesCount();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["enemies"] = enemies / frames;
  state.counters["knights"] = knightsStanding / frames;
  // Throws and raises in the measured frames (at least: a throw in a frame with a death counts
  // as none).
  state.counters["new_knights"] = static_cast<double>(madeKnights);
  state.counters["knights_felled"] = static_cast<double>(falls.KnightsFelled - knightsBefore);
  ReportCostAndAllocations(state, count, allocations, allocatingFrames);
}
BENCHMARK(BM_HeavyWaveWithKnightsAndTheCatapult)
    ->ArgName("enemies")
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

}  // namespace knights

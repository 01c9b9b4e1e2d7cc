// A heavy wave on the real content: 100, 300 or 1,000 live enemies walk to the wall, climb it
// and fight the hero, who keeps shooting at them. The content is copied and changed so that
// nobody dies: the enemies and the hero get huge health, and level 1 sends waves of 50 at once.
// Reports the microseconds of a whole game frame (every game system, physics, animators, tweens),
// the same per enemy, and the heap allocations per frame.
// The last case plays 300 with every upgrade that acts on the field at level 3: the strongest
// wall, barricades, spike traps, saws, the shield and the blade ring.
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
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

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
#include "tests/support/AllocationCounter.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int WaveSize = 50;
constexpr float Unkillable = 1.0e9f;
// Frames without an allocation that count as settled, and the most frames to wait for them.
constexpr int SettledFrames = 600;
constexpr int SettleLimit = 9000;

json Read(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}
void Write(const fs::path& file, const json& value) { std::ofstream(file) << value.dump(1); }

fs::path PrepareContent(int enemies) {
  const fs::path dir = fs::temp_directory_path() / ("lf-bench-enemies-content-" + std::to_string(enemies));
  fs::remove_all(dir);
  fs::copy(LF_CONTENT_DIR, dir, fs::copy_options::recursive);

  json game = Read(dir / "config/game.json");
  for (json& row : game["fields"]["EnemyConfigs"]) row["HP"] = Unkillable;
  for (json& hero : game["fields"]["PlayerConfigs"]["valueData"]) hero["HP"] = Unkillable;
  Write(dir / "config/game.json", game);

  json levels = Read(dir / "config/levels.json");
  json waves = json::array();
  const char* lanes[] = {"Left", "Center", "Right"};
  for (int i = 0; i < enemies / WaveSize; ++i) {
    waves.push_back({{"NextWaveWaitTime", 0}, {"Position", lanes[i % 3]}, {"Type", "Classic"},
                     {"Enemy", "Simple"}, {"SpawnCount", WaveSize}});
  }
  json& first = levels["fields"]["Configs"]["valueData"][0]["Configs"][0];
  first["Waves"] = waves;
  first["IsLevelWithBoss"] = false;
  Write(dir / "config/levels.json", levels);
  return dir;
}

Engine::Ecs::World* FindWorld() {
  if (Engine::SceneManager::GetSceneCount() == 0) return nullptr;
  for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (auto* startup = root->GetComponent<Modules::Ecs::EcsStartup>()) return startup->GetWorld();
  }
  return nullptr;
}

// The lobby's full-screen start button, pressed as a tap would.
bool TapToStart(Engine::Ecs::World& world) {
  auto& screens = world.GetPool<Modules::UICore::UIScreen>();
  for (const Engine::Ecs::Entity entity : world.Filter<Modules::UICore::UIScreen>().End()) {
    const auto& screen = screens.Get(entity);
    if (!screen.Active || screen.Screen.Get() == nullptr) continue;
    std::vector<Engine::UI::Button*> buttons;
    screen.Screen.Get()->GetGameObject()->GetComponentsInChildren<Engine::UI::Button>(buttons, true);
    for (Engine::UI::Button* button : buttons) {
      if (button->GetGameObject()->GetName() != "TapToStart") continue;
      button->Press();
      return true;
    }
  }
  return false;
}

// Every field upgrade stored at level 3 and applied again, as the replay of a level spawn does.
bool TakeFieldUpgrades(Engine::Ecs::World& world) {
  using Modules::QX::Data::PlayerUpgradeType;
  Modules::QX::Data::PlayerUpgrades* upgrades = nullptr;
  auto* scene = Modules::Container::SceneContainer::Instance();
  if (scene == nullptr || !scene->SafeGetComponent(upgrades)) return false;
  std::vector<int>& stored = Modules::QX::Data::PlayerDataSerializer::GetBonuses();
  for (const PlayerUpgradeType type : {PlayerUpgradeType::StrongWall, PlayerUpgradeType::Barricade,
                                       PlayerUpgradeType::Spikes, PlayerUpgradeType::Saw, PlayerUpgradeType::Shield,
                                       PlayerUpgradeType::BladeCircle}) {
    stored[static_cast<std::size_t>(type)] = 3;
    world.GetPool<Modules::QX::Flow::NewUpgradeSignal>().Add(world.NewEntity()) = {type, true};
  }
  Modules::QX::Data::PlayerDataSerializer::SaveBonuses(stored);
  return upgrades != nullptr;
}

void HeavyWave(benchmark::State& state, bool withFieldUpgrades) {
  const int count = static_cast<int>(state.range(0));
  Lanternfold::SessionOptions options;
  options.DataDir = fs::temp_directory_path() / ("lf-bench-enemies-" + std::to_string(count));
  fs::remove_all(options.DataDir);
  options.ContentDir = PrepareContent(count);
  options.EchoLog = false;
  Lanternfold::Session session(options);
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
  if (withFieldUpgrades && !TakeFieldUpgrades(*world)) {
    state.SkipWithError("the run state is not reachable");
    return;
  }
  auto& live = world->Filter<Modules::QX::Enemies::Enemy>().End();
  for (int i = 0; i < 3600 && live.GetEntitiesCount() < count; ++i) session.Step();
  if (live.GetEntitiesCount() < count) {
    state.SkipWithError(("only " + std::to_string(live.GetEntitiesCount()) + " enemies came").c_str());
    return;
  }
  session.Run(600);  // ten seconds: the first ones are at the wall, climbing and fighting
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
    session.Step();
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
  if (withFieldUpgrades) state.counters["in_zones"] = zoned / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  // Time per enemy: how the frame's cost grows with the wave.
  state.counters["per_enemy"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  if (allocatingFrames > 0) {
    state.SkipWithError((std::to_string(allocatingFrames) + " steady-state frames allocated, " +
                         std::to_string(allocations) + " allocations in all")
                            .c_str());
  }
}
void BM_HeavyWave(benchmark::State& state) { HeavyWave(state, false); }
BENCHMARK(BM_HeavyWave)
    ->ArgName("enemies")
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

void BM_HeavyWaveWithEveryFieldUpgradeAtLevel3(benchmark::State& state) { HeavyWave(state, true); }
BENCHMARK(BM_HeavyWaveWithEveryFieldUpgradeAtLevel3)
    ->ArgName("enemies")
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

}  // namespace

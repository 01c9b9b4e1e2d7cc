// The hero in battle: one hero on the wall shooting at 100 enemies, with about 60 arrows in flight
// at any time (a shot about every 0.12 s, arcs of about 7.4 s), each arrow hitting, showing its hit
// effect and going back to the pool. Reported: µs per frame for the hero and bullet systems in their list
// order (targeting, shot, shot start, cooldown, stun, flight, hit, landing, spawn, particles,
// disposal, pool wait) with the end-of-frame removal of their signals, and their heap allocations
// per frame. The engine's own frame (physics step and contacts, effects, tweens) runs between the
// measured runs, as in the game, and is not counted. A second case takes every shot modifier at
// level 3 on the shipped tuning: extra, split and bouncing arrows, and hits that burn, poison,
// crit, drain, burst, slow and push, each system at its place among the others.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/session/EngineSetup.h"
#include "tests/support/AllocationCounter.h"
#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Templates.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/states/TimedDestructorSystem.h"
#include "framework/states/WaitTimerSystem.h"
#include "framework/viewhub/EntityRef.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/Registration.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/UsefulConst.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/BulletDestroyer.h"
#include "game/hero/BulletFlyProcessing.h"
#include "game/hero/BulletHittedProcessing.h"
#include "game/hero/BulletLandedTracker.h"
#include "game/hero/BulletSpawner.h"
#include "game/hero/BulletTemplate.h"
#include "game/hero/Components.h"
#include "game/hero/PlayParticleEffector.h"
#include "game/hero/PlayerMoveAndTargetProcessing.h"
#include "game/hero/PlayerReloadProcessing.h"
#include "game/hero/PlayerShotProcessing.h"
#include "game/hero/PlayerTryToShoot.h"
#include "game/hero/PoolParticlesPrefabs.h"
#include "game/hero/StunTimerCounter.h"
#include "game/hero/shots/Components.h"
#include "game/hero/shots/CritAndHeadshotProcessing.h"
#include "game/hero/shots/CrossShotProcessing.h"
#include "game/hero/shots/ElectricShotProcessing.h"
#include "game/hero/shots/ExplosionShotProcessing.h"
#include "game/hero/shots/FireShotProcessing.h"
#include "game/hero/shots/FrostShotProcessing.h"
#include "game/hero/shots/LifeDrainProcessing.h"
#include "game/hero/shots/PoisonShotProcessing.h"
#include "game/hero/shots/RicochetProcessing.h"
#include "game/hero/shots/TripleShotProcessing.h"

namespace {

namespace Hero = Modules::QX::Hero;
namespace Data = Modules::QX::Data;
using Engine::Ecs::Entity;

constexpr int Enemies = 100;
constexpr float FrameTime = 1.0f / 60.0f;
constexpr float Reload = 0.1f;
constexpr float EnemyDistance = 30.0f;
// A 0.1 s reload counted down in whole frames, and the attack event a frame after the start,
// give a shot about every 0.123 s; from the shoot point to an enemy 30 m away (927 m² squared)
// this speed gives 7.4 s of flight, so about 60 arrows are in the air.
constexpr float BulletSpeed = 11.2f;
constexpr int WarmUpFrames = 900;  // the pools of arrows and effects have grown by then
// With every modifier the pools grow further: bursts of extra, split and bouncing arrows, and
// four more kinds of hit effect.
constexpr int ModifiersWarmUpFrames = 3600;

// The upgrades the second case takes, each at level 3.
constexpr Data::PlayerUpgradeType ShotModifiers[] = {
    Data::PlayerUpgradeType::TripleShoot, Data::PlayerUpgradeType::CrossShot,    Data::PlayerUpgradeType::Ricochet,
    Data::PlayerUpgradeType::FireShot,    Data::PlayerUpgradeType::PoisonShot,   Data::PlayerUpgradeType::CritShoot,
    Data::PlayerUpgradeType::Headshot,    Data::PlayerUpgradeType::LifeDrain,    Data::PlayerUpgradeType::ExplosionShoot,
    Data::PlayerUpgradeType::Frost,       Data::PlayerUpgradeType::ElectricShot,
};

struct Battle {
  explicit Battle(bool modifiers) {
    Engine::Log::SetConsoleEnabled(false);
    runtime = std::make_unique<Engine::Runtime>();
    Lanternfold::InstallEngineHooks(*runtime);
    // As the session does: tweens advance each frame, body tweens with each fixed step.
    runtime->AddHook(Engine::FramePhase::Tweens, [] {
      Engine::Tween::Default().Update(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    });
    runtime->AddHook(Engine::FramePhase::Physics, [] {
      Engine::Tween::Default().FixedUpdate(Engine::Time::FixedDeltaTime(), Engine::Time::FixedDeltaTime());
    });
    physics = std::make_unique<Engine::Physics::PhysicsWorld>(runtime.get());
    Lanternfold::SetContentRoot(LF_CONTENT_DIR);
    Modules::QX::RegisterGameTypes();
    content = std::make_unique<Engine::Content::Loader>(LF_CONTENT_DIR);
    content->LoadAll();

    config.BulletPrefab = Engine::Templates::Find("templates/arrow")->GetComponent<Hero::BulletTemplate>();
    Data::PlayerConfig& archer = config.PlayerConfigs[Data::PlayerSkinType::Archer];
    archer.ReloadTime = Reload;
    archer.BulletSpeed = BulletSpeed;
    archer.ShootRange = 2.0f * EnemyDistance;
    archer.FlyCurve.Keys = {{0.0f, 1.0f, 2.0f, 2.0f}, {0.5f, 1.6f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}};
    time.DeltaTime = FrameTime;

    Data::PlayerBonusesConfig* tuning = &bonuses;
    if (modifiers) {
      tuning = &content->GetAsset<Data::PlayerBonusesConfig>("config/player_bonuses");
      for (const Data::PlayerUpgradeType type : ShotModifiers) upgrades.BonusLevels[type] = 3;
    }
    // In their root-list order.
    if (modifiers) group.Add<Hero::FireShotProcessing>();
    if (modifiers) group.Add<Hero::PoisonShotProcessing>();
    group.Add<Hero::PlayerMoveAndTargetProcessing>();
    group.Add<Hero::PlayerShotProcessing>();
    group.Add<Hero::PlayerTryToShoot>();
    group.Add<Hero::PlayerReloadProcessing>();
    group.Add<Hero::StunTimerCounter>();
    group.Add<Hero::BulletFlyProcessing>();
    group.Add<Hero::BulletHittedProcessing>();
    group.Add<Hero::BulletLandedTracker>();
    if (modifiers) group.Add<Hero::TripleShotProcessing>();
    if (modifiers) group.Add<Hero::CrossShotProcessing>();
    group.Add<Hero::BulletSpawner>();
    if (modifiers) {
      group.Add<Hero::CritAndHeadshotProcessing>();
      group.Add<Hero::LifeDrainProcessing>();
      group.Add<Hero::ExplosionShotProcessing>();
      group.Add<Hero::FrostShotProcessing>();
      group.Add<Hero::RicochetProcessing>();
      group.Add<Hero::ElectricShotProcessing>();
    }
    group.Add<Hero::PlayParticleEffector>(&content->GetAsset<Hero::PoolParticlesPrefabs>("config/particles"));
    group.Add<Hero::BulletDestroyer>();
    if (modifiers) group.Add<Modules::States::TimedDestructorSystem>();
    group.Add<Modules::States::WaitTimerSystem>();
    group.Inject(&config).Inject(tuning).Inject(&upgrades).Inject(&time);
    group.Inject(&content->GetAsset<Data::PlayerAssistantsConfig>("config/player_assistants"));
    group.Init();
    endFrame.DelHere<Hero::SpawnFireRingSignal>()
        .DelHere<Hero::ShotSignal>()
        .DelHere<Hero::AnimationAttackEventSignal>()
        .DelHere<Hero::HittedSignal>()
        .DelHere<Hero::BulletHittedEnemySignal>()
        .DelHere<Hero::PlayParticleSignal>()
        .DelHere<Hero::LastHittedSignal>()
        .DelHere<Modules::QX::Flow::DestroySignal>();
    endFrame.Init();

    world.GetPool<Modules::States::GamePlayState>().Add(world.NewEntity());
    hero = Spawn("Hero", {0, 4, 0});
    Hero::Player& player = world.GetPool<Hero::Player>().Add(hero);
    Engine::Transform* shootPoint = &Engine::CreateChild(*Transform(hero), "ShootPoint").GetTransform();
    shootPoint->SetLocalPosition({0, 1.2f, 0.4f});
    player.ShootPointDelegate = [shootPoint] { return shootPoint; };
    // The enemies stand in a fan in front of the wall, each a body the arrows can strike.
    for (int i = 0; i < Enemies; ++i) {
      const float angle = (static_cast<float>(i) / (Enemies - 1) - 0.5f) * 1.4f;
      const float distance = EnemyDistance + static_cast<float>(i % 5) * 0.2f;
      const glm::vec3 home{distance * std::sin(angle), 0, distance * std::cos(angle)};
      const Entity enemy = Spawn("Enemy", home);
      if (modifiers) {
        // Facing the wall as walkers do, so that a push-back sends them away from the hero.
        Transform(enemy)->LookAt({0, 0, 0});
        homes.push_back({enemy, home});
      }
      world.GetPool<Modules::QX::Enemies::Enemy>().Add(enemy);
      world.GetPool<Modules::QX::Enemies::PlayerCanTargetTag>().Add(enemy);
      Engine::GameObject& body = *world.GetPool<Modules::ViewHub::OrvaneView>().Get(enemy).EngineObject.Get();
      body.SetTag("Enemy");
      // On the enemies' layer, where the bursts look for them.
      if (modifiers) body.SetLayer(Engine::Physics::NameToLayer(Data::UsefulConst::EnemyLayerName));
      body.AddComponent<Engine::BoxCollider>().SetSize({1, 2, 1});
      if (modifiers) world.GetPool<Modules::QX::Enemies::Enemy>().Get(enemy).Config.HP = 100.0f;
      if (modifiers) world.GetPool<Modules::QX::Enemies::Enemy>().Get(enemy).CurrentHP = 100.0f;
    }
  }

  Entity Spawn(const char* name, glm::vec3 position) {
    const Entity entity = world.NewEntity();
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<Modules::ViewHub::EntityRef>().Entity = entity;
    auto& view = world.GetPool<Modules::ViewHub::OrvaneView>().Add(entity);
    view.EngineObject = &object;
    view.Transform = &object.GetTransform();
    return entity;
  }
  Engine::Transform* Transform(Entity entity) { return world.GetPool<Modules::ViewHub::OrvaneView>().Get(entity).Transform; }

  struct Measured {
    double Seconds = 0.0;
    long Allocations = 0;
  };

  // One frame: the engine's part (physics and contacts, effects), then the measured run of the
  // systems. The shot animation's attack event comes one frame after the shot started.
  Measured Frame() {
    runtime->Frame(FrameTime);
    // Pushed-back enemies walk up again: here they are back at once, so the fan keeps its range.
    for (const auto& [enemy, home] : homes) Transform(enemy)->SetPosition(home);
    if (attackDue) world.GetPool<Hero::AnimationAttackEventSignal>().GetOrAdd(hero);
    time.Time += FrameTime;
    const long allocationsBefore = Lanternfold::Testing::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    group.Run();
    endFrame.Run();
    const auto end = std::chrono::steady_clock::now();
    const long allocations = Lanternfold::Testing::AllocationCount() - allocationsBefore;
    auto& reloads = world.GetPool<Hero::Reload>();
    attackDue = reloads.Has(hero) && reloads.Get(hero).RemainingTime > Reload - 1.5f * FrameTime;
    return {std::chrono::duration<double>(end - start).count(), allocations};
  }

  int ArrowsInFlight() {
    return world.Filter<Hero::Bullet>().Exc<Hero::InPoolTag>().End().GetEntitiesCount();
  }

  std::unique_ptr<Engine::Runtime> runtime;
  std::unique_ptr<Engine::Physics::PhysicsWorld> physics;
  std::unique_ptr<Engine::Content::Loader> content;
  Data::GameConfig config;
  Data::PlayerBonusesConfig bonuses;
  Data::PlayerUpgrades upgrades;
  Modules::Ecs::TimeService time;
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "Hero"};
  Engine::Ecs::Systems endFrame{world, "EndFrame"};
  Entity hero = Engine::Ecs::NullEntity;
  bool attackDue = false;
  std::vector<std::pair<Entity, glm::vec3>> homes;
};

void Measure(benchmark::State& state, bool modifiers) {
  Battle battle(modifiers);
  for (int i = 0; i < (modifiers ? ModifiersWarmUpFrames : WarmUpFrames); ++i) battle.Frame();
  long arrows = 0;
  long hits = 0;
  long allocations = 0;
  for (auto _ : state) {
    const Battle::Measured frame = battle.Frame();
    allocations += frame.Allocations;
    state.SetIterationTime(frame.Seconds);
    arrows += battle.ArrowsInFlight();
    hits += battle.world.Filter<Hero::Particle>().Exc<Hero::InPoolTag>().End().GetEntitiesCount();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["arrows_in_flight"] = static_cast<double>(arrows) / frames;
  state.counters["effects_playing"] = static_cast<double>(hits) / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}
void BM_HeroShootingAt100EnemiesWith60ArrowsInFlight(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_HeroShootingAt100EnemiesWith60ArrowsInFlight)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_HeroShootingWithEveryShotModifierAtLevel3(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_HeroShootingWithEveryShotModifierAtLevel3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

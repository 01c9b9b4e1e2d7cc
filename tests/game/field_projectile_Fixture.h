// Shared by the enemy projectile tests: a running engine scene and one entity world with the
// projectile systems (spawn, flight, landing) and the timed destructor after them, fed the
// shared objects the game group gets. The shipped projectile templates are loaded from a scratch
// content root; the tuning is the tests' own, so that the numbers in the tests read plainly.
// Frame() is one frame: time moves on by Dt, the systems run, the damage the heroes took this
// frame is added up, the one-frame signals go, tweens advance and the engine ends its frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Scheduler.h"
#include "framework/ecs/TimeService.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/TimedDestructorSystem.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/Registration.h"
#include "game/data/AdsConfig.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"
#include "game/battlefield/EnemyProjectileTemplate.h"
#include "game/battlefield/ProjectileFlyProcessing.h"
#include "game/battlefield/ProjectileLandedTracker.h"
#include "game/battlefield/ProjectileSpawner.h"
#include "game/hero/Components.h"

namespace ProjectileTests {

namespace fs = std::filesystem;
namespace Data = Modules::QX::Data;
namespace Enemies = Modules::QX::Enemies;
namespace Hero = Modules::QX::Hero;
using Engine::Ecs::Entity;
using Enemies::ProjectileType;
using Modules::PlayerLevel::ProgressionInfo;

class ProjectileField : public ::testing::Test {
 protected:
  // A power of two, so that flight times add up exactly frame by frame.
  static constexpr float Dt = 0.125f;
  static constexpr float FlyTime = 1.0f;
  static constexpr int FlightFrames = 8;  // FlyTime / Dt
  // From a throw to its landing: the frame it is thrown in, its flight, and the frame after,
  // since it lands once more than FlyTime has passed.
  static constexpr int LandingFrames = FlightFrames + 2;

  static void SetUpTestSuite() {
    Engine::Log::SetConsoleEnabled(false);
    const fs::path source = fs::path(LF_SOURCE_DIR) / "content";
    // A root of its own, as test processes may run side by side.
    std::string pattern = (fs::temp_directory_path() / "lf-projectile-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    fs::create_directories(_root / "templates");
    fs::copy(source / "templates/projectiles", _root / "templates/projectiles");
    Modules::QX::RegisterGameTypes();
    _content = std::make_unique<Engine::Content::Loader>(_root);
    _content->LoadAll();
  }
  static void TearDownTestSuite() {
    _content.reset();
    Engine::Templates::Clear();
    fs::remove_all(_root);
    Engine::Log::SetConsoleEnabled(true);
  }

  static Enemies::EnemyProjectileTemplate* Template(const std::string& stem) {
    Engine::GameObject* object = Engine::Templates::Find("templates/projectiles/" + stem);
    return object != nullptr ? object->GetComponent<Enemies::EnemyProjectileTemplate>() : nullptr;
  }
  // A tuning row: the height follows the flight share straight (curve value = t).
  static Data::EnemyProjectileConfig Row(const std::string& stem, float damage, float radius) {
    Data::EnemyProjectileConfig row;
    row.ProjectilePrefab = Template(stem);
    row.Damage = damage;
    row.FlyCurve.Keys = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    row.FlyTime = FlyTime;
    row.DamageRadius = radius;
    return row;
  }

  ProjectileField() {
    _savedWorld = ProgressionInfo::CurrentWorld;
    _savedWaves = ProgressionInfo::WorldsWaves;
    auto& rows = config.EnemyProjectileConfigs;
    rows[ProjectileType::CrossBow] = Row("crossbow_bolt", 10.0f, 2.0f);
    rows[ProjectileType::Barrel] = Row("barrel", 15.0f, 2.0f);
    rows[ProjectileType::Icicle] = Row("icicle", 5.0f, 1.0f);
    rows[ProjectileType::StoneElephantMiniBoss] = Row("stone_elephant", 40.0f, 2.0f);
    Data::EnemyProjectileConfig snow = Row("snowball_big", 20.0f, 2.0f);
    snow.CanStun = true;
    snow.StunDuration = 1.5f;
    rows[ProjectileType::SnowBallBig] = snow;
    // Boomerang is left out on purpose: a kind without a row.
    config.SnowBallDestroyPower = 3.0f;
    config.WorldsOrder = {Data::WorldType::Prairies, Data::WorldType::Snow};
    bosses.IcicleXPositionRange = 1.5f;
    bosses.IcicleYPosition = 12.0f;
    ads.RewardedConfig.BossDamageMultiplier = 0.25f;
    ads.RewardedConfig.LevelWhereDamageMultiply = 15;
    SetLevel(Data::WorldType::Prairies, 3);
    time.DeltaTime = Dt;

    group.Add<Enemies::ProjectileSpawner>();
    group.Add<Enemies::ProjectileFlyProcessing>();
    group.Add<Enemies::ProjectileLandedTracker>();
    group.Add<Modules::States::TimedDestructorSystem>();
    group.Inject(&config).Inject(&bosses).Inject(&ads).Inject(&time);
    group.Init();
    endFrame.DelHere<Enemies::ShootSignal>().DelHere<Enemies::EnemyHittedSignal>();
    endFrame.Init();
  }
  ~ProjectileField() override {
    world.Destroy();
    Engine::Tween::Default().KillAll();
    ProgressionInfo::CurrentWorld = _savedWorld;
    ProgressionInfo::WorldsWaves = _savedWaves;
  }

  static void SetLevel(Data::WorldType world, int wave) {
    ProgressionInfo::NextWorldEachLevel = 15;
    ProgressionInfo::CurrentWorld = static_cast<int>(world);
    ProgressionInfo::WorldsWaves = ProgressionInfo::InitializeDefaultWorldsArray(ProgressionInfo::WorldsArrayLength);
    ProgressionInfo::UpdateWorldData(static_cast<int>(world), wave);
  }

  void Frame() {
    RunSystems();
    FinishFrame();
  }
  // The two halves of a frame, for a look at what the systems left before the engine's end of
  // frame destroys what they asked to destroy.
  void RunSystems() {
    time.Time += Dt;
    group.Run();
  }
  void FinishFrame() {
    auto& hits = world.GetPool<Enemies::EnemyHittedSignal>();
    for (const Entity entity : world.Filter<Enemies::EnemyHittedSignal>().End()) {
      damage[entity] += hits.Get(entity).Damage;
      ++hitFrames[entity];
    }
    endFrame.Run();
    Engine::Tween::Default().Update(Dt, Dt);
    runtime->Frame(Dt);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  Engine::GameObject& MakeObject(const std::string& name, glm::vec3 position) {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    object.GetTransform().SetPosition(position);
    return object;
  }
  Entity Linked(Engine::GameObject& object) {
    const Entity entity = world.NewEntity();
    auto& view = world.GetPool<Modules::ViewHub::OrvaneView>().Add(entity);
    view.EngineObject = &object;
    view.Transform = &object.GetTransform();
    return entity;
  }
  Entity MakeHero(glm::vec3 position) {
    const Entity hero = Linked(MakeObject("Hero", position));
    world.GetPool<Hero::Player>().Add(hero);
    return hero;
  }
  // An enemy aiming at `target` (an entity shown by an object).
  Entity MakeShooter(glm::vec3 position, Entity target) {
    const Entity shooter = Linked(MakeObject("Shooter", position));
    world.GetPool<Enemies::Enemy>().Add(shooter);
    if (target != Engine::Ecs::NullEntity) {
      auto& aim = world.GetPool<Enemies::TargetedEntity>().Add(shooter);
      aim.TargetEntity = world.PackEntity(target);
      aim.Target = world.GetPool<Modules::ViewHub::OrvaneView>().Get(target).Transform;
    }
    return shooter;
  }
  // A shot request on an entity of its own, as the shooters make them.
  void Throw(ProjectileType type, glm::vec3 from, Entity shooter, std::optional<glm::vec3> target = std::nullopt) {
    Enemies::ShootSignal& shot = world.GetPool<Enemies::ShootSignal>().Add(world.NewEntity());
    shot.ProjectileType = type;
    shot.ProjectileSpawn = from;
    shot.ShooterEntity = world.PackEntity(shooter);
    shot.Target = target;
  }

  template <class T>
  int Count() {
    return world.Filter<T>().End().GetEntitiesCount();
  }
  template <class... T>
  std::vector<Entity> All() {
    std::vector<Entity> entities;
    for (const Entity entity : world.Filter<T...>().End()) entities.push_back(entity);
    return entities;
  }
  glm::vec3 PositionOf(Entity entity) {
    return world.GetPool<Modules::ViewHub::OrvaneView>().Get(entity).Transform->GetPosition();
  }

  // Declared first so that it goes last: the objects of the world below live in its scene.
  std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
  std::unique_ptr<Engine::Physics::PhysicsWorld> physics = std::make_unique<Engine::Physics::PhysicsWorld>(runtime.get());
  Data::GameConfig config;
  Data::EnemyBossesConfig bosses;
  Data::AdsConfig ads;
  Modules::Ecs::TimeService time;
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "Projectiles"};
  Engine::Ecs::Systems endFrame{world, "EndFrame"};
  std::map<Entity, float> damage;   // what each hero took, summed over the frames run
  std::map<Entity, int> hitFrames;  // in how many frames it was hit

 private:
  int _savedWorld = 0;
  std::vector<int> _savedWaves;
  static inline fs::path _root;
  static inline std::unique_ptr<Engine::Content::Loader> _content;
};

}  // namespace ProjectileTests

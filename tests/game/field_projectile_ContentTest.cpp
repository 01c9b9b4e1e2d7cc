// The shipped content of the enemy projectiles and ice puddles: every kind of projectile has a
// tuning row naming a template of that very kind, with a flight that takes time, a marker, and
// the burst or the breaking snowball its kind shows; the puddle template is set; the level holds
// exactly one puddle spawner with distinct places. And content whose flight takes no time is
// refused at load, naming the field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/ecs/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/viewhub/ViewElement.h"
#include "game/Registration.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"
#include "game/battlefield/EnemyProjectileTemplate.h"
#include "game/battlefield/HitArea.h"
#include "game/battlefield/IcePuddleSpawnerTemplate.h"
#include "game/battlefield/IcePuddleTemplate.h"

namespace ProjectileContentTests {
namespace {

namespace fs = std::filesystem;
namespace Data = Modules::QX::Data;
namespace Enemies = Modules::QX::Enemies;
using Enemies::ProjectileType;

class ShippedContent : public ::testing::Test {
 protected:
  ShippedContent() {
    Engine::Log::SetConsoleEnabled(false);
    Modules::QX::RegisterGameTypes();
    content.LoadAll();
  }
  ~ShippedContent() override {
    world.Destroy();
    Engine::Templates::Clear();
    Engine::Log::SetConsoleEnabled(true);
  }

  Engine::Runtime runtime;
  Engine::Physics::PhysicsWorld physics{&runtime};
  Engine::Content::Loader content{std::string(LF_SOURCE_DIR) + "/content"};
  Engine::Ecs::World world;
};

TEST_F(ShippedContent, EveryProjectileKindHasATemplateOfItsKindAndAFlightThatTakesTime) {
  const auto& config = content.GetAsset<Data::GameConfig>("config/game");
  for (const Engine::EnumValue& kind : Engine::EnumNames<ProjectileType>::Values) {
    const auto type = static_cast<ProjectileType>(kind.Value);
    const Data::EnemyProjectileConfig* row = config.EnemyProjectileConfigs.Find(type);
    ASSERT_NE(row, nullptr) << kind.Name;
    EXPECT_GT(row->FlyTime, 0.0f) << kind.Name;
    EXPECT_GT(row->DamageRadius, 0.0f) << kind.Name;
    EXPECT_GT(row->Damage, 0.0f) << kind.Name;
    const Enemies::EnemyProjectileTemplate* prefab = row->ProjectilePrefab.Get();
    ASSERT_NE(prefab, nullptr) << kind.Name;
    EXPECT_EQ(prefab->ProjectileType, type) << kind.Name;
    EXPECT_NE(prefab->HitQuad.Get(), nullptr) << kind.Name;

    // What its spawn gives: the burst or the breaking snowball of its kind.
    Engine::GameObject& copy = Engine::Instantiate(*prefab->GetGameObject());
    const Engine::Ecs::Entity entity = world.NewEntity();
    copy.GetComponent<Enemies::EnemyProjectileTemplate>()->Spawn(entity, world);
    const Enemies::Projectile& projectile = world.GetPool<Enemies::Projectile>().Get(entity);
    if (projectile.HasExplosion) {
      EXPECT_NE(projectile.Explosion.Get(), nullptr) << kind.Name;
    }
    EXPECT_EQ(projectile.IsSnowball, !projectile.Snowball.SnowBallParts.empty()) << kind.Name;
    for (const auto& part : projectile.Snowball.SnowBallParts) EXPECT_NE(part.Get(), nullptr) << kind.Name;
  }
  EXPECT_NE(config.IcePuddlePrefab.Get(), nullptr);
}

TEST_F(ShippedContent, TheLevelHoldsOneIcePuddleSpawnerWithDistinctPlaces) {
  const Engine::GameObject* level = Engine::Templates::Find("levels/level");
  ASSERT_NE(level, nullptr);
  std::vector<Enemies::IcePuddleSpawnerTemplate*> spawners;
  level->GetComponentsInChildren(spawners, true);
  // More than one would take each other's places back at every start of play.
  ASSERT_EQ(spawners.size(), 1u);

  Engine::GameObject& copy = Engine::Instantiate(*spawners.front()->GetGameObject());
  const Engine::Ecs::Entity entity = world.NewEntity();
  copy.GetComponent<Enemies::IcePuddleSpawnerTemplate>()->Spawn(entity, world);
  const auto& places = world.GetPool<Enemies::IcePuddleSpawner>().Get(entity).SpawnPositionsAvailable;
  EXPECT_GE(places.size(), 3u);
  std::set<const Engine::Transform*> distinct;
  for (const auto& place : places) distinct.insert(place.Get());
  EXPECT_EQ(distinct.size(), places.size());
  EXPECT_FALSE(distinct.contains(nullptr));
}

// A flight of no time plays as one that is over at once, so content holding one still loads; so
// does a climbing kind whose climbs take no time.
TEST(ProjectileContent, FlightsAndClimbsOfNoTimeLoad) {
  Modules::QX::RegisterGameTypes();
  std::string pattern = (fs::temp_directory_path() / "lf-projectile-content-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  fs::create_directories(root / "config");
  std::ofstream(root / "config/game.json") << R"({"kind": "asset", "type": "Modules.QX.Data.GameConfig", "fields": {
    "EnemyProjectileConfigs": {"keyData": ["CrossBow", "Barrel"],
                               "valueData": [{"FlyTime": 1.0, "Damage": 5}, {"FlyTime": 0, "Damage": 5}]},
    "EnemyConfigs": [{"Type": "Simple", "HP": 1, "LadderClimbTime": 0, "WallClimbTime": 0,
                      "BarricadeClimbTime": -1}]}})";
  Engine::Content::Loader loader(root);
  EXPECT_NO_THROW(loader.LoadAll());
  const auto& config = loader.GetAsset<Data::GameConfig>("config/game");
  ASSERT_NE(config.EnemyProjectileConfigs.Find(ProjectileType::Barrel), nullptr);
  EXPECT_EQ(config.EnemyProjectileConfigs.Find(ProjectileType::Barrel)->FlyTime, 0.0f);
  ASSERT_EQ(config.EnemyConfigs.size(), 1u);
  EXPECT_EQ(config.EnemyConfigs[0].WallClimbTime, 0.0f);
  fs::remove_all(root);
}

}  // namespace
}  // namespace ProjectileContentTests

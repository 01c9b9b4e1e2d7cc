// The arcs the shipped heroes shoot: each hero's height curve starts the arrow at the shoot
// point, lifts it and brings it down on the aim, so that an arrow from the wall's walkway clears
// the wall's top on its way out, whether the enemy stands at the wall's foot or far out on the
// field. Flown by the game's own bullet systems on the shipped configuration, arrow and level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/ecs/TimeService.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/Registration.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/hero/BulletFlyProcessing.h"
#include "game/hero/BulletSpawner.h"
#include "game/hero/Components.h"

namespace HeroArcContentTests {
namespace {

namespace Data = Modules::QX::Data;
namespace Hero = Modules::QX::Hero;
using Engine::Ecs::Entity;

// The share of the flight during which the arrow is still on its way up and out.
constexpr float RisingShare = 0.25f;

// The constructor loads the shipped content and opens an empty scene, so a test can read the hero
// and level templates and place enemies in a live scene. LowestShootPoint and Wall boil those
// templates down to the few figures the flight test compares the arrow with.
class ShippedArcs : public ::testing::Test {
 protected:
  ShippedArcs() {
    Engine::Log::SetConsoleEnabled(false);
    Modules::QX::RegisterGameTypes();
    content.LoadAll();
    Engine::SceneManager::RegisterScene(0, "ArcScene", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(0);
    runtime.Frame(1.0f / 60.0f);
  }
  ~ShippedArcs() override {
    // The world goes first, while the runtime and physics still stand, as members are destroyed
    // only after this body. The scene list and the templates are static and outlive the fixture,
    // so they are emptied for the next test, whose constructor fills them again.
    world.Destroy();
    Engine::SceneManager::ClearRegisteredScenes();
    Engine::Templates::Clear();
    Engine::Log::SetConsoleEnabled(true);
  }

  const Data::GameConfig& Config() { return content.GetAsset<Data::GameConfig>("config/game"); }

  // The lowest shoot point of any hero look, placed where play puts the hero.
  glm::vec3 LowestShootPoint() {
    Engine::GameObject* hero = Engine::Templates::Find("templates/hero");
    EXPECT_NE(hero, nullptr);
    if (hero == nullptr) return {};
    const Engine::Transform& root = hero->GetTransform();
    const glm::quat facing = Engine::Math::Euler(Config().PlayerStartRotation);
    // A height no real point reaches: the first shoot point found replaces it, and if it is still
    // there after the walk, none was found.
    glm::vec3 lowest(0.0f, 1e9f, 0.0f);
    std::vector<const Engine::Transform*> open{&root};
    while (!open.empty()) {
      const Engine::Transform* at = open.back();
      open.pop_back();
      for (const Engine::Transform* child : at->GetChildren()) open.push_back(child);
      if (at->GetGameObject().GetName() != "ShootPoint") continue;
      // The point is first taken relative to the template's root, then turned and moved as the
      // hero is. With no turn, a start at (0, 5, 0) and a point 1 above the root give a height of
      // 6.
      const glm::vec3 point = Config().PlayerStartPosition + facing * root.InverseTransformPoint(at->GetPosition());
      if (point.y < lowest.y) lowest = point;
    }
    EXPECT_LT(lowest.y, 1e9f) << "the hero has no shoot point";
    return lowest;
  }

  // The first wall's solid box: its top and its face toward the field (the enemies' side, -z).
  void Wall(float& top, float& face) {
    Engine::GameObject* level = Engine::Templates::Find("levels/level");
    ASSERT_NE(level, nullptr);
    Engine::Transform* wall = level->GetTransform().Find("Field/Walls/Wall1");
    ASSERT_NE(wall, nullptr);
    const auto* box = wall->GetGameObject().GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // Centre and size are taken along the world's axes, with no turn or scale applied. A centre at
    // y 2 with a height of 4 gives a top of 4, and one at z 10 with a depth of 1 a face of 9.5.
    const glm::vec3 centre = wall->GetPosition() + box->GetCenter();
    top = centre.y + box->GetSize().y * 0.5f;
    face = centre.z - box->GetSize().z * 0.5f;
  }

  Engine::Runtime runtime;
  Engine::Physics::PhysicsWorld physics{&runtime};
  Engine::Content::Loader content{std::string(LF_SOURCE_DIR) + "/content"};
  Engine::Ecs::World world;
};

TEST_F(ShippedArcs, EveryHerosCurveKeepsTheStartHeightAtLaunchRisesAboveItAndEndsOnTheAim) {
  for (const Engine::EnumValue& skin : Engine::EnumNames<Data::PlayerSkinType>::Values) {
    const Engine::Anim::AnimationCurve& curve =
        Config().PlayerConfigs.Get(static_cast<Data::PlayerSkinType>(skin.Value)).FlyCurve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 1.0f) << skin.Name << ": an arrow leaves from the shoot point";
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.0f) << skin.Name << ": an arrow ends on its aim";
    float peak = 0.0f;
    // The samples can miss a narrow peak but never overstate one, so a pass is real. The curve
    // scales the drop from start to aim: with a drop of 8, a value of 1.1 is 0.8 above the shoot
    // point.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, curve.Evaluate(static_cast<float>(i) / 100.0f));
    EXPECT_GT(peak, 1.1f) << skin.Name << ": the arrow arcs above its shoot point";
  }
}

TEST_F(ShippedArcs, AnArrowClearsTheWallTopOnItsWayToAnEnemyAtTheFootOrOutOnTheField) {
  float wallTop = 0.0f;
  float wallFace = 0.0f;
  Wall(wallTop, wallFace);
  const glm::vec3 from = LowestShootPoint();
  ASSERT_GT(from.y, wallTop) << "the hero shoots from above the wall";

  Data::GameConfig config = Config();
  Data::PlayerBonusesConfig bonuses;
  Data::PlayerUpgrades upgrades;
  Modules::Ecs::TimeService time;
  Engine::Ecs::Systems group{world, "Arcs"};
  // The flight comes before the spawner, so the run that spawns a bullet does not move it yet.
  group.Add<Hero::BulletFlyProcessing>();
  group.Add<Hero::BulletSpawner>();
  group.Inject(&config).Inject(&bonuses).Inject(&upgrades).Inject(&time);
  group.Init();
  auto& views = world.GetPool<Modules::ViewHub::OrvaneView>();

  for (const Engine::EnumValue& skin : Engine::EnumNames<Data::PlayerSkinType>::Values) {
    upgrades.CurrentSkin = static_cast<Data::PlayerSkinType>(skin.Value);
    const float range = config.PlayerConfigs.Get(upgrades.CurrentSkin).ShootRange;
    struct Target {
      const char* Name;
      glm::vec3 Position;
    };
    // The range is a straight line from the shoot point, so its reach along the ground is shorter:
    // range 25 from a height of 7 reaches 24 out, as 625 - 49 = 576. It must be at least the
    // height for the root to exist.
    const Target targets[] = {
        {"at the wall's foot", {from.x, 0.0f, wallFace - 1.0f}},
        {"at the end of the range", {from.x, 0.0f, from.z - std::sqrt(range * range - from.y * from.y)}},
    };
    for (const Target& target : targets) {
      const std::string name = std::string(skin.Name) + " " + target.Name;
      Engine::GameObject& enemyObject = Engine::SceneManager::GetActiveScene().CreateRoot("Enemy");
      enemyObject.GetTransform().SetPosition(target.Position);
      const Entity enemy = world.NewEntity();
      world.GetPool<Modules::QX::Enemies::Enemy>().Add(enemy);
      const Entity shotEntity = world.NewEntity();
      Hero::ShotSignal& shot = world.GetPool<Hero::ShotSignal>().Add(shotEntity);
      shot.ShootPoint = from;
      shot.Target = &enemyObject.GetTransform();
      shot.TargetPosition = target.Position;
      // The entity has to be alive as well as the object: a live target adds the aim offset that
      // the last check counts on.
      shot.TargetEntity = world.PackEntityWithWorld(enemy);
      group.Run();
      world.DelEntity(shotEntity);  // a one-frame request

      Entity bullet = Engine::Ecs::NullEntity;
      for (const Entity e : world.Filter<Hero::Bullet>().End()) bullet = e;
      ASSERT_NE(bullet, Engine::Ecs::NullEntity) << name;
      const Hero::Bullet flight = world.GetPool<Hero::Bullet>().Get(bullet);
      const Engine::Transform& arrow = *views.Get(bullet).Transform;
      float firstDip = -1.0f;  // the share of the flight at which the arrow first sank too low
      for (int step = 1; step <= 100; ++step) {
        const float share = static_cast<float>(step) / 100.0f;
        time.Time = flight.SpawnTime + share * flight.FloatTime;
        group.Run();
        const glm::vec3 at = arrow.GetPosition();
        // Past the rising share the arrow must still stay high until it crosses the face, as the
        // field lies toward -z. From z 10, with the face at 8 and the aim at 7, the face is
        // reached at two thirds of the flight, so the check lasts until then and not just to 0.25.
        const bool climbingOut = share <= RisingShare || at.z >= wallFace;
        if (climbingOut && at.y <= wallTop && firstDip < 0.0f) firstDip = share;
      }
      EXPECT_LT(firstDip, 0.0f) << name << ": at or below the wall top at " << firstDip << " of the flight";
      EXPECT_NEAR(arrow.GetPosition().y, target.Position.y + config.PlayerShotTargetOffset.y, 1e-3f)
          << name << ": the arrow comes down on its aim";
      world.DelEntity(bullet);
      world.DelEntity(enemy);
      Engine::Destroy(&enemyObject);
    }
  }
}

}  // namespace
}  // namespace HeroArcContentTests

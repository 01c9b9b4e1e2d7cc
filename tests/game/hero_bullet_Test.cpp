// Bullets on the shipped arrow template: the flight-time formula and its clamp, the spawn with
// its companions, the arc and its aim, the landing limits, the pool with its wait, and hit
// detection in the physics step, whose reports the next run of the systems sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtx/norm.hpp>

#include "engine/fx/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DrawList.h"
#include "framework/physics/EntityLookup.h"
#include "framework/states/WaitTimerSystem.h"
#include "game/hero/BulletAnimations.h"
#include "game/hero/BulletDestroyer.h"
#include "game/hero/BulletFlyProcessing.h"
#include "game/hero/BulletHittedProcessing.h"
#include "game/hero/BulletLandedTracker.h"
#include "game/hero/BulletOnTrigger.h"
#include "game/hero/BulletSkin.h"
#include "game/hero/BulletSpawner.h"
#include "tests/game/hero_bullet_Fixture.h"

namespace HeroTests {
namespace {

using Hero::Bullet;
using Hero::BulletHitTrigger;
using Hero::BulletHittedEnemySignal;
using Hero::InPoolTag;
using Hero::ShotSignal;
using Modules::QX::Flow::DestroySignal;
using Modules::ViewHub::OrvaneView;

// The tolerance is for results that went through a rotation or an interpolation. Values that are
// merely stored, such as a bullet's start, are compared exactly in the tests below.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; }

// Distance and speed are both squared, so the result is not plain travel time. At distance 30 and
// speed 30 the two would agree on 1 s; the case at 90 tells them apart, with 8100 / 900 = 9
// instead of 3. At 200 the formula gives 44.4 and the cap of 15 takes over.
TEST(BulletFlyTime, IsTheSquaredDistanceOverTheSquaredSpeedClampedToATenthAndFifteenSeconds) {
  struct Case {
    glm::vec3 To;
    float Speed;
    float Seconds;
  };
  const std::vector<Case> cases = {
      {{0, 0, 3}, 30, 0.1f},    // 9 / 900 = 0.01, raised to the floor
      {{0, 0, 30}, 30, 1.0f},   //
      {{0, 0, 90}, 30, 9.0f},   // grows with the square of the distance
      {{0, 0, 200}, 30, 15.0f}, // capped
      {{3, 4, 0}, 2, 6.25f},    // three-dimensional: 25 / 4
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Hero::BulletSpawner::CalculateFlyTime({0, 0, 0}, c.To, c.Speed), c.Seconds)
        << "to (" << c.To.x << ", " << c.To.y << ", " << c.To.z << ") at " << c.Speed;
  }
}

// The helpers post a ShotSignal by hand, and the spawner turns it into an arrow in the next
// RunSystems. The signal stays until EndFrame, so a test that runs the systems again has to call
// EndFrame in between, or the old shot is still there to be read.
class BulletTest : public HeroFixture {
 protected:
  // A hero shot from `from` at the enemy shown by `target`.
  Entity Shoot(glm::vec3 from, Entity enemy, Engine::GameObject& target) {
    const Entity shot = world.NewEntity();
    ShotSignal& signal = world.GetPool<ShotSignal>().Add(shot);
    signal.ShootPoint = from;
    signal.Target = &target.GetTransform();
    // A snapshot of where the target stands at the shot. Later moves reach the flight through the
    // transform set above, and the packed entity below tells whether the enemy is still alive.
    signal.TargetPosition = target.GetTransform().GetPosition();
    signal.TargetEntity = world.PackEntityWithWorld(enemy);
    return shot;
  }
  // A shot at a point, with no target to follow.
  Entity ShootAt(glm::vec3 from, glm::vec3 to) {
    // Target and TargetEntity keep their defaults, so such a shot flies to the fixed point and
    // needs no enemy in the world.
    const Entity shot = world.NewEntity();
    ShotSignal& signal = world.GetPool<ShotSignal>().Add(shot);
    signal.ShootPoint = from;
    signal.TargetPosition = to;
    return shot;
  }
  // A parked arrow keeps its Bullet component and would be counted too, so this suits tests with a
  // single arrow. With none it returns NullEntity after recording the failure, and callers check
  // for that before they read any pool.
  Entity OnlyBullet() {
    const std::vector<Entity> bullets = All<Bullet>();
    EXPECT_EQ(bullets.size(), 1u);
    return bullets.empty() ? NullEntity : bullets.front();
  }
  Engine::GameObject* ObjectOf(Entity entity) { return world.GetPool<OrvaneView>().Get(entity).EngineObject.Get(); }
  Hero::BulletOnTrigger& TriggerOf(Entity bullet) { return *world.GetPool<BulletHitTrigger>().Get(bullet).HitTrigger.Get(); }
};

TEST_F(BulletTest, AShotBecomesAnArmedArrowFromTheTemplateAimedAtItsTarget) {
  Build<Hero::BulletSpawner>();
  Engine::GameObject* enemyObject = nullptr;
  const Entity enemy = MakeEnemy({0, 0, 30}, &enemyObject);
  // A time other than zero, so that a spawn time left at its default could not pass for the right
  // one.
  time.Time = 5.0f;
  Shoot({0, 4, 0}, enemy, *enemyObject);
  RunSystems();

  const Entity bullet = OnlyBullet();
  ASSERT_NE(bullet, NullEntity);
  const Bullet& flight = world.GetPool<Bullet>().Get(bullet);
  EXPECT_EQ(flight.Start, glm::vec3(0, 4, 0));
  EXPECT_EQ(flight.TargetPosition, glm::vec3(0, 0, 30));
  EXPECT_EQ(flight.TargetEntity.Id, enemy);
  EXPECT_FLOAT_EQ(flight.SpawnTime, 5.0f);
  // The height counts as well as the ground distance: 4² + 30² = 916, over the archer's speed of
  // 30 squared, is about 1.02 s.
  EXPECT_FLOAT_EQ(flight.FloatTime, (16.0f + 900.0f) / 900.0f) << "at the hero's bullet speed";

  Engine::GameObject* arrow = ObjectOf(bullet);
  ASSERT_NE(arrow, nullptr);
  EXPECT_NE(arrow, ArrowTemplate()->GetGameObject()) << "a copy, not the template";
  EXPECT_TRUE(arrow->IsActiveSelf());
  EXPECT_EQ(arrow->GetTransform().GetPosition(), glm::vec3(0, 4, 0));
  EXPECT_EQ(arrow->GetTransform().GetLocalScale(), glm::vec3(1));
  // The arrow points along the straight line from the shoot point to the target, so it already
  // looks 4 down over 30 forward at launch, even though its path may first rise.
  EXPECT_TRUE(Near(arrow->GetTransform().Forward(), glm::normalize(glm::vec3(0, -4, 30))));
  EXPECT_TRUE(TriggerOf(bullet).IsActive());
  EXPECT_TRUE(world.GetPool<Hero::PlayerBulletTag>().Has(bullet));
  EXPECT_TRUE(world.GetPool<Hero::BulletAnimations>().Has(bullet));
  EXPECT_FALSE(world.GetPool<Modules::QX::Flow::RemoveOnNextLevelTag>().Has(bullet))
      << "hero arrows outlive an in-place restart";
}

TEST_F(BulletTest, TheShotsCompanionsMoveToTheBulletOrAreCopied) {
  Build<Hero::BulletSpawner>();
  const Entity shot = ShootAt({0, 0, 0}, {0, 0, 20});
  // The first number is the size and the second the speed. At the archer's own speed of 30 the
  // flight of 20 would take 400 / 900 = 0.44 s, so the 4 s expected below can only come from the
  // shot's 10.
  world.GetPool<Hero::CustomSizeAndSpeed>().Add(shot) = {3.0f, 10.0f};
  world.GetPool<Hero::CustomDamage>().Add(shot).Value = 42.0f;
  world.GetPool<Hero::TripleShootTag>().Add(shot);
  Hero::CrossShot& cross = world.GetPool<Hero::CrossShot>().Add(shot);
  cross.Count = 2;
  cross.LastHitted = world.PackEntityWithWorld(MakeEnemy({0, 0, 5}));
  RunSystems();

  const Entity bullet = OnlyBullet();
  ASSERT_NE(bullet, NullEntity);
  EXPECT_FLOAT_EQ(world.GetPool<Bullet>().Get(bullet).FloatTime, 4.0f) << "400 / 10²: the shot's speed";
  EXPECT_EQ(ObjectOf(bullet)->GetTransform().GetLocalScale(), glm::vec3(3));
  EXPECT_FLOAT_EQ(world.GetPool<Hero::CustomDamage>().Get(bullet).Value, 42.0f);
  EXPECT_TRUE(world.GetPool<Hero::TripleShootTag>().Has(bullet));
  EXPECT_EQ(world.GetPool<Hero::CrossShot>().Get(bullet).Count, 2);
  EXPECT_EQ(world.GetPool<Hero::CrossShot>().Get(bullet).LastHitted.Id, cross.LastHitted.Id);

  // Size, speed and damage are moved: the bullet has them and the shot no longer does. The
  // triple-shot tag is copied, so the shot and the bullet both carry it afterwards.
  EXPECT_FALSE(world.GetPool<Hero::CustomSizeAndSpeed>().Has(shot)) << "taken off the shot";
  EXPECT_FALSE(world.GetPool<Hero::CustomDamage>().Has(shot)) << "taken off the shot";
  EXPECT_TRUE(world.GetPool<Hero::TripleShootTag>().Has(shot)) << "the shot keeps its own";
}

TEST_F(BulletTest, TheArcMovesEvenlyOverTheGroundWithTheCurvesHeightAndFollowsALiveTarget) {
  struct Case {
    std::string Name;
    float T;                   // share of the flight time elapsed
    bool LiftingCurve = false;  // 1 -> 2 at the middle -> 0, instead of 1 -> 0
    bool TargetDies = false;
    // Defaults to the place where the enemy is created, so a case that doesn't set it has a target
    // that stands still.
    glm::vec3 TargetMovesTo{0, 0, 12};
    // The ground position goes evenly from start to aim, and the height is aim + curve * (start -
    // aim). Half way with a live target that is 0.5 + 0.5 * 3.5 = 2.25, with the lifting curve 0.5
    // + 2 * 3.5 = 7.5, and with a dead target, whose aim has no offset, 0 + 0.5 * 4 = 2. For a
    // target moved to x 4 the arrow is at x 2, as the whole path is drawn again from the start to
    // the new place.
    glm::vec3 Expected;
  };
  // From (0, 4, 0) at an enemy at (0, 0, 12): a live target is aimed at 0.5 above its position.
  const std::vector<Case> cases = {
      {.Name = "at launch", .T = 0.0f, .Expected = {0, 4, 0}},
      {.Name = "half way", .T = 0.5f, .Expected = {0, 2.25f, 6}},
      {.Name = "a curve above 1 lifts over the start", .T = 0.5f, .LiftingCurve = true, .Expected = {0, 7.5f, 6}},
      {.Name = "on the aim at the end", .T = 1.0f, .Expected = {0, 0.5f, 12}},
      {.Name = "resting on the aim after it", .T = 1.5f, .Expected = {0, 0.5f, 12}},
      {.Name = "a dead target's last place, without the offset", .T = 0.5f, .TargetDies = true, .Expected = {0, 2, 6}},
      {.Name = "a moving target is followed", .T = 0.5f, .TargetMovesTo = {4, 0, 12}, .Expected = {2, 2.25f, 6}},
  };
  Build<Hero::BulletFlyProcessing, Hero::BulletSpawner>();
  for (const Case& c : cases) {
    Data::PlayerConfig& archer = config.PlayerConfigs[Data::PlayerSkinType::Archer];
    // Both curves have plain values where the cases read them: 0.5 in the middle of the falling
    // one, and the middle key's own 2 in the lifting one.
    archer.FlyCurve.Keys = c.LiftingCurve
                               ? std::vector<Engine::Anim::Keyframe>{{0, 1, 0, 0}, {0.5f, 2, 0, 0}, {1, 0, 0, 0}}
                               : std::vector<Engine::Anim::Keyframe>{{0, 1, 0, 0}, {1, 0, 0, 0}};
    Engine::GameObject* enemyObject = nullptr;
    const Entity enemy = MakeEnemy({0, 0, 12}, &enemyObject);
    Shoot({0, 4, 0}, enemy, *enemyObject);
    RunSystems();  // spawned after the flight ran: the flight starts with the next run
    // Takes the shot away, so the second run below spawns nothing: the bullet found next stays the
    // only one, and the reference to its component is not disturbed by a new one being added.
    EndFrame();
    const Entity bullet = OnlyBullet();
    ASSERT_NE(bullet, NullEntity) << c.Name;
    const Bullet& flight = world.GetPool<Bullet>().Get(bullet);

    // The target moves only after the spawn, so the arrow can reach the expected place only by
    // following it, not by flying to the position stored in the shot.
    enemyObject->GetTransform().SetPosition(c.TargetMovesTo);
    if (c.TargetDies) world.DelEntity(enemy);
    time.Time = flight.SpawnTime + c.T * flight.FloatTime;
    RunSystems();
    const Engine::Transform& arrow = ObjectOf(bullet)->GetTransform();
    EXPECT_TRUE(Near(arrow.GetPosition(), c.Expected))
        << c.Name << ": at (" << arrow.GetPosition().x << ", " << arrow.GetPosition().y << ", " << arrow.GetPosition().z << ")";
    // The flight is read through a live reference, so the direction is compared with the target
    // position as it is after the run. The arrow keeps to the straight line and does not tilt with
    // the arc.
    EXPECT_TRUE(Near(arrow.Forward(), glm::normalize(flight.TargetPosition - flight.Start))) << c.Name;

    // Each case begins with no bullet, as OnlyBullet expects. An enemy that died in the case is
    // already gone and must not be deleted a second time.
    world.DelEntity(bullet);
    if (!c.TargetDies) world.DelEntity(enemy);
  }
}

TEST_F(BulletTest, AMissingBulletLandsAfterTwiceItsFlightTimeOrAnAllysAfterOnePointTwo) {
  struct Case {
    std::string Name;
    bool HeroBullet;
    float Age;  // in flight times
    bool Lands;
  };
  const std::vector<Case> cases = {
      {"hero bullet resting on its aim", true, 1.9f, false},
      {"hero bullet at exactly twice", true, 2.0f, false},
      {"hero bullet past twice", true, 2.05f, true},
      {"ally bullet before 1.2", false, 1.15f, false},
      {"ally bullet past 1.2", false, 1.25f, true},
  };
  // The tracker runs before the spawner, so it sees a new arrow for the first time in the second
  // run, when the case's age has been set.
  Build<Hero::BulletLandedTracker, Hero::BulletSpawner>();
  for (const Case& c : cases) {
    time.Time = 0.0f;
    ShootAt({0, 0, 0}, {0, 0, 30});  // a one-second flight
    RunSystems();
    EndFrame();
    const Entity bullet = OnlyBullet();
    ASSERT_NE(bullet, NullEntity);
    // Without this tag the bullet counts as an ally's and gets the shorter limit of 1.2 flight
    // times instead of 2.
    if (!c.HeroBullet) world.GetPool<Hero::PlayerBulletTag>().Del(bullet);

    // The flight takes 900 / 900 = 1 s, so an age in flight times can be added as seconds. With
    // the clock reset to 0 for each case, the age of exactly 2 meets the limit without rounding
    // and shows that the bullet lands only once it is past it.
    time.Time = world.GetPool<Bullet>().Get(bullet).SpawnTime + c.Age;
    RunSystems();
    EXPECT_EQ(world.GetPool<DestroySignal>().Has(bullet), c.Lands) << c.Name;
    EXPECT_EQ(TriggerOf(bullet).IsActive(), !c.Lands) << c.Name << ": a landed bullet is disarmed";
    EndFrame();
    world.DelEntity(bullet);
  }
}

TEST_F(BulletTest, AHeroArrowIsParkedAndReusedOnlyAfterItsQuarterSecondWait) {
  Build<Hero::BulletSpawner, Hero::BulletDestroyer, Modules::States::WaitTimerSystem>();
  ShootAt({0, 0, 0}, {0, 0, 30});
  Frame();
  const Entity first = OnlyBullet();
  ASSERT_NE(first, NullEntity);
  // These extras stand for what a special shot leaves on its arrow. Parking has to strip them, or
  // the next plain shot to reuse the arrow would fly with 5 damage and the old shot's tags.
  world.GetPool<Hero::CustomDamage>().Add(first).Value = 5.0f;
  world.GetPool<Hero::TripleShootTag>().Add(first);
  world.GetPool<Hero::CrossShot>().Add(first);
  world.GetPool<Hero::BulletRicocheted>().Add(first);
  Hero::BulletOnTrigger& trigger = TriggerOf(first);
  // Disarmed as a hit or a landing would leave it, so that the check at the end can tell whether
  // the spawner arms it again. The reference stays good throughout, as parking hides the object
  // and does not destroy it.
  trigger.SetActive(false);

  // Posted by hand, as neither the landing tracker nor the hit processing is in this group. The
  // destroyer picks it up in the next run.
  world.GetPool<DestroySignal>().Add(first);
  Frame();
  EXPECT_TRUE(world.IsEntityAlive(first));
  EXPECT_FALSE(ObjectOf(first)->IsActiveSelf()) << "hidden";
  EXPECT_TRUE(world.GetPool<InPoolTag>().Has(first));
  EXPECT_FALSE(world.GetPool<Hero::CustomDamage>().Has(first));
  EXPECT_FALSE(world.GetPool<Hero::TripleShootTag>().Has(first));
  EXPECT_FALSE(world.GetPool<Hero::CrossShot>().Has(first));
  EXPECT_FALSE(world.GetPool<Hero::BulletRicocheted>().Has(first));

  for (int i = 0; i < 5; ++i) Frame();  // 0.1 s of its wait
  ShootAt({1, 0, 0}, {1, 0, 30});
  Frame();
  EXPECT_EQ(All<Bullet>().size(), 2u) << "the waiting arrow is not taken: a new one is made";
  EXPECT_TRUE(world.GetPool<InPoolTag>().Has(first));

  // With the 5 frames and the shot's own frame above, this makes 14 frames of 0.02 s, or 0.28 s
  // since parking, which is past the quarter second. The second arrow is still in flight, so the
  // parked one is the only arrow free to be taken.
  for (int i = 0; i < 8; ++i) Frame();  // the wait is over
  ShootAt({2, 0, 0}, {2, 0, 30});
  Frame();
  EXPECT_EQ(All<Bullet>().size(), 2u) << "the parked arrow flies again";
  EXPECT_FALSE(world.GetPool<InPoolTag>().Has(first));
  EXPECT_TRUE(ObjectOf(first)->IsActiveSelf());
  EXPECT_EQ(ObjectOf(first)->GetTransform().GetPosition(), glm::vec3(2, 0, 0));
  EXPECT_TRUE(trigger.IsActive()) << "re-armed";
  EXPECT_EQ(world.GetPool<Bullet>().Get(first).Start, glm::vec3(2, 0, 0));
}

TEST_F(BulletTest, OnlyHeroArrowsArePooled) {
  Build<Hero::BulletSpawner, Hero::BulletDestroyer, Modules::States::WaitTimerSystem>();
  ShootAt({0, 0, 0}, {0, 0, 30});
  ShootAt({1, 0, 0}, {1, 0, 30});
  Frame();
  const std::vector<Entity> bullets = All<Bullet>();
  ASSERT_EQ(bullets.size(), 2u);
  const Entity ally = bullets[0];
  const Entity tower = bullets[1];
  // The two arrows are alike until here, so it doesn't matter which comes first. The ally's loses
  // the hero tag, while the tower's keeps it and is told apart by the extra component alone.
  world.GetPool<Hero::PlayerBulletTag>().Del(ally);
  world.GetPool<Hero::HelperBulletVisualComponent>().Add(tower);  // an archer tower's own arrow
  // A Ref turns false once its object is destroyed, so it can still be asked after the entity and
  // its view are gone, where a plain pointer could not.
  Engine::Ref<Engine::GameObject> allyObject = ObjectOf(ally);
  world.GetPool<DestroySignal>().Add(ally);
  world.GetPool<DestroySignal>().Add(tower);
  Frame();
  EXPECT_FALSE(world.IsEntityAlive(ally)) << "an ally's bullet goes with its first hit or landing";
  Physics();  // the end of the engine frame destroys its object
  EXPECT_FALSE(allyObject) << "and its object with it";

  // 20 frames are 0.4 s, well past the wait, so if the tower's arrow is passed over below, it is
  // not because it is still waiting. It is parked like a hero's arrow, but the spawner does not
  // take it.
  for (int i = 0; i < 20; ++i) Frame();
  ShootAt({0, 0, 0}, {0, 0, 30});
  Frame();
  EXPECT_TRUE(world.GetPool<InPoolTag>().Has(tower)) << "the hero's pool leaves the towers' arrows alone";
}

TEST_F(BulletTest, AnArrowWearsTheLookOfTheHeroInUseEachTimeItLeavesThePool) {
  Engine::GameObject& arrow = Engine::Instantiate(*ArrowTemplate()->GetGameObject());
  auto& skin = *arrow.GetComponent<Hero::BulletSkin>();
  // This arrow is instantiated directly, without a spawner or an entity, so the test hands it the
  // upgrades itself.
  skin.SetPlayerUpgrades(&upgrades);
  const auto shown = [&arrow](const char* path) {
    return arrow.GetTransform().Find(path)->GetGameObject().IsActiveInHierarchy();
  };
  auto& ninjaTrail = *arrow.GetTransform().Find("NinjaTrail")->GetGameObject().GetComponent<Engine::Fx::TrailRenderer>();
  Data::PlayerHeroesConfig& heroes = HeroesConfig();
  Modules::QX::PlayerHeroes::LevelUpgrade premium;
  premium.Type = Modules::QX::PlayerHeroes::LevelUpgrade::LevelUpgradeType::NewSkin;
  // The entries stand for levels counted from 1: an empty one for level 1 and the new skin for
  // level 2. So level 1 shows the plain look and level 2 the premium one.
  heroes.HeroesUpgrade[Data::PlayerSkinType::Ninja].Upgrades = {{}, premium};

  upgrades.CurrentSkin = Data::PlayerSkinType::Ninja;
  upgrades.NinjaLevel = 1;
  // Puts one point in the trail first, so that the count of 0 after the relaunch shows it was
  // cleared and not merely never filled.
  ninjaTrail.Record(0.0f);
  ASSERT_EQ(ninjaTrail.GetPositionCount(), 1u);
  arrow.SetActive(false);  // parked, then launched again
  arrow.SetActive(true);
  EXPECT_TRUE(shown("Ninja"));
  EXPECT_TRUE(shown("NinjaTrail"));
  EXPECT_EQ(ninjaTrail.GetPositionCount(), 0u) << "no streak from where it was parked";
  EXPECT_FALSE(shown("NinjaPremium"));
  EXPECT_FALSE(shown("Archer"));
  EXPECT_EQ(skin.CurrentVisual(), &arrow.GetTransform().Find("Ninja")->GetGameObject());

  upgrades.NinjaLevel = 2;  // the level that brings the premium look
  arrow.SetActive(false);
  arrow.SetActive(true);
  EXPECT_TRUE(shown("NinjaPremium"));
  EXPECT_FALSE(shown("Ninja"));
  EXPECT_TRUE(shown("NinjaTrail")) << "the trail is the hero's, premium look or not";
  EXPECT_FALSE(shown("ArcherTrail"));
  // The heroes asset belongs to the content loaded once for the whole suite, so what a test fills
  // in has to be emptied again or later tests would see it.
  heroes.HeroesUpgrade.clear();
}

// The play camera looks down on the field from some 16 m: an arrow without a body of its own, or
// one thinner than a bow, is lost against the grass and only its hair-thin trail is left.
TEST_F(BulletTest, EveryHerosArrowFliesAsAShaftAlongItsFlightInBothLooks) {
  Build<Hero::BulletSpawner>();
  Data::PlayerHeroesConfig& heroes = HeroesConfig();
  Modules::QX::PlayerHeroes::LevelUpgrade premium;
  premium.Type = Modules::QX::PlayerHeroes::LevelUpgrade::LevelUpgradeType::NewSkin;
  const std::vector<Data::PlayerSkinType> skins = {Data::PlayerSkinType::Archer, Data::PlayerSkinType::StormTrooper,
                                                   Data::PlayerSkinType::Ninja, Data::PlayerSkinType::Magician,
                                                   Data::PlayerSkinType::Military};
  for (const Data::PlayerSkinType skin : skins) heroes.HeroesUpgrade[skin].Upgrades = {{}, premium};
  // A slanted shot, off every axis, so that a shaft modelled along the wrong axis or left unturned
  // can't match the flight by chance.
  ShootAt({0, 4, 0}, {6, 0, 20});
  RunSystems();
  Engine::GameObject* arrow = ObjectOf(OnlyBullet());
  ASSERT_NE(arrow, nullptr);
  arrow->GetComponent<Hero::BulletSkin>()->SetPlayerUpgrades(&upgrades);
  const glm::vec3 forward = glm::normalize(glm::vec3(6, -4, 20));

  for (const Data::PlayerSkinType skin : skins) {
    for (const int level : {1, 2}) {  // the plain look, then the premium one
      upgrades.CurrentSkin = skin;
      upgrades.GetHeroesLevel(skin) = level;
      // The look is chosen when the arrow is switched on, so a new hero or level shows only after
      // it has been off and on again.
      arrow->SetActive(false);
      arrow->SetActive(true);
      Engine::Render::DrawList list;
      list.Collect(Engine::Render::CameraPose{});
      std::vector<glm::mat4> bodies;
      for (const Engine::Render::DrawItem& item : list.Opaque()) {
        // The fourth column of a world matrix is its position. Only what is drawn at the arrow's
        // own place is kept, so exactly one body also means that the looks not in use are hidden.
        if (glm::distance(glm::vec3(item.World[3]), arrow->GetTransform().GetPosition()) < 1e-3f) {
          bodies.push_back(item.World);
        }
      }
      const std::string name = arrow->GetComponent<Hero::BulletSkin>()->CurrentVisual()->GetName();
      ASSERT_EQ(bodies.size(), 1u) << name << ": one solid body where the arrow flies";
      // The first three columns are the body's scaled axes, so the length of the third is its
      // scale along the shaft. The thickness is the smaller of the other two, so a flat body is
      // judged by its thin side. A body of 1.0 by 0.12 passes both limits; one of 0.4 by 0.1
      // fails, being only 4 times as long as thick.
      const float length = glm::length(glm::vec3(bodies[0][2]));
      const float thickness = std::min(glm::length(glm::vec3(bodies[0][0])), glm::length(glm::vec3(bodies[0][1])));
      EXPECT_TRUE(Near(glm::vec3(bodies[0][2]) / length, forward)) << name << ": the shaft points along the flight";
      EXPECT_GE(length, 5.0f * thickness) << name << ": a shaft, not a dot";
      EXPECT_GE(thickness, 0.1f) << name << ": no thinner than the hero's bow";
    }
  }
  heroes.HeroesUpgrade.clear();
}

// --- Hit detection: contacts come from the physics step, between runs of the systems ---

class BulletHitTest : public BulletTest {
 protected:
  // The hit processing runs ahead of the spawner and reads what the last physics step posted.
  // BulletFlyProcessing is left out, so an arrow stays where it was launched and goes on touching
  // what is there.
  void SetUp() override { Build<Hero::BulletHittedProcessing, Hero::BulletSpawner>(); }

  // An enemy body on the physics side: a box the arrow's trigger can touch.
  Engine::GameObject& Body(glm::vec3 position, std::string tag, bool linked) {
    Engine::GameObject* object = nullptr;
    if (linked) {
      MakeEnemy(position, &object);
    } else {
      object = &MakeObject("Body", position);
    }
    // A linked body already got the enemy tag from MakeEnemy. Setting it again lets a case have an
    // entity behind a body that isn't tagged as an enemy.
    object->SetTag(std::move(tag));
    object->AddComponent<Engine::BoxCollider>().SetSize({1, 2, 1});
    return *object;
  }
  // An arrow launched where it already touches what stands at `at`.
  Entity ArrowAt(glm::vec3 at) {
    ShootAt(at, at + glm::vec3(0, 0, 10));
    RunSystems();
    // Clears the shot before any physics step, so that a later run of the systems doesn't launch a
    // second arrow from it.
    EndFrame();
    return OnlyBullet();
  }
  // Returns copies, so the reports can still be read after EndFrame has removed the components.
  std::vector<BulletHittedEnemySignal> Hits() {
    std::vector<BulletHittedEnemySignal> hits;
    for (const Entity e : All<BulletHittedEnemySignal>()) hits.push_back(world.GetPool<BulletHittedEnemySignal>().Get(e));
    return hits;
  }
};

TEST_F(BulletHitTest, AnEnemyHitIsReportedByThePhysicsStepAndEndsTheFlightInTheNextRun) {
  Engine::GameObject& body = Body({0, 1, 5}, "Enemy", true);
  const Entity enemy = Modules::Physics::EntityOf(&body);
  const Entity bullet = ArrowAt({0, 1, 5});
  // Added after the launch but before the physics step, since the report takes its damage from the
  // bullet at the moment of contact.
  world.GetPool<Hero::CustomDamage>().Add(bullet).Value = 7.0f;

  Physics();
  const std::vector<BulletHittedEnemySignal> hits = Hits();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Enemy.Id, enemy);
  EXPECT_EQ(hits[0].Bullet.Id, bullet);
  EXPECT_TRUE(hits[0].IsShowDamage);
  EXPECT_FLOAT_EQ(hits[0].CustomDamage, 7.0f);
  EXPECT_EQ(world.GetPool<Hero::LastHittedSignal>().Get(bullet).Hitted.Id, enemy);
  EXPECT_TRUE(world.GetPool<Hero::HittedSignal>().Has(bullet));
  EXPECT_FALSE(TriggerOf(bullet).IsActive()) << "one hit per flight";

  RunSystems();  // the next run sees what the contact posted
  EXPECT_TRUE(world.GetPool<DestroySignal>().Has(bullet));
  ASSERT_EQ(Count<Hero::PlayParticleSignal>(), 1) << "a hero arrow asks for its hit effect";
  const auto& particle = world.GetPool<Hero::PlayParticleSignal>().Get(All<Hero::PlayParticleSignal>().front());
  EXPECT_EQ(particle.ParticleType, Hero::ParticleType::Hit);
  EXPECT_EQ(particle.TempParent.Get(), ObjectOf(bullet)->GetTransform().Find("Hit"));
  // Removes the first report, so the empty list below speaks for the second step alone. The group
  // has no destroyer, so the arrow still stands in the enemy and only its disarmed trigger keeps
  // it silent.
  EndFrame();

  Physics();
  EXPECT_TRUE(Hits().empty()) << "a disarmed arrow reports nothing more";
}

TEST_F(BulletHitTest, WhatTheArrowTouchesDecidesWhetherItIsSpentAndWhetherAHitIsReported) {
  struct Case {
    std::string Name;
    std::string Tag;
    bool Linked;
    bool CameFromIt;  // the enemy its cross shot came out of
    bool Spent;
    bool Reported;
  };
  const std::vector<Case> cases = {
      {"an enemy", "Enemy", true, false, true, true},
      {"an enemy collider with no entity behind it", "Enemy", false, false, true, false},
      {"anything not tagged as an enemy", "Untagged", true, false, false, false},
      {"the enemy the cross shot came out of", "Enemy", true, true, false, false},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    x += 20.0f;  // apart, so no case touches another's bodies
    Engine::GameObject& body = Body({x, 1, 5}, c.Tag, c.Linked);
    const Entity bullet = ArrowAt({x, 1, 5});
    // Has to be set before the physics step, as the contact itself is where the enemy is compared
    // with the one the cross shot left. On a match the arrow stays armed and can still hit another
    // enemy.
    if (c.CameFromIt) {
      world.GetPool<Hero::CrossShot>().Add(bullet).LastHitted =
          world.PackEntityWithWorld(Modules::Physics::EntityOf(&body));
    }
    Physics();
    EXPECT_EQ(world.GetPool<Hero::HittedSignal>().Has(bullet), c.Spent) << c.Name;
    EXPECT_EQ(TriggerOf(bullet).IsActive(), !c.Spent) << c.Name;
    EXPECT_EQ(Hits().size(), c.Reported ? 1u : 0u) << c.Name;
    // Clears this case's reports, so that the next case counts its hits from zero.
    EndFrame();
    world.DelEntity(bullet);
  }
}

TEST_F(BulletHitTest, TwoEnemiesTouchedInOneStepCountOnce) {
  Body({0, 1, 5}, "Enemy", true);
  Body({0.3f, 1, 5}, "Enemy", true);
  // Both boxes are 1 wide and the arrow is 0.15 from each centre, so it is inside both within the
  // same step. The first contact disarms the trigger, and the second then reports nothing.
  ArrowAt({0.15f, 1, 5});
  Physics();
  EXPECT_EQ(Hits().size(), 1u);
}

}  // namespace
}  // namespace HeroTests

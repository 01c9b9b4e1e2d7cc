// The multi-shot modifiers on the shipped tuning and arrow: the triple shot's extra arrows by
// level (enemies near the target first, then points beside it), the cross shot's pass-through
// generations and their damage, and the ricochet's choice of the next enemy and its hops, the
// last in flight through the physics step up to the enemies' hit processing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "framework/states/WaitTimerSystem.h"
#include "game/enemies/EnemyHittedProcessing.h"
#include "game/hero/BulletDestroyer.h"
#include "game/hero/BulletFlyProcessing.h"
#include "game/hero/BulletLandedTracker.h"
#include "game/hero/BulletOnTrigger.h"
#include "game/hero/shots/CrossShotProcessing.h"
#include "game/hero/shots/RicochetProcessing.h"
#include "game/hero/shots/TripleShotProcessing.h"
#include "tests/game/hero_shots_Fixture.h"

namespace ShotTests {
namespace {

using Hero::Bullet;
using Hero::CrossShot;
using Hero::CustomDamage;
using Hero::ShotSignal;
using Modules::QX::Flow::DestroySignal;

// Each test sets an upgrade level, makes foes and an arrow or shot request in the fixture's world,
// runs the shot systems and reads the components they leave. The triple and cross shots answer
// with new ShotSignal requests, which BulletSpawner turns into arrows when it is in the group; the
// ricochet turns the striking arrow itself towards another foe. Tests that build only the modifier
// system can therefore inspect the bare requests. The table tests share one world between rows, so
// every row deletes the entities it made and ends its frame before the next begins.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; }

// --- Triple shot ---

class TripleShotTest : public ShotFixture {
 protected:
  // The target lies straight ahead along z, so the points beside it differ from it only in x:
  // negative is left, positive is right.
  static constexpr glm::vec3 From{0, 5, 0};
  static constexpr glm::vec3 TargetAt{0, 0, 20};

  // Makes only the request, without CustomDamage, so a test that needs a damage of the shot's own
  // adds it to the returned entity.
  Entity ShootAtEnemy(Entity enemy) {
    const Entity shot = world.NewEntity();
    ShotSignal& signal = world.GetPool<ShotSignal>().Add(shot);
    signal.ShootPoint = From;
    signal.Target = world.GetPool<Modules::ViewHub::OrvaneView>().Get(enemy).Transform;
    signal.TargetPosition = PositionOf(enemy);
    signal.TargetEntity = world.PackEntityWithWorld(enemy);
    return shot;
  }

  // Where each extra shot aims, in the order made: an enemy's position, or a point.
  struct Aim {
    glm::vec3 At;
    bool AtEnemy;
  };
  // A shot at a bare point is recognised by its negative TargetEntity.Id. The request of the
  // original shot has no TripleShootTag and so is left out.
  std::vector<Aim> ExtraShots() {
    std::vector<Aim> aims;
    for (const Entity e : world.Filter<ShotSignal, Hero::TripleShootTag>().End()) {
      const ShotSignal& shot = world.GetPool<ShotSignal>().Get(e);
      aims.push_back({shot.TargetPosition, shot.TargetEntity.Id >= 0});
    }
    return aims;
  }
};

// The expected aims are compared index by index, so the test fixes the order in which the extra
// requests are made as well as where they go.
TEST_F(TripleShotTest, ExtraArrowsGoToTheNearestEnemiesFirstAndTheRestBesideTheTarget) {
  struct Case {
    std::string Name;
    int Level;
    std::vector<glm::vec3> Others;  // enemies besides the target, in the order they appear
    std::vector<Aim> Expected;
  };
  // Taken from the tuning so that the rows follow it. It is the spacing of the side points: three
  // free arrows go to x = -a, a and 2a.
  const float a = Bonuses().TripleShootArea;
  // Foes near the target use up arrows first, and the rest are spread beside it, with an odd one
  // going right. At level 3 with two foes in range, 3 - 2 = 1 arrow is left and goes to x = a. In
  // the last row both foes are 3 units away; the one at x = -3 gets nothing, and the second arrow
  // falls back to the point at x = a.
  const std::vector<Case> cases = {
      {"level 0 adds nothing", 0, {{3, 0, 20}}, {}},
      {"level 1, one enemy near", 1, {{3, 0, 20}}, {{{3, 0, 20}, true}}},
      {"level 2, one enemy near: the other arrow to the right", 2, {{3, 0, 20}}, {{{3, 0, 20}, true}, {{a, 0, 20}, false}}},
      {"level 2, nobody near", 2, {}, {{{-a, 0, 20}, false}, {{a, 0, 20}, false}}},
      {"level 3, nobody near: the odd arrow right", 3, {}, {{{-a, 0, 20}, false}, {{a, 0, 20}, false}, {{2 * a, 0, 20}, false}}},
      {"level 4 reads the last entry", 4, {}, {{{-a, 0, 20}, false}, {{a, 0, 20}, false}, {{2 * a, 0, 20}, false}}},
      {"nearest first; one exactly at the find range is left out",
       3,
       {{0, 0, 24}, {Bonuses().TripleShootEnemyFindRange, 0, 20}, {2, 0, 20}},
       {{{2, 0, 20}, true}, {{0, 0, 24}, true}, {{a, 0, 20}, false}}},
      {"of two equally near only the first found gets an arrow",
       2,
       {{3, 0, 20}, {-3, 0, 20}},
       {{{3, 0, 20}, true}, {{a, 0, 20}, false}}},
  };
  // BulletSpawner is left out so that the extra shots stay as requests and their targets can be
  // read.
  BuildShots<Hero::TripleShotProcessing>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<Entity> made = {MakeHero({0, 4, 0})};
    // The target is made before the others, and those follow in the row's order, which decides the
    // row with two equally near foes.
    const Entity target = MakeFoe(TargetAt);
    made.push_back(target);
    for (const glm::vec3& at : c.Others) made.push_back(MakeFoe(at));
    SetLevel(PlayerUpgradeType::TripleShoot, c.Level);
    ShootAtEnemy(target);
    RunSystems();
    const std::vector<Aim> aims = ExtraShots();
    // Has to stop the test on a mismatch, because the loop below indexes Expected by the positions
    // in aims.
    ASSERT_EQ(aims.size(), c.Expected.size());
    for (std::size_t i = 0; i < aims.size(); ++i) {
      EXPECT_TRUE(Near(aims[i].At, c.Expected[i].At)) << "shot " << i << " at " << aims[i].At.x << ", " << aims[i].At.z;
      EXPECT_EQ(aims[i].AtEnemy, c.Expected[i].AtEnemy) << "shot " << i;
    }
    // Deletes the tagged requests whole; one left over would be counted by ExtraShots in the next
    // row.
    for (const Entity e : All<Hero::TripleShootTag>()) world.DelEntity(e);
    EndFrame();
    // Foes left standing near the target would draw arrows in later rows and change their counts.
    for (const Entity e : made) world.DelEntity(e);
  }
}

// Runs the modifier together with the spawner, so a single frame has to lead from one request to
// four arrows: the original and three extra ones.
TEST_F(TripleShotTest, ExtraArrowsFlyInTheSameFrameWithTheirOwnDamageAndLeaveNoRequestBehind) {
  MakeHero({0, 4, 0});
  const Entity target = MakeFoe(TargetAt);
  SetLevel(PlayerUpgradeType::TripleShoot, 3);
  BuildShots<Hero::TripleShotProcessing, Hero::BulletSpawner, Modules::States::TimedDestructorSystem>();
  const Entity source = ShootAtEnemy(target);
  // The value 50 is there to tell the two sources of damage apart: the original arrow must keep
  // it, while the extra ones are worked out from HeroDamage.
  world.GetPool<CustomDamage>().Add(source).Value = 50.0f;  // a corpse burst's own damage is not passed on

  Frame();
  int extra = 0;
  for (const Entity bullet : All<Bullet>()) {
    // Only extra arrows carry the tag, so the untagged bullet is the original one, and it is
    // checked without being counted.
    if (!world.GetPool<Hero::TripleShootTag>().Has(bullet)) {
      EXPECT_FLOAT_EQ(world.GetPool<CustomDamage>().Get(bullet).Value, 50.0f);
      continue;
    }
    ++extra;
    EXPECT_FLOAT_EQ(world.GetPool<CustomDamage>().Get(bullet).Value, HeroDamage * Bonuses().TripleShootDmgMultiplier);
  }
  EXPECT_EQ(extra, 3) << "extra shots are not multiplied again";
  // The count covers every entity with the tag, flying or not, so a request that kept it after
  // spawning would raise the total above the three arrows.
  EXPECT_EQ(Count<Hero::TripleShootTag>(), 3) << "only the bullets keep the mark";
}

// --- Cross shot ---

class CrossShotTest : public ShotFixture {
 protected:
  // An arrow that has just struck `enemy` at `at`, flying along `heading`.
  Entity ArrowHitting(Entity enemy, glm::vec3 at, glm::vec3 heading) {
    // The heading is put on the arrow's own transform because the split takes its direction from
    // there, not from the position of the enemy.
    const Entity bullet = MakeArrow(at);
    world.GetPool<Modules::ViewHub::OrvaneView>().Get(bullet).Transform->SetRotation(Engine::Math::LookRotation(heading));
    Strike(bullet, enemy);
    return bullet;
  }
  // Asking for both components leaves out requests, which have no Bullet, and the arrow that
  // struck, which has no CrossShot when it comes from the hero's own shot.
  std::vector<Entity> Splits() {
    std::vector<Entity> splits;
    for (const Entity e : world.Filter<Bullet, CrossShot>().End()) splits.push_back(e);
    return splits;
  }
};

TEST_F(CrossShotTest, AnArrowFliesOnFromTheHitPointLevelAndStraightAndItsRequestGoes) {
  const Entity enemy = MakeFoe({0, 0, 10});
  SetLevel(PlayerUpgradeType::CrossShot, 1);
  BuildShots<Hero::CrossShotProcessing, Hero::BulletSpawner, Modules::States::TimedDestructorSystem>();
  const glm::vec3 at{1, 1.5f, 10};
  // Points downwards on purpose, to show that the split drops the vertical part. Normalised it is
  // about (0.54, -0.45, 0.72).
  const glm::vec3 heading = glm::normalize(glm::vec3(0.6f, -0.5f, 0.8f));
  const Entity bullet = ArrowHitting(enemy, at, heading);
  // Read before the frame, so the expected end point does not depend on anything the systems do to
  // the striking arrow.
  const glm::vec3 forward = world.GetPool<Modules::ViewHub::OrvaneView>().Get(bullet).Transform->Forward();

  Frame();
  const std::vector<Entity> splits = Splits();
  ASSERT_EQ(splits.size(), 1u);
  const Bullet& flight = world.GetPool<Bullet>().Get(splits[0]);
  const float d = Bonuses().CrossShotFlyDistance;
  EXPECT_TRUE(Near(flight.Start, at));
  // Only x and z of the forward vector are scaled by d, without normalising them again. With this
  // heading the level path is therefore about 0.89 d long, not d.
  EXPECT_TRUE(Near(flight.TargetPosition, {at.x + d * forward.x, at.y, at.z + d * forward.z})) << "keeps its height";
  const CrossShot& pass = world.GetPool<CrossShot>().Get(splits[0]);
  EXPECT_EQ(pass.Count, 1);
  EXPECT_EQ(pass.LastHitted.Id, enemy) << "the hit detection lets it through its victim";
  EXPECT_FLOAT_EQ(world.GetPool<CustomDamage>().Get(splits[0]).Value,
                  HeroDamage * Bonuses().CrossShotEachShotDmgMultiplier[0]);
  // The one CrossShot left belongs to the flying split checked above.
  EXPECT_EQ(Count<CrossShot>(), 1) << "no request entity is left holding a CrossShot";
  EXPECT_EQ(Count<ShotSignal>(), 0);
}

// An arrow of generation g splits only while g is below the level; the split is generation g + 1
// and uses multiplier g, counted from zero. At level 3, generation 2 gives generation 3 with m[2],
// and generation 3 gives nothing. The hero's own arrow counts as generation 0.
TEST_F(CrossShotTest, SplitsAgainUntilTheLevelsGenerationsExistEachWeaker) {
  struct Case {
    int Level;
    std::optional<int> Generation;  // of the arrow that hit; none for an arrow of the hero's own shot
    bool Ricocheted;
    std::optional<float> Multiplier;  // of the split; none for no split
  };
  const std::vector<float>& m = Bonuses().CrossShotEachShotDmgMultiplier;
  const std::vector<Case> cases = {
      {0, std::nullopt, false, std::nullopt},
      {1, std::nullopt, false, m[0]},
      {1, 1, false, std::nullopt},
      {2, 1, false, m[1]},
      {3, 2, false, m[2]},
      {3, 3, false, std::nullopt},
      {3, std::nullopt, true, std::nullopt},  // a bouncing arrow does not split
  };
  BuildShots<Hero::CrossShotProcessing>();
  // One enemy serves all rows, as only the arrow and its request change between them.
  const Entity enemy = MakeFoe({0, 0, 10});
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.Level) + ", generation " + std::to_string(c.Generation.value_or(0)));
    SetLevel(PlayerUpgradeType::CrossShot, c.Level);
    const Entity bullet = ArrowHitting(enemy, {0, 1, 10}, {0, 0, 1});
    // An arrow of the hero's own shot has no CrossShot at all, rather than one with a count of
    // zero.
    if (c.Generation) world.GetPool<CrossShot>().Add(bullet).Count = *c.Generation;
    if (c.Ricocheted) world.GetPool<Hero::BulletRicocheted>().Add(bullet).Count = 1;
    RunSystems();
    std::vector<Entity> made;
    // The striking arrow may hold a CrossShot too, but it has no ShotSignal, so only new requests
    // are collected.
    for (const Entity e : world.Filter<ShotSignal, CrossShot>().End()) made.push_back(e);
    ASSERT_EQ(made.size(), c.Multiplier ? 1u : 0u);
    if (c.Multiplier) {
      EXPECT_EQ(world.GetPool<CrossShot>().Get(made[0]).Count, c.Generation.value_or(0) + 1);
      EXPECT_FLOAT_EQ(world.GetPool<CustomDamage>().Get(made[0]).Value, HeroDamage * *c.Multiplier);
      // Removed by hand because no spawner runs here to use the request up.
      world.DelEntity(made[0]);
    }
    EndFrame();
    world.DelEntity(bullet);
  }
}

// --- Ricochet ---

class RicochetTest : public ShotFixture {
 protected:
  Entity ArrowHitting(Entity enemy, glm::vec3 at) {
    const Entity bullet = MakeArrow(at);
    Strike(bullet, enemy);
    // Starting with the trigger off lets a test see that a bounce switches it on again.
    TriggerOf(bullet).SetActive(false);  // as the contact left it
    return bullet;
  }
  // Dereferences the stored trigger without a check, so it may be called only for an arrow that
  // has a BulletHitTrigger with a live object.
  Hero::BulletOnTrigger& TriggerOf(Entity bullet) {
    return *world.GetPool<Hero::BulletHitTrigger>().Get(bullet).HitTrigger.Get();
  }
};

// From the struck enemy the others stand at 1, 1.5, 3, 3 and 5 units. The first is already hurt
// and the second cannot be targeted, so the choice falls on the first one found at 3; the equally
// near one does not replace it.
TEST_F(RicochetTest, BouncesToTheStrictlyNearestTargetableEnemyNothingHasHurtThisFrame) {
  SetLevel(PlayerUpgradeType::Ricochet, 1);
  BuildShots<Hero::BulletHittedProcessing, Hero::RicochetProcessing>();
  const Entity struck = MakeFoe({0, 0, 0});
  const Entity hurt = MakeFoe({1, 0, 0});
  world.GetPool<Hero::HittedSignal>().Add(hurt).Damage = 5.0f;  // a fire or a burst got it first
  const Entity untargetable = MakeFoe({1.5f, 0, 0});
  world.GetPool<Enemies::PlayerCanTargetTag>().Del(untargetable);
  const Entity chosen = MakeFoe({3, 0, 0});
  MakeFoe({-3, 0, 0});  // as near, found later
  MakeFoe({0, 0, 5});
  const glm::vec3 at{0, 1, 0};
  const Entity bullet = ArrowHitting(struck, at);

  // A time other than zero, so that the SpawnTime check below proves the flight was started anew.
  time.Time = 4.0f;
  RunSystems();
  EXPECT_FALSE(world.GetPool<DestroySignal>().Has(bullet)) << "it flies on instead of going to the pool";
  EXPECT_TRUE(TriggerOf(bullet).IsActive());
  // A bounce rewrites the flight of the same Bullet: start, target, spawn time and duration all
  // describe the new leg, beginning at the hit point.
  const Bullet& flight = world.GetPool<Bullet>().Get(bullet);
  EXPECT_EQ(flight.TargetEntity.Id, chosen);
  EXPECT_TRUE(Near(flight.Start, at));
  EXPECT_TRUE(Near(flight.TargetPosition, {3, 0, 0}));
  EXPECT_FLOAT_EQ(flight.SpawnTime, 4.0f);
  EXPECT_FLOAT_EQ(flight.FloatTime, Hero::BulletSpawner::CalculateFlyTime(at, {3, 0, 0}, 30.0f));
  EXPECT_FLOAT_EQ(world.GetPool<CustomDamage>().Get(bullet).Value, HeroDamage * Bonuses().RicochetDmgMultiplier);
  const Hero::BulletRicocheted& bounces = world.GetPool<Hero::BulletRicocheted>().Get(bullet);
  EXPECT_EQ(bounces.Count, 1);
  EXPECT_EQ(bounces.LastHitted.Id, struck);
}

// The level is the number of hops allowed: with one hop made, level 1 is finished and level 2 has
// one left. The search distance is exclusive, so a foe at exactly 100 units is not found.
TEST_F(RicochetTest, TheArrowGoesToThePoolWhenItMayNotOrCannotBounce) {
  struct Case {
    std::string Name;
    int Level;
    int Bounced;
    glm::vec3 Other;
    bool Cross;
    bool Triple;
    bool Bounces;
  };
  const std::vector<Case> cases = {
      {"level 0", 0, 0, {3, 0, 0}, false, false, false},
      {"its hops are used up", 1, 1, {3, 0, 0}, false, false, false},
      {"a hop is left", 2, 1, {3, 0, 0}, false, false, true},
      {"nobody within 100 units", 3, 0, {0, 0, 100}, false, false, false},
      {"a cross-shot arrow, which the tuning keeps from bouncing", 3, 0, {3, 0, 0}, true, false, false},
      {"an extra triple-shot arrow, which may bounce", 3, 0, {3, 0, 0}, false, true, true},
  };
  // The last two rows hold only with these settings; if the tuning changes, the test stops here
  // instead of failing in a row.
  ASSERT_FALSE(Bonuses().RicochetFromCrossShot);
  ASSERT_TRUE(Bonuses().RicochetFromTripleShot);
  BuildShots<Hero::BulletHittedProcessing, Hero::RicochetProcessing>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetLevel(PlayerUpgradeType::Ricochet, c.Level);
    const Entity struck = MakeFoe({0, 0, 0});
    const Entity other = MakeFoe(c.Other);
    // The arrow sits exactly on the struck enemy, so the distance to the other one is the same
    // measured from either.
    const Entity bullet = ArrowHitting(struck, {0, 0, 0});
    // Before its first hop an arrow has no BulletRicocheted, so the component is added only for
    // rows that start with hops made.
    if (c.Bounced > 0) world.GetPool<Hero::BulletRicocheted>().Add(bullet).Count = c.Bounced;
    if (c.Cross) world.GetPool<CrossShot>().Add(bullet).Count = 1;
    if (c.Triple) world.GetPool<Hero::TripleShootTag>().Add(bullet);
    RunSystems();
    // The absence of DestroySignal is what shows a bounce, hence the negation.
    EXPECT_EQ(!world.GetPool<DestroySignal>().Has(bullet), c.Bounces);
    if (c.Bounces) {
      EXPECT_EQ(world.GetPool<Bullet>().Get(bullet).TargetEntity.Id, other);
    }
    EndFrame();
    for (const Entity e : {struck, other, bullet}) world.DelEntity(e);
  }
}

// Uses real contacts instead of Strike: the arrow has to reach each enemy through the physics
// step, and the result is read from their health.
TEST_F(RicochetTest, InFlightAnArrowHitsThreeEnemiesInTurnAndTheEnemiesTakeTheHitsAtTheirProcessing) {
  SetLevel(PlayerUpgradeType::Ricochet, 2);
  group.Add<Hero::BulletFlyProcessing>();
  group.Add<Hero::BulletHittedProcessing>();
  group.Add<Hero::BulletLandedTracker>();
  group.Add<Hero::BulletSpawner>();
  // Placed after the hit processing and before BulletDestroyer, so a struck arrow can be turned to
  // its next enemy before the destroyer runs.
  group.Add<Hero::RicochetProcessing>();
  group.Add<Enemies::EnemyHittedProcessing>(0.2f);
  group.Add<Hero::BulletDestroyer>();
  group.Add<Modules::States::WaitTimerSystem>();
  FinishBuild();
  // From the first, the second is nearest; from the second, the third.
  const Entity first = MakeFoe({0, 0, 10});
  // The first enemy is 4 units from the second and 5 from the third; the second is 3 from the
  // third and 4 from the first. So the path is fixed and never turns back.
  const Entity second = MakeFoe({4, 0, 10});
  const Entity third = MakeFoe({4, 0, 13});
  for (const Entity e : {first, second, third}) GiveBody(e);
  const Entity shot = world.NewEntity();
  ShotSignal& signal = world.GetPool<ShotSignal>().Add(shot);
  signal.ShootPoint = {0, 0.5f, 7};
  signal.Target = world.GetPool<Modules::ViewHub::OrvaneView>().Get(first).Transform;
  signal.TargetPosition = PositionOf(first);
  signal.TargetEntity = world.PackEntityWithWorld(first);

  // Physics follows the systems, so a contact made in one round is handled by the systems in the
  // next.
  for (int frame = 0; frame < 120; ++frame) {
    Frame();
    Physics();
  }
  // Both hops deal this same damage: the multiplier is applied once to HeroDamage and does not
  // build up from hop to hop.
  const float bounce = HeroDamage * Bonuses().RicochetDmgMultiplier;
  EXPECT_FLOAT_EQ(HP(first), EnemyHP - HeroDamage);
  EXPECT_FLOAT_EQ(HP(second), EnemyHP - bounce);
  EXPECT_FLOAT_EQ(HP(third), EnemyHP - bounce) << "two hops at level 2, then the arrow is done";
  // One Bullet in the whole world shows that a single arrow made all three hits. It still exists
  // afterwards, marked as pooled.
  ASSERT_EQ(All<Bullet>().size(), 1u);
  EXPECT_TRUE(world.GetPool<Hero::InPoolTag>().Has(All<Bullet>().front()));
}

}  // namespace
}  // namespace ShotTests

// Enemy attacks: melee swings gated by reload, reach, height and the check period; blows that
// set the victim's damage while explosions add to it; the boss's hit angle and the softer boss
// blows on a revived hero; shooters taking aim (never from an ice puddle); the catapult's seat,
// throw and landing; knights' victims turning back to running.
#include <gtest/gtest.h>

#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "game/enemies/EnemyAttackedProcessing.h"
#include "game/enemies/EnemyCanCatapultedComponent.h"
#include "game/enemies/EnemyCanMeleeAttackTracker.h"
#include "game/enemies/EnemyCanShootTracker.h"
#include "game/enemies/EnemyCatapultedProcessing.h"
#include "game/enemies/EnemyShootEvent.h"
#include "game/enemies/EnemyShootProcessing.h"
#include "game/enemies/FlyEnemyCanAttackTracker.h"
#include "game/enemies/RemoveShooterNullTarget.h"
#include "game/enemies/SimpleEnemyFightProcessing.h"
#include "tests/game/enemies_attack_Fixture.h"

namespace EnemyFieldTests {
namespace {

// Runs the enemy attack systems frame by frame against hand-built entities and checks the
// components they leave behind. Systems are added before Finish, which injects and initialises
// them; entities follow, mostly with their target written in by hand, and then the frames run.
// Hit, attack, shoot and destroy signals live only until the end-of-frame removals, so a test that
// expects one to be present reads it between group.Run and endFrame.Run, or runs no frame at all.
// Rows default to a reach of 2 and a reload of 2 seconds, and the distances and waits below are
// chosen around such values.
Data::EnemyConfig Row(float damage, float range = 2.0f, float reload = 2.0f) {
  Data::EnemyConfig row;
  row.Damage = damage;
  row.AttackRange = range;
  row.ReloadTime = reload;
  return row;
}

class EnemyMelee : public EnemyField {
 protected:
  // Writes the target in directly, so that a swing that does not come cannot be put down to a
  // missing target.
  Entity Melee(glm::vec3 position, Entity target, Data::EnemyConfig row = Row(10.0f)) {
    const Entity enemy = EnemyAt(position, row);
    Add<Enemies::MeleeEnemyTag>(enemy);
    Target(enemy, target);
    return enemy;
  }
  // The times at which the enemy started a swing.
  std::vector<float> SwingsDuring(Entity enemy, float seconds) {
    // Samples the reload component after every frame and counts a changed LastAttackTime as a new
    // swing. Times of 0 or less are not swings, and the starting -1 equals no real attack time, so
    // the first swing is counted too.
    std::vector<float> swings;
    float last = -1.0f;
    for (int i = 0; i < static_cast<int>(seconds / Delta); ++i) {
      Step();
      if (!Has<Enemies::EnemyReload>(enemy)) continue;
      const float at = Get<Enemies::EnemyReload>(enemy).LastAttackTime;
      if (at != last && at > 0.0f) swings.push_back(at);
      last = at;
    }
    return swings;
  }
};

TEST_F(EnemyMelee, SwingsOncePerReloadRoundedUpToTheNextCheck) {
  group.Add<Enemies::EnemyCanMeleeAttackTracker>(0.15f);
  Finish();
  const Entity hero = HeroAt({0.0f, 0.0f, 0.0f});
  const Entity enemy = Melee({0.0f, 0.0f, 1.0f}, hero);

  const std::vector<float> swings = SwingsDuring(enemy, 9.0f);
  // The longest allowed gap is about 2.17 s, so even a late first swing leaves room for four
  // within 9 s. Without this check the loop below could pass on an empty list.
  ASSERT_GE(swings.size(), 4u);
  for (std::size_t i = 1; i < swings.size(); ++i) {
    const float gap = swings[i] - swings[i - 1];
    // The clock is a float summed from 0.02 s frames, so the bounds need a little slack for
    // rounding.
    EXPECT_GE(gap, 2.0f - 1e-3f);
    // The next check after the reload ran out: at most one period and one frame late.
    EXPECT_LE(gap, 2.0f + 0.15f + Delta + 1e-3f);
  }
}

TEST_F(EnemyMelee, SwingsOnlyAtAStrikableLevelTargetInReachWhileNotPaused) {
  struct Case {
    const char* Name;
    float Height;
    float Distance;
    bool Boss, Attackable, Fighting, Paused, Climbing;
    bool Swings;
  };
  // The enemy stands at height 0 and reaches 2 units. Heights of 0.4 and 0.6 lie on either side of
  // the height limit, and the two raised targets at distance 0 leave height as the only ground for
  // refusal. The boss row shows that bosses skip the height rule, and the fighting row that
  // FightingTag lifts the reach rule at 2.5 units.
  const std::vector<Case> cases = {
      {"level and in reach", 0.4f, 1.5f, false, true, false, false, false, true},
      {"below the target", 0.6f, 0.0f, false, true, false, false, false, false},
      {"a boss below the target", 0.6f, 0.0f, true, true, false, false, false, true},
      {"out of reach", 0.0f, 2.5f, false, true, false, false, false, false},
      {"out of reach but fighting", 0.0f, 2.5f, false, true, true, false, false, true},
      {"target not strikable", 0.0f, 1.0f, false, false, false, false, false, false},
      {"enemies paused", 0.0f, 1.0f, false, true, false, true, false, false},
      {"climbing", 0.0f, 1.0f, false, true, false, false, true, false},
  };
  group.Add<Enemies::EnemyCanMeleeAttackTracker>(0.15f);
  Finish();
  for (const Case& c : cases) {
    const Entity hero = HeroAt({0.0f, c.Height, 0.0f});
    // HeroAt adds this tag to every hero, so the case has to take it off again.
    if (!c.Attackable) world.GetPool<Hero::EnemyAttackableTag>().Del(hero);
    const Entity enemy = Melee({0.0f, 0.0f, c.Distance}, hero);
    if (c.Boss) Add<Enemies::BossTag>(enemy);
    if (c.Fighting) Add<Enemies::FightingTag>(enemy);
    if (c.Climbing) Add<Enemies::Climbing>(enemy);
    const Entity pause = c.Paused ? Mark(Flow::EnemiesPausedTag{}) : Engine::Ecs::NullEntity;
    // Half a second spans three check periods of 0.15 s, so a missing swing is a refusal and not a
    // check that has yet to come.
    StepFor(0.5f);
    // Having the reload component is not enough to count as a swing; its attack time must have
    // been set as well.
    const bool swung = Has<Enemies::EnemyReload>(enemy) && Get<Enemies::EnemyReload>(enemy).LastAttackTime > 0.0f;
    EXPECT_EQ(swung, c.Swings) << c.Name;
    world.DelEntity(enemy);
    world.DelEntity(hero);
    // The pause holds for as long as an entity with the tag exists, so one left behind would stop
    // the enemies of the following cases.
    if (pause != Engine::Ecs::NullEntity) world.DelEntity(pause);
  }
}

TEST_F(EnemyMelee, AKnightsVictimStopsAndStandsToFight) {
  group.Add<Enemies::EnemyCanMeleeAttackTracker>(0.15f);
  Finish();
  const Entity knight = HeroAt({0.0f, 0.0f, 0.0f});
  const Entity enemy = Melee({0.0f, 0.0f, 1.0f}, knight);
  // Being marked as a knight's victim is what makes the tracker add FightingTag. Two check periods
  // pass in the 0.3 s that follow, and the target is in reach throughout.
  Add<Enemies::Victim>(enemy).Attacker = world.PackEntity(knight);
  StepFor(0.3f);
  EXPECT_TRUE(Has<Enemies::FightingTag>(enemy));
}

class EnemyBlows : public EnemyField {
 protected:
  // Puts the attack signal on by hand in place of the animation's hit moment. The end-of-frame
  // removals take it off, so each striker lands one blow unless it is given the signal again.
  Entity Striker(Entity victim, float damage) {
    const Entity enemy = EnemyAt({0.0f, 0.0f, 1.0f}, Row(damage));
    Target(enemy, victim);
    Add<Hero::AnimationAttackEventSignal>(enemy);
    return enemy;
  }
};

TEST_F(EnemyBlows, TwoBlowsInOneFrameCountOnceAndAnExplosionAddsOnTop) {
  group.Add<Enemies::EnemyAttackedProcessing>();
  // The order matters: a blow sets the damage and an explosion adds to it. Were the flyer to run
  // first, the blow would overwrite its 7.
  group.Add<Enemies::FlyEnemyCanAttackTracker>(0.165f);
  Finish();
  const Entity hero = HeroAt({0.0f, 0.0f, 0.0f});
  Striker(hero, 10.0f);
  Striker(hero, 10.0f);
  // Only the group runs here, because Step would also remove the hit signal before the damage
  // could be read.
  group.Run();
  EXPECT_FLOAT_EQ(DamageOn(hero), 10.0f);
  endFrame.Run();

  // The first two strikers lost their signals in endFrame.Run, so this third one deals the only
  // blow: 10 from it and 7 from the flyer make 17.
  Striker(hero, 10.0f);
  // About 1.12 units from the hero, inside the flyer's reach of 1.5.
  const Entity flyer = EnemyAt({0.0f, 1.0f, 0.5f}, Row(7.0f, 1.5f));
  Engine::GameObject& blast = Engine::CreateChild(TransformOf(flyer), "Explosion");
  Add<Enemies::FlyEnemy>(flyer).Explosion = &blast.AddComponent<Engine::Fx::ParticleSystem>();
  Target(flyer, hero);
  // The clock is moved by hand because Step is not used here; one second is well past the flyer's
  // check period of 0.165 s.
  time.Time += 1.0f;
  group.Run();
  EXPECT_FLOAT_EQ(DamageOn(hero), 17.0f);
  EXPECT_TRUE(Has<Flow::DestroySignal>(flyer));
  EXPECT_EQ(blast.GetTransform().GetParent(), nullptr);  // the explosion left the dying flyer
}

TEST_F(EnemyBlows, AFlyerOutOfRangeDoesNotExplode) {
  group.Add<Enemies::FlyEnemyCanAttackTracker>(0.165f);
  Finish();
  const Entity hero = HeroAt({0.0f, 0.0f, 0.0f});
  // Three units away, twice the flyer's reach of 1.5.
  const Entity flyer = EnemyAt({0.0f, 0.0f, 3.0f}, Row(7.0f, 1.5f));
  Add<Enemies::FlyEnemy>(flyer);
  Target(flyer, hero);
  StepFor(1.0f);
  EXPECT_FALSE(Has<Flow::DestroySignal>(flyer));
  EXPECT_FLOAT_EQ(DamageOn(hero), 0.0f);
}

TEST_F(EnemyBlows, ABossHitsOnlyWithinItsAngleAndOnlyALiveTarget) {
  struct Case {
    const char* Name;
    glm::vec3 Target;
    bool TargetGone;
    float Damage;
  };
  // The boss stands at the origin facing +z.
  const std::vector<Case> cases = {
      {"in front", {0.0f, 0.0f, 2.0f}, false, 30.0f},
      {"just within the angle", {1.9f, 0.0f, 2.0f}, false, 30.0f},
      {"behind", {0.0f, 0.0f, -2.0f}, false, 0.0f},
      {"in front but gone", {0.0f, 0.0f, 2.0f}, true, 0.0f},
      {"on the boss itself", {0.0f, 0.0f, 0.0f}, false, 30.0f},
  };
  // The target at x 1.9, z 2 is about 43.5 degrees off the boss's facing, just under this limit.
  // It is also 2.76 units away with an attack range of 2, so the blow itself does not test reach.
  // A target on the boss's own spot gives no direction to measure, and counts as hit.
  bosses.AngleToHit = 45.0f;
  group.Add<Enemies::EnemyAttackedProcessing>();
  Finish();
  for (const Case& c : cases) {
    const Entity hero = HeroAt(c.Target);
    const Entity boss = EnemyAt({0.0f, 0.0f, 0.0f}, Row(30.0f));
    Add<Enemies::BossTag>(boss);
    Target(boss, hero);
    Add<Hero::AnimationAttackEventSignal>(boss);
    if (c.TargetGone) world.DelEntity(hero);
    // If the index is reused, the boss's stored target must still not resolve to the newcomer, so
    // the damage is read from the new entity and has to be 0.
    const Entity recycled = c.TargetGone ? world.NewEntity() : hero;  // may reuse the hero's index
    group.Run();
    EXPECT_FLOAT_EQ(DamageOn(recycled), c.Damage) << c.Name;
    endFrame.Run();
    world.DelEntity(boss);
    world.DelEntity(recycled);
  }
}

TEST_F(EnemyBlows, BossesHitARevivedHeroSofterOnlyOnTheNamedLevelOfTheFirstWorld) {
  struct Case {
    const char* Name;
    bool Revived;
    int Level;
    bool MiniBoss;
    float Damage;
  };
  // With these values a blow of 20 becomes 10, but only if the hero was revived, level 4 is being
  // played and the striker is a boss or mini-boss. Each later case breaks one of the conditions
  // and expects the full 20.
  adsConfig.RewardedConfig.BossDamageMultiplier = 0.5f;
  adsConfig.RewardedConfig.LevelWhereDamageMultiply = 4;
  const std::vector<Case> cases = {
      {"revived on the level", true, 4, true, 10.0f},
      {"not revived", false, 4, true, 20.0f},
      {"another level", true, 5, true, 20.0f},
      {"an ordinary enemy", true, 4, false, 20.0f},
  };
  group.Add<Enemies::EnemyAttackedProcessing>();
  Finish();
  for (const Case& c : cases) {
    PlayLevel(c.Level);
    // The revival is marked on an entity of its own, not on the hero, so it outlives the hero of
    // its case and must be deleted separately below.
    const Entity revived = c.Revived ? Mark(Hero::RevivedTag{}) : Engine::Ecs::NullEntity;
    const Entity hero = HeroAt({0.0f, 0.0f, 0.0f});
    const Entity enemy = Striker(hero, 20.0f);
    if (c.MiniBoss) Add<Enemies::MiniBossTag>(enemy);
    group.Run();
    EXPECT_FLOAT_EQ(DamageOn(hero), c.Damage) << c.Name;
    endFrame.Run();
    world.DelEntity(enemy);
    world.DelEntity(hero);
    if (revived != Engine::Ecs::NullEntity) world.DelEntity(revived);
  }
  // The same rule outside the first world of WorldsOrder: plain damage.
  PlayLevel(4);
  // Set after PlayLevel, which writes WorldsOrder itself. The current world is still Prairies at
  // level 4, but it now comes second, so the blow stays at 20.
  config.WorldsOrder = {Data::WorldType::Snow, Data::WorldType::Prairies};
  Mark(Hero::RevivedTag{});
  const Entity hero = HeroAt({0.0f, 0.0f, 0.0f});
  Add<Enemies::MiniBossTag>(Striker(hero, 20.0f));
  group.Run();
  EXPECT_FLOAT_EQ(DamageOn(hero), 20.0f);
}

class EnemyShooters : public EnemyField {
 protected:
  // Reach 8 and reload 1 s; the positions and waits in the tests below are measured against these
  // two.
  Entity Shooter(glm::vec3 position) {
    const Entity enemy = EnemyAt(position, Row(5.0f, 8.0f, 1.0f));
    Add<Enemies::RangeEnemyTag>(enemy);
    Add<Enemies::ShooterEnemy>(enemy);
    return enemy;
  }
};

TEST_F(EnemyShooters, AimAtTheHeroInRangeButNeverFromIceAndKeepShootingOnIce) {
  group.Add<Enemies::EnemyCanShootTracker>(0.18f);
  group.Add<Enemies::EnemyShootProcessing>();
  Finish();
  const Entity hero = HeroAt({0.0f, 4.0f, 0.0f});
  // About 7.2 units from the hero with the height counted, so within reach: the ice alone keeps
  // this one from aiming. The far shooter is out of reach even on the flat, at 9 units.
  const Entity onIce = Shooter({0.0f, 0.0f, 6.0f});
  Add<Enemies::OnIceTag>(onIce);
  const Entity far = Shooter({0.0f, 0.0f, 9.0f});
  const Entity near = Shooter({2.0f, 0.0f, 6.0f});
  StepFor(1.0f);
  EXPECT_FALSE(Has<Enemies::TargetedEntity>(onIce));
  EXPECT_FALSE(Has<Enemies::TargetedEntity>(far));
  ASSERT_TRUE(Has<Enemies::TargetedEntity>(near));
  Entity aimed = Engine::Ecs::NullEntity;
  EXPECT_TRUE(world.Unpack(Get<Enemies::TargetedEntity>(near).TargetEntity, aimed));
  EXPECT_EQ(aimed, hero);

  // Ice bars only the taking of aim. With the target already held, the 1.1 s wait outlasts the 1 s
  // reload, and a later attack time proves a second shot.
  Add<Enemies::OnIceTag>(near);
  const float firstShot = Get<Enemies::EnemyReload>(near).LastAttackTime;
  StepFor(1.1f);
  EXPECT_GT(Get<Enemies::EnemyReload>(near).LastAttackTime, firstShot);
}

TEST_F(EnemyShooters, TheBarrelMiniBossStopsForEachThrowAndAShooterDropsALostTarget) {
  group.Add<Enemies::EnemyShootProcessing>();
  group.Add<Enemies::RemoveShooterNullTarget>();
  Finish();
  Mark(States::GamePlayState{});
  const Entity hero = HeroAt({0.0f, 4.0f, 0.0f});
  const Entity barrel = Shooter({0.0f, 0.0f, 6.0f});
  Add<Enemies::MiniBossBarrel>(barrel);
  Target(barrel, hero);
  Step();
  // Nothing in this group counts the timer down, so the full wait can still be read after the
  // frame.
  EXPECT_FLOAT_EQ(Get<States::WaitTimer>(barrel).RemainingTime, Enemies::EnemyShootProcessing::BarrelThrowWait);

  // Deleting the hero leaves the target component on the shooter with a reference that no longer
  // resolves; the component must be gone after a single frame.
  world.DelEntity(hero);
  Step();
  EXPECT_FALSE(Has<Enemies::TargetedEntity>(barrel));
}

TEST_F(EnemyShooters, TheShootMomentAsksForOneProjectileFromTheMuzzle) {
  Finish();
  const Entity shooter = Shooter({0.0f, 0.0f, 6.0f});
  Engine::GameObject& muzzle = Engine::CreateChild(TransformOf(shooter), "Muzzle");
  muzzle.GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});
  Get<Enemies::ShooterEnemy>(shooter) = {Enemies::ProjectileType::FireBall, &muzzle.GetTransform()};
  auto& event = Get<Modules::ViewHub::OrvaneView>(shooter).EngineObject->AddComponent<Enemies::EnemyShootEvent>();
  int raised = 0;
  event.OnShootEvent().AddListener([&raised] { ++raised; });
  // Links the component to its entity and world, where the animation event puts the shoot signal.
  // No frame is run afterwards, since the end-of-frame removals would take the signal away.
  event.EntityInit(shooter, world, true);
  event.OnAnimationEvent("OnShoot");
  EXPECT_EQ(raised, 1);
  ASSERT_TRUE(Has<Enemies::ShootSignal>(shooter));
  const Enemies::ShootSignal& signal = Get<Enemies::ShootSignal>(shooter);
  EXPECT_EQ(signal.ProjectileType, Enemies::ProjectileType::FireBall);
  // The spawn point is in world space: the shooter's (0, 0, 6) plus the muzzle's local (0, 1.5,
  // 0).
  EXPECT_EQ(signal.ProjectileSpawn, glm::vec3(0.0f, 1.5f, 6.0f));
  EXPECT_FALSE(signal.Target.has_value());
}

class EnemyCatapult : public EnemyField {
 protected:
  // The flight takes 1 s, while the catapult's reload of 3 s becomes its wait after a rider is
  // seated.
  EnemyCatapult() {
    config.CatapultedEnemyFly = 1.0f;
    config.CatapultedEnemyJumpPower = 3.0f;
    group.Add<Enemies::EnemyCatapultedProcessing>();
    Finish();
    hero = HeroAt({0.0f, 4.0f, 0.0f});
    catapult = EnemyAt({0.0f, 0.0f, 10.0f}, Row(0.0f, 20.0f, 3.0f));
    Engine::GameObject& seat = Engine::CreateChild(TransformOf(catapult), "Seat");
    seat.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    Add<Enemies::Catapult>(catapult).EnemyPlace = &seat.GetTransform();
    Target(catapult, hero);
  }
  Entity Rider(glm::vec3 position) {
    const Entity rider = EnemyAt(position);
    Engine::GameObject& object = *Get<Modules::ViewHub::OrvaneView>(rider).EngineObject;
    auto& view = object.AddComponent<Enemies::EnemyCanCatapultedComponent>();
    view.SetParts(nullptr, nullptr, &object.GetTransform());
    view.EntityInit(rider, world, true);
    // Seating must strip both of these, so the rider starts out with them; the second comes back
    // on landing.
    Add<Enemies::MoveForward>(rider);
    Add<Enemies::PlayerCanTargetTag>(rider);
    return rider;
  }
  // The touch is recorded on the catapult and names the rider. It lasts one frame, so every touch
  // has to be made anew.
  void Touch(Entity rider) { Add<Modules::Physics::Triggered>(catapult).Other = rider; }
  // An empty seat and a rider that no longer exists both come back as the null entity, which gives
  // the tests one value to compare with.
  Entity Sitting() {
    Entity sitting = Engine::Ecs::NullEntity;
    return world.Unpack(Get<Enemies::Catapult>(catapult).EnemySitting, sitting) ? sitting : Engine::Ecs::NullEntity;
  }

  Entity hero{};
  Entity catapult{};
};

TEST_F(EnemyCatapult, SeatsARiderKeepsItAgainstASecondOneAndThrowsItOntoTheWall) {
  const Entity first = Rider({0.5f, 0.0f, 10.5f});
  Touch(first);
  Step();
  EXPECT_EQ(Sitting(), first);
  EXPECT_TRUE(Has<Enemies::FlyingTag>(first));
  EXPECT_FALSE(Has<Enemies::MoveForward>(first));
  EXPECT_FALSE(Has<Enemies::PlayerCanTargetTag>(first));
  EXPECT_EQ(TransformOf(first).GetParent(), Get<Enemies::Catapult>(catapult).EnemyPlace.Get());
  EXPECT_FLOAT_EQ(Get<States::WaitTimer>(catapult).RemainingTime, 3.0f);

  // No system here runs the wait down, so it is removed by hand. The occupied seat is then the
  // only thing that can turn the second rider away, and a timer that stays absent shows that no
  // new loading began.
  world.GetPool<States::WaitTimer>().Del(catapult);
  const Entity second = Rider({-0.5f, 0.0f, 10.5f});
  Touch(second);
  Step();
  EXPECT_EQ(Sitting(), first);
  EXPECT_FALSE(Has<Enemies::FlyingTag>(second));
  EXPECT_FALSE(Has<States::WaitTimer>(catapult));

  Add<Hero::AnimationAttackEventSignal>(catapult);
  Step();
  EXPECT_EQ(Sitting(), Engine::Ecs::NullEntity);
  EXPECT_EQ(TransformOf(first).GetParent(), nullptr);
  EXPECT_TRUE(Has<Enemies::TargetedEntity>(first));
  // Step also advances the tweens, which carry the rider. After 1.1 s the 1 s flight is over and
  // the rider is at the hero's position.
  StepFor(1.1f);
  EXPECT_TRUE(Has<Enemies::OnWallTag>(first));
  EXPECT_TRUE(Has<Enemies::PlayerCanTargetTag>(first));
  EXPECT_TRUE(Has<Enemies::FlyingTag>(first));
  EXPECT_LT(glm::distance(PositionOf(first), PositionOf(hero)), 1e-3f);
  // FlyingTag outlasts the landing: it is still there 1.1 s after the throw and gone by 2.8 s.
  StepFor(1.7f);
  EXPECT_FALSE(Has<Enemies::FlyingTag>(first));
}

TEST_F(EnemyCatapult, ALandingAfterTheRiderIsGoneTouchesNoOtherEntity) {
  const Entity rider = Rider({0.5f, 0.0f, 10.5f});
  Touch(rider);
  Step();
  Add<Hero::AnimationAttackEventSignal>(catapult);
  Step();
  // The entity goes while its object flies on; its index is taken by a newcomer.
  world.GetPool<Modules::ViewHub::OrvaneView>().Get(rider).EngineObject = nullptr;
  world.DelEntity(rider);
  const Entity newcomer = world.NewEntity();
  // Makes the newcomer an enemy too, so a late landing step that went by index alone would find a
  // fitting entity to tag.
  world.GetPool<Enemies::Enemy>().Add(newcomer);
  // Long enough for both the landing and the later removal of FlyingTag to fall due.
  StepFor(3.0f);
  EXPECT_FALSE(Has<Enemies::OnWallTag>(newcomer));
  EXPECT_FALSE(Has<Enemies::PlayerCanTargetTag>(newcomer));
}

TEST_F(EnemyCatapult, ARiderOnItsWayOutIsNotSeated) {
  const Entity rider = Rider({0.5f, 0.0f, 10.5f});
  // The rider is placed and touched just as in the seating test, so this tag is the only reason
  // for the refusal.
  Add<States::DestroyTag>(rider);
  Touch(rider);
  Step();
  EXPECT_EQ(Sitting(), Engine::Ecs::NullEntity);
  EXPECT_FALSE(Has<Enemies::FlyingTag>(rider));
}

TEST_F(EnemyField, AKnightsVictimRunsOnOnceTheKnightIsGone) {
  group.Add<Enemies::SimpleEnemyFightProcessing>();
  Finish();
  const Entity knight = HeroAt({0.0f, 0.0f, 0.0f});
  const Entity enemy = EnemyAt({0.0f, 0.0f, 1.0f});
  Add<Enemies::SimpleEnemyTag>(enemy);
  Add<Enemies::Victim>(enemy).Attacker = world.PackEntity(knight);
  Add<Enemies::FightingTag>(enemy);
  Step();
  // The system made the attacker the enemy's target; none was set by hand.
  ASSERT_TRUE(Has<Enemies::TargetedEntity>(enemy));

  world.GetPool<Enemies::TargetedEntity>().Del(enemy);  // as the knight's own death handling does
  // The knight's entity still exists here. The tag alone must count as gone, or the victim would
  // be given its target again.
  Add<States::DestroyTag>(knight);
  Step();
  EXPECT_FALSE(Has<Enemies::Victim>(enemy));
  EXPECT_FALSE(Has<Enemies::FightingTag>(enemy));
  EXPECT_FALSE(Has<Enemies::TargetedEntity>(enemy));
}

}  // namespace
}  // namespace EnemyFieldTests

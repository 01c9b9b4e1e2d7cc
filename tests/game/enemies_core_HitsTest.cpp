// Enemy hits, deaths and summons on the shipped kinds: every source of a frame counts as one
// hit and each arrow as one more, a hit without damage deals the hero's, the summoning boss
// calls up help once per stretch of health lost, the hit sound and pulse are rate limited, a
// dead enemy becomes a corpse that goes after twice its body time, a broken snowball frees its
// riders, and summoners call up ordinary enemies on their own lane.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "framework/physics/Components.h"
#include "framework/physics/RagdollComponent.h"
#include "framework/vibro/VibroSettings.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/enemies/EnemyDestroyer.h"
#include "game/enemies/EnemyHittedProcessing.h"
#include "game/enemies/EnemySummonProcessing.h"
#include "tests/game/enemies_core_Fixture.h"

namespace EnemyCoreTests {
namespace {

using Data::EnemyTypes;

// Drives hit processing, summon processing and the destroyer together, as one group run per frame.
// A test puts signals into the world and runs the group: a HittedSignal sits on the enemy and
// gathers damage, while each arrow's signal has an entity of its own. Health that runs out turns
// the enemy into a corpse within the same run. Tests that look at one-frame signals call
// group.Run() and endFrame.Run() separately, because Run() clears them. The fixture overrides
// values in the shared configuration and restores them afterwards; EnemySummons builds on it.
class EnemyHits : public EnemyWorld {
 protected:
  static constexpr float HeroDamage = 4.0f;

  EnemyHits() {
    Modules::Vibro::VibroSettings::VibroEnabled = true;
    // The configuration asset outlives a single test, so the two values changed below are kept for
    // the destructor to restore.
    _minDamage = config().MinDamageToPlayVibro;
    Data::PlayerConfigs& heroes = config().PlayerConfigs;
    _heroDamage = heroes[upgrades.CurrentSkin].Damage;
    heroes[upgrades.CurrentSkin].Damage = HeroDamage;
    config().MinDamageToPlayVibro = 5.0f;
    // The destroyer goes last so that a death caused by a hit or by a magician's summons is dealt
    // with in the same run, before the end of the frame removes DestroySignal. Build takes
    // ownership of the systems.
    Build(new Enemies::EnemyHittedProcessing(0.2f), new Enemies::EnemySummonProcessing(), new Enemies::EnemyDestroyer());
  }
  ~EnemyHits() override {
    // The hero is looked up again by CurrentSkin, so a test that changes the skin would have the
    // saved damage written to another hero.
    config().PlayerConfigs[upgrades.CurrentSkin].Damage = _heroDamage;
    config().MinDamageToPlayVibro = _minDamage;
  }

  float HP(Entity entity) { return EnemyOf(entity).CurrentHP; }
  std::string Shown(Entity entity) {
    return ObjectOf(entity).GetTransform().Find("Damage")->GetGameObject().GetComponent<Engine::UI::Label>()->GetText();
  }
  int HapticPulses() {
    int pulses = 0;
    for (const auto& entry : callLog.Entries()) pulses += entry.value("api", "") == "haptic" ? 1 : 0;
    return pulses;
  }
  // A full-health enemy with plenty of it, so that the tests' hits do not kill it.
  Entity Sturdy(EnemyTypes kind = EnemyTypes::Armor3) {
    const Entity entity = Spawn(kind);
    // The limits are raised before SetHP because it clamps from above: set first, 1000 would be
    // cut to the kind's own maximum.
    EnemyOf(entity).HPBar->SetMaxValue(1000.0f);
    EnemyOf(entity).Config.HP = 1000.0f;
    EnemyOf(entity).SetHP(1000.0f);
    return entity;
  }

 private:
  float _minDamage = 0.0f;
  float _heroDamage = 0.0f;
};

TEST_F(EnemyHits, TheSourcesOfAFrameSumToOneHitAndEachArrowIsOneMore) {
  const Entity enemy = Sturdy();
  Hit(enemy, 5.0f, true);
  Hit(enemy, 5.0f);
  // The zero source adds nothing to the sum. Handled as a hit of its own it would deal the hero's
  // 4 and leave 986.
  Hit(enemy, 0.0f);
  Run();
  EXPECT_FLOAT_EQ(HP(enemy), 990.0f) << "5 + 5 + 0 is one hit of 10, not three";
  EXPECT_EQ(Shown(enemy), "10");

  Hit(enemy, 3.0f);
  BulletHit(enemy, 2.0f);
  BulletHit(enemy, 0.0f);
  Run();
  // The arrow with 0 damage deals the hero's 4, so this frame takes 3 + 2 + 4 = 9 and leaves 981.
  EXPECT_FLOAT_EQ(HP(enemy), 990.0f - 3.0f - 2.0f - HeroDamage);
}

TEST_F(EnemyHits, AHitWithoutDamageOfItsOwnDealsTheHerosDamageWithItsUpgrades) {
  const Entity enemy = Sturdy();
  Hit(enemy, 0.0f);
  Run();
  EXPECT_FLOAT_EQ(HP(enemy), 1000.0f - HeroDamage);

  bonuses.PlayerDamageMultiplier = {2.0f};
  upgrades.BonusLevels[Data::PlayerUpgradeType::IncreaseDamage] = 1;
  // A negative damage also counts as none and does not heal. The hero's hit is now 4 * 2 = 8,
  // which with the first 4 makes 12, or three times HeroDamage.
  Hit(enemy, -1.0f);
  Run();
  EXPECT_FLOAT_EQ(HP(enemy), 1000.0f - 3.0f * HeroDamage);
}

TEST_F(EnemyHits, ArrowHitsOnGoneOrDeadEnemiesAreDropped) {
  const Entity dead = Spawn(EnemyTypes::Simple);
  const Entity gone = Spawn(EnemyTypes::Simple);
  // This entity stays alive without its Enemy component, while the other is deleted after its
  // arrow was signalled, so that arrow's packed reference no longer leads to a living entity.
  world.GetPool<Enemies::Enemy>().Del(dead);
  BulletHit(dead, 1.0f);
  BulletHit(gone, 1.0f);
  world.DelEntity(gone);
  Run();
  EXPECT_FALSE(Has<Flow::DestroySignal>(dead));
  EXPECT_EQ(Count<Enemies::CorpseEffect>(), 0);
}

TEST_F(EnemyHits, AKillingBlowAndAnArrowInOneFrameBothApplyAndLeaveOneCorpse) {
  const Entity enemy = Spawn(EnemyTypes::Simple);
  const float full = HP(enemy);
  Hit(enemy, full);
  BulletHit(enemy, 5.0f);
  Run();
  EXPECT_FALSE(Has<Enemies::Enemy>(enemy));
  EXPECT_EQ(Count<Enemies::CorpseEffect>(), 1);
  EXPECT_FLOAT_EQ(world.GetPool<Enemies::CorpseEffect>().Get(enemy).DisappearWaiter,
                  config().GetEnemyConfig(EnemyTypes::Simple).DisappearWaiter);
}

TEST_F(EnemyHits, TheSummoningBossCallsUpHelpOncePerStretchLostAndShrinks) {
  bosses.HPLoseToSpawn = 100.0f;
  bosses.SimpleBossScale = {1.0f, 2.0f};
  const Entity boss = Spawn(EnemyTypes::BossSimple);
  Enemies::Enemy& enemy = EnemyOf(boss);
  enemy.HPBar->SetMaxValue(1000.0f);
  enemy.Config.HP = 1000.0f;
  enemy.SetHP(1000.0f);
  world.GetPool<Enemies::SimpleBoss>().Get(boss).LastSpawnHP = 1000.0f;
  auto& summons = world.GetPool<Enemies::SummonSignal>();
  bool summoned = false;

  struct Step {
    float Damage;
    bool Summons;
    float LastSpawnHP;
  };
  // The 250 lost span two stretches of 100 but call help once, and the mark moves to the current
  // 750, not to 900. The next 60 leave 690, which is too little; 40 more reach 650, exactly 100
  // below the mark, and that is enough.
  for (const Step& step : std::vector<Step>{{250.0f, true, 750.0f}, {60.0f, false, 750.0f}, {40.0f, true, 650.0f}}) {
    Hit(boss, step.Damage);
    group.Run();  // the summons signal lives until the end of the frame
    summoned = summons.Has(boss);
    endFrame.Run();
    EXPECT_EQ(summoned, step.Summons) << step.Damage;
    EXPECT_FLOAT_EQ(world.GetPool<Enemies::SimpleBoss>().Get(boss).LastSpawnHP, step.LastSpawnHP) << step.Damage;
  }
  // At 650 of 1000 the scale lies 0.65 of the way from 1 to 2, which is 1.65.
  EXPECT_FLOAT_EQ(ObjectOf(boss).GetTransform().GetLocalScale().x, 1.0f + HP(boss) / 1000.0f);
}

TEST_F(EnemyHits, TheHitSoundAndPulseComeAtMostEveryFifthOfASecondAndOnlyForAStrongHit) {
  const Entity enemy = Sturdy();
  Hit(enemy, 4.0f);
  Run();
  EXPECT_EQ(HapticPulses(), 0) << "below the vibration threshold";
  // The strong hits fall at 0.02 s to 0.30 s: a pulse at the first, another about 0.2 s later, and
  // a third would be due after the loop. The weak hit at 0 s must not start the wait, or only one
  // pulse would fit.
  for (int frame = 0; frame < 15; ++frame) {  // 0.3 s of strong hits
    Hit(enemy, 5.0f);
    Run();
  }
  EXPECT_EQ(HapticPulses(), 2) << "at 0 s and once more after 0.2 s";
}

TEST_F(EnemyHits, ADeadEnemyBecomesACorpseThatGoesAfterTwiceItsBodyTime) {
  const Entity enemy = Spawn(EnemyTypes::Shooter);
  Frame();
  Engine::GameObject& object = ObjectOf(enemy);
  // What the checks need after the death is fetched now, because EnemyOf reads a component that
  // the death removes.
  Engine::Anim::Animator* animator = EnemyOf(enemy).Animations->GetAnimator();
  Modules::Physics::RagdollComponent* ragdoll = world.GetPool<Modules::Physics::RagdollRef>().Get(enemy).Ref.Get();
  ASSERT_NE(ragdoll, nullptr);
  ASSERT_FALSE(ragdoll->RagdollRigidbodies.empty());
  EXPECT_TRUE(ragdoll->RagdollRigidbodies[0]->IsKinematic()) << "stiff while alive";
  const Engine::Ref<Enemies::EnemyAnimations> looks = EnemyOf(enemy).Animations;
  Engine::GameObject* bar = EnemyOf(enemy).HPBar->GetGameObject();

  Hit(enemy, 1000.0f);
  Run();
  const float waiter = config().GetEnemyConfig(EnemyTypes::Shooter).DisappearWaiter;
  EXPECT_FALSE(Has<Enemies::Enemy>(enemy));
  ASSERT_TRUE(Has<States::DestroyTag>(enemy));
  EXPECT_FLOAT_EQ(world.GetPool<States::DestroyTag>().Get(enemy).DestroyTime, 2.0f * waiter);
  EXPECT_EQ(world.GetPool<Enemies::CorpseEffect>().Get(enemy).Animations, looks);
  EXPECT_FALSE(animator->IsEnabled());
  EXPECT_FALSE(object.GetComponent<Engine::CapsuleCollider>()->IsEnabled());
  EXPECT_FALSE(ragdoll->RagdollRigidbodies[0]->IsKinematic()) << "limp";
  EXPECT_TRUE(ragdoll->RagdollColliders[0]->IsEnabled());
  EXPECT_FALSE(bar->IsActiveSelf());

  Hit(enemy, 5.0f);
  Run();
  EXPECT_EQ(Count<Enemies::CorpseEffect>(), 1) << "a corpse takes no more hits and dies once";
}

TEST_F(EnemyHits, AnEnemyWithoutANavigationAgentDiesWithoutError) {
  const Entity catapult = Spawn(EnemyTypes::Catapult);
  Hit(catapult, 1000.0f);
  Run();
  EXPECT_FALSE(Has<Enemies::Enemy>(catapult));
  EXPECT_TRUE(errors.empty());
}

TEST_F(EnemyHits, ABrokenSnowballFreesItsRidersAsEnemiesOfItsLane) {
  const Entity ball = Spawn(EnemyTypes::Snowball);
  // Spawn puts enemies on the centre lane, so another lane shows that the riders take theirs from
  // the ball.
  world.GetPool<Enemies::EnemyLine>().Get(ball).Line = Data::SpawnerType::Right;
  const std::vector<Engine::Ref<Enemies::EnemyTemplate>> riders = world.GetPool<Enemies::SnowBall>().Get(ball).Enemies;
  ASSERT_EQ(riders.size(), 2u);
  Hit(ball, 1000.0f);
  // Only the group runs here, as SpawnedSignal would be gone after the end-of-frame systems.
  group.Run();
  int freed = 0;
  for (const Entity entity : world.Filter<Enemies::Enemy, Enemies::SpawnedSignal>().End()) {
    ++freed;
    EXPECT_EQ(world.GetPool<Enemies::EnemyLine>().Get(entity).Line, Data::SpawnerType::Right);
    EXPECT_EQ(EnemyOf(entity).Config.Type, EnemyTypes::SimpleSnow);
    EXPECT_EQ(ObjectOf(entity).GetTransform().GetParent(), nullptr) << "off the ball";
  }
  endFrame.Run();
  EXPECT_EQ(freed, 2);
  EXPECT_FALSE(Has<Enemies::Enemy>(ball));
  EXPECT_FALSE(ObjectOf(ball).GetTransform().Find("Ball")->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(ObjectOf(ball).GetTransform().Find("Broken")->GetGameObject().IsActiveSelf());
}

// --- Summons ---

class EnemySummons : public EnemyHits {
 protected:
  EnemySummons() {
    // Summons are expected to be Simple enemies, so the levels' entry for that kind is pointed at
    // the shipped template while a test runs.
    Data::LevelsConfig::EnemyInfo& simple = levels().Enemies[EnemyTypes::Simple];
    _prefab = simple.Prefab;
    simple.Prefab = Template(EnemyTypes::Simple);
  }
  ~EnemySummons() override { levels().Enemies[EnemyTypes::Simple].Prefab = _prefab; }

  // The ordinary enemies on the lane: only summons, since the tests spawn no other.
  int SummonedOn(Data::SpawnerType line) {
    int count = 0;
    for (const Entity entity : world.Filter<Enemies::Enemy, Enemies::EnemyLine>().End()) {
      if (EnemyOf(entity).Config.Type != EnemyTypes::Simple) continue;
      EXPECT_FALSE(Has<Enemies::SpawnedSignal>(entity)) << "summons are not wave spawns";
      count += world.GetPool<Enemies::EnemyLine>().Get(entity).Line == line ? 1 : 0;
    }
    return count;
  }
  void Summon(Entity summoner) {
    world.GetPool<Enemies::SummonSignal>().GetOrAdd(summoner);
    Run();
  }

 private:
  Engine::Ref<Enemies::EnemyTemplate> _prefab;
};

TEST_F(EnemySummons, TheMagicianSummonsTheRoundedUpCountAroundItselfAndPaysForIt) {
  bosses.MagicianSummonOnAttack = 2.5f;
  bosses.MagicianLoseHPPercent = 0.25f;
  const Entity magician = Spawn(EnemyTypes::MiniBossMagician, {4.0f, 0.0f, 20.0f});
  world.GetPool<Enemies::EnemyLine>().Get(magician).Line = Data::SpawnerType::Left;
  const float full = HP(magician);
  Summon(magician);
  EXPECT_EQ(SummonedOn(Data::SpawnerType::Left), 3);
  // The price is charged once per summons and not per enemy: a quarter of the health for all
  // three.
  EXPECT_FLOAT_EQ(HP(magician), 0.75f * full);
  for (const Entity entity : world.Filter<Enemies::Enemy>().End()) {
    const float distance = glm::length(ObjectOf(entity).GetTransform().GetPosition() - glm::vec3(4.0f, 0.0f, 20.0f));
    EXPECT_LE(distance, Enemies::EnemySummonProcessing::SummonRadius + 1e-4f);
  }

  // Each summons costs a quarter of the full health, not of what is left, so four use it up; a
  // quarter of the remainder would leave about 0.32 of it.
  for (int i = 0; i < 3; ++i) Summon(magician);
  EXPECT_FALSE(Has<Enemies::Enemy>(magician)) << "four summons cost it all its health";
  EXPECT_EQ(Count<Enemies::CorpseEffect>(), 1);
}

TEST_F(EnemySummons, NoCountSummonsNothingAndTheBossAlwaysCallsOne) {
  bosses.MagicianSummonOnAttack = 0.0f;
  bosses.MagicianLoseHPPercent = 0.25f;
  const Entity magician = Spawn(EnemyTypes::MiniBossMagician);
  const float full = HP(magician);
  Summon(magician);
  EXPECT_EQ(SummonedOn(Data::SpawnerType::Center), 0);
  EXPECT_FLOAT_EQ(HP(magician), full) << "nothing summoned, nothing paid";

  const Entity boss = Spawn(EnemyTypes::BossSimple);
  // The boss does not depend on MagicianSummonOnAttack, which is still 0 here.
  Summon(boss);
  EXPECT_EQ(SummonedOn(Data::SpawnerType::Center), 1);
}

}  // namespace
}  // namespace EnemyCoreTests

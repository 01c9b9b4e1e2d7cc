// The effect shot modifiers on the shipped tuning and arrow: each effect's chance by level with
// a fixed seed, fire and its ring, poison and its ticks, crits with their growing chance,
// headshots, the life drain, the burst, frost and the electric push-back, and the hit of a
// frame reaching the enemy only at the enemies' hit processing.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/data/UpgradesProbabilitiesExtension.h"
#include "game/enemies/EnemyHittedProcessing.h"
#include "game/flow/Components.h"
#include "game/hero/shots/CritAndHeadshotProcessing.h"
#include "game/hero/shots/ElectricShotProcessing.h"
#include "game/hero/shots/ExplosionShotProcessing.h"
#include "game/hero/shots/FireShotProcessing.h"
#include "game/hero/shots/FrostShotProcessing.h"
#include "game/hero/shots/LifeDrainProcessing.h"
#include "game/hero/shots/PoisonShotProcessing.h"
#include "tests/game/hero_shots_Fixture.h"

namespace ShotTests {
namespace {

using Data::UpgradesProbabilitiesExtension::GetProbability;
using Hero::Poisoned;
using Hero::SpawnFireRingSignal;

// Hits are fed straight into the ECS world, the shot systems run once, and the signals and
// components they leave are compared with the tuning's values. A test's frame goes in a fixed
// order: HitBy or Strike reports the hit, RunSystems lets the group act on it, the assertions read
// damage, particles and components, and EndFrame then removes the one-frame signals. Reading after
// EndFrame would find no damage or particles. Chance is handled either by removing a type's table
// or by replaying the same draws on a second generator started from this seed.
constexpr std::uint32_t Seed = 20261227;

// The table index is the level minus one, held inside the table: levels 0 and 1 both read 0.2,
// level 3 reads 0.6, and level 4 stays on 0.6. FireShot has no entry in the table, so its chance
// is exactly 1, which the other tests use to switch the dice off.
TEST(UpgradesProbabilities, AnUnlistedTypeAlwaysActsAndAListedOneReadsItsLevelClamped) {
  Data::UpgradesProbabilities chances;
  chances[PlayerUpgradeType::Frost].Values = {0.2f, 0.4f, 0.6f};
  std::map<PlayerUpgradeType, int> levels{{PlayerUpgradeType::Frost, 0}};
  EXPECT_EQ(GetProbability(chances, PlayerUpgradeType::FireShot, levels), 1.0f);
  const std::vector<std::pair<int, float>> byLevel = {{0, 0.2f}, {1, 0.2f}, {2, 0.4f}, {3, 0.6f}, {4, 0.6f}};
  for (const auto& [level, chance] : byLevel) {
    levels[PlayerUpgradeType::Frost] = level;
    EXPECT_FLOAT_EQ(GetProbability(chances, PlayerUpgradeType::Frost, levels), chance) << "level " << level;
  }
}

// Adds running play, a seeded global generator and hit helpers to the shot fixture. The tuning is
// loaded anew for each test, so a test may erase or overwrite its tables freely.
class EffectTest : public ShotFixture {
 protected:
  void SetUp() override {
    ShotFixture::SetUp();
    StartGamePlay();
    // Seeding comes last in the setup, so the first draw of a test body matches the first draw of
    // a fresh generator made from the same seed.
    Engine::Random::Global().InitState(Seed);
  }
  // The roll of `type` always passes from here on.
  void Certain(PlayerUpgradeType type) { Bonuses().UpgradesProbabilities.erase(type); }
  // An arrow striking `enemy`, reported to the systems' next run.
  Entity HitBy(Entity enemy, float customDamage = 0.0f) {
    // The arrow stands exactly where the enemy is. Each call makes a new bullet entity that
    // EndFrame does not delete, so loops remove it themselves.
    const Entity bullet = MakeArrow(PositionOf(enemy));
    Strike(bullet, enemy, customDamage);
    return bullet;
  }
  // Takes the first hit signal in the world, so it needs one reported hit in the frame and must be
  // called before EndFrame. The reference points into the pool and ends with the signal.
  Hero::BulletHittedEnemySignal& OnlyHit() {
    return world.GetPool<Hero::BulletHittedEnemySignal>().Get(All<Hero::BulletHittedEnemySignal>().front());
  }
  // A body left by a killed enemy: its entity lives on without Enemy.
  Entity MakeCorpse(glm::vec3 at) {
    const Entity corpse = MakeFoe(at);
    // The view, the position and any body given later stay, so a hit can still name this entity; a
    // system has to check for Enemy before acting on it.
    world.GetPool<Enemies::Enemy>().Del(corpse);
    return corpse;
  }
  std::vector<Hero::ParticleType> Particles() {
    std::vector<Hero::ParticleType> kinds;
    for (const Entity e : All<Hero::PlayParticleSignal>()) kinds.push_back(world.GetPool<Hero::PlayParticleSignal>().Get(e).ParticleType);
    return kinds;
  }
};

// --- The chance of each effect by level ---

TEST_F(EffectTest, EachEffectActsAtTheChanceOfItsLevelWithAFixedSeed) {
  // One row of the chance test: the upgrade, how to put its system into a group, and how to tell
  // from the world that it acted.
  struct Effect {
    PlayerUpgradeType Type;
    std::function<void(Engine::Ecs::Systems&)> Add;
    // Whether the effect acted on `enemy` in the run just made; clears what it left.
    std::function<bool(Entity enemy)> Acted;
  };
  // Fire and the explosion show themselves by one-frame signals, which EndFrame clears. Poison,
  // frost and the push-back leave a component on the enemy that outlives the frame, so their
  // probes delete it; otherwise one success would be counted again on every later hit.
  const std::vector<Effect> effects = {
      {PlayerUpgradeType::FireShot, [](Engine::Ecs::Systems& g) { g.Add<Hero::FireShotProcessing>(); },
       [this](Entity) { return Count<SpawnFireRingSignal>() == 1; }},
      {PlayerUpgradeType::PoisonShot, [](Engine::Ecs::Systems& g) { g.Add<Hero::PoisonShotProcessing>(); },
       [this](Entity enemy) {
         const bool acted = world.GetPool<Poisoned>().Has(enemy);
         if (acted) world.GetPool<Poisoned>().Del(enemy);
         return acted;
       }},
      {PlayerUpgradeType::Frost, [](Engine::Ecs::Systems& g) { g.Add<Hero::FrostShotProcessing>(); },
       [this](Entity enemy) {
         const bool acted = world.GetPool<Enemies::SpeedChanger>().Has(enemy);
         if (acted) world.GetPool<Enemies::SpeedChanger>().Del(enemy);
         return acted;
       }},
      {PlayerUpgradeType::ElectricShot, [](Engine::Ecs::Systems& g) { g.Add<Hero::ElectricShotProcessing>(); },
       [this](Entity enemy) {
         const bool acted = world.GetPool<Modules::States::WaitTimer>().Has(enemy);
         if (acted) world.GetPool<Modules::States::WaitTimer>().Del(enemy);
         return acted;
       }},
      {PlayerUpgradeType::ExplosionShoot, [](Engine::Ecs::Systems& g) { g.Add<Hero::ExplosionShotProcessing>(); },
       [this](Entity) { return Particles() == std::vector<Hero::ParticleType>{Hero::ParticleType::Explosion}; }},
  };
  constexpr int Hits = 300;
  // Each effect gets a group of its own below, so no other system can take draws from the global
  // generator between two hits.
  BuildShots<>();  // the end of the frame only
  const Entity enemy = MakeFoe({0, 0, 10});
  const Entity bullet = MakeArrow({0, 0, 10});
  for (const Effect& effect : effects) {
    Engine::Ecs::Systems one{world, "One"};
    effect.Add(one);
    one.Inject(&config).Inject(&Bonuses()).Inject(&upgrades).Inject(&Assistants()).Inject(&time);
    one.Init();
    // Reads the shipped table itself, so the expectations follow the tuning. It needs at least
    // three entries, as the index below goes up to 2.
    const std::vector<float>& table = Bonuses().UpgradesProbabilities.at(effect.Type).Values;
    // Level 4 lies past the table: min(4, 3) - 1 = 2, the same entry as level 3.
    for (int level = 1; level <= 4; ++level) {
      SCOPED_TRACE(std::string(Data::PlayerUpgrades::UpgradeTypeToString(effect.Type)) + " at level " +
                   std::to_string(level));
      SetLevel(effect.Type, level);
      const float chance = table[static_cast<std::size_t>(std::min(level, 3) - 1)];
      // The same draws as the system's, one per hit.
      Engine::Random twin(Seed);
      // Both generators restart at each level. They stay in step only while the system draws once
      // per hit; an extra or skipped draw would shift every later roll and change the count.
      Engine::Random::Global().InitState(Seed);
      int expected = 0;
      int acted = 0;
      for (int i = 0; i < Hits; ++i) {
        if (twin.Value() <= chance) ++expected;
        Strike(bullet, enemy);
        one.Run();
        // The probe must look before EndFrame, which would remove the fire ring and particle
        // signals it counts.
        if (effect.Acted(enemy)) ++acted;
        EndFrame();
      }
      EXPECT_EQ(acted, expected);
      // The exact count above proves the rule, and this proves that the rule gives the tuned rate.
      // With 300 hits the standard deviation is at most sqrt(0.25 / 300), about 0.029, so 0.08
      // leaves more than two and a half of them; the fixed seed makes the result repeatable.
      EXPECT_NEAR(static_cast<float>(acted) / Hits, chance, 0.08f);
    }
    // Levels live in the run state shared by all rows, so the upgrade is taken away before the
    // next effect is tried.
    SetLevel(effect.Type, 0);
    one.Destroy();
  }
}

// --- Fire ---

TEST_F(EffectTest, AFireHitBurnsALiveEnemyAndLeavesARingUnderIt) {
  // One row of the fire test: the two levels, what kind of arrow hits what, whether play is on,
  // and whether a burn is expected. The levels are set crosswise in some rows to show that the
  // arrow's tag decides which of them counts.
  struct Case {
    std::string Name;
    int HeroLevel;
    int ArcherLevel;
    bool FireArrow;
    bool Corpse;
    bool Play;
    bool Burns;
  };
  const std::vector<Case> cases = {
      {"a hero arrow at level 2", 2, 0, false, false, true, true},
      {"without the upgrade", 0, 1, false, false, true, false},
      {"a fire archer's arrow, with the tower's values", 0, 1, true, false, true, true},
      {"a fire archer's arrow without the tower's level", 2, 0, true, false, true, false},
      {"a corpse's collider", 2, 0, false, true, true, false},
      {"outside play", 2, 0, false, false, false, false},
  };
  // With the roll out of the way, a row that does not burn can only have been stopped by its own
  // conditions.
  Certain(PlayerUpgradeType::FireShot);
  BuildShots<Hero::FireShotProcessing>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetLevel(PlayerUpgradeType::FireShot, c.HeroLevel);
    SetLevel(PlayerUpgradeType::FireArcher, c.ArcherLevel);
    // Deleting the state's entity is what takes the game out of play here; the row puts it back at
    // its end.
    if (!c.Play) world.DelEntity(All<Modules::States::GamePlayState>().front());
    const Entity enemy = c.Corpse ? MakeCorpse({2, 1, 8}) : MakeFoe({2, 1, 8});
    const Entity bullet = HitBy(enemy);
    if (c.FireArrow) world.GetPool<Hero::FireShotTag>().Add(bullet);
    RunSystems();
    // The tag must go even in the row where the tower has no level and nothing burns. Untagged
    // arrows pass trivially.
    EXPECT_FALSE(world.GetPool<Hero::FireShotTag>().Has(bullet)) << "an arrow burns once";
    // Stops the test on a wrong count, because the front() below needs one ring to exist.
    ASSERT_EQ(Count<SpawnFireRingSignal>(), c.Burns ? 1 : 0);
    if (c.Burns) {
      const SpawnFireRingSignal& ring = world.GetPool<SpawnFireRingSignal>().Get(All<SpawnFireRingSignal>().front());
      // The enemy stands at height 1 and the ring must lie at height 0, so a copy of the enemy's
      // position would fail.
      EXPECT_EQ(ring.Position, glm::vec3(2, 0, 8)) << "on the ground under the enemy";
      EXPECT_FLOAT_EQ(Damage(enemy), c.FireArrow ? Assistants().FireDamage : Bonuses().FireDamage);
      EXPECT_FLOAT_EQ(ring.FireLiveTime, c.FireArrow ? Assistants().FireLiveTime : Bonuses().FireLiveTime);
      EXPECT_FLOAT_EQ(ring.FireRadiusMultiplier,
                      c.FireArrow ? Assistants().FireRadiusMultiplier : Bonuses().FireRadiusMultiplier);
      EXPECT_EQ(ring.Level, c.FireArrow ? c.ArcherLevel : c.HeroLevel);
      EXPECT_EQ(ring.CreatorType, c.FireArrow ? PlayerUpgradeType::FireArcher : PlayerUpgradeType::FireShot);
    } else {
      EXPECT_EQ(Damage(enemy), 0.0f);
    }
    EndFrame();
    // Restored after the frame's end, so every row starts in play, whichever row ran before.
    if (!c.Play) StartGamePlay();
    world.DelEntity(enemy);
    world.DelEntity(bullet);
  }
}

// --- Poison ---

class PoisonTest : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    time.DeltaTime = 0.035f;  // no whole number of frames in a reload or a lifetime
    Certain(PlayerUpgradeType::PoisonShot);
    BuildShots<Hero::PoisonShotProcessing>();
  }
  // Runs frames until the poison is gone; the damage of each frame, in order.
  std::vector<float> TicksOf(Entity enemy, int frames) {
    // Each frame moves the clock, runs the systems and reads the damage before EndFrame clears it,
    // so entry i belongs to frame i + 1 alone and nothing adds up between frames.
    std::vector<float> damage;
    for (int i = 0; i < frames; ++i) {
      time.Time += time.DeltaTime;
      RunSystems();
      damage.push_back(Damage(enemy));
      EndFrame();
    }
    return damage;
  }
};

TEST_F(PoisonTest, APoisonTicksEveryReloadUntilItsLifetimeEndsAndAHitMeanwhileKeepsIt) {
  SetLevel(PlayerUpgradeType::PoisonShot, 1);
  const Data::PoisonLevelSettings& settings = Bonuses().PoisonSettings[0];
  const Entity enemy = MakeFoe({0, 0, 10});
  HitBy(enemy);
  RunSystems();
  ASSERT_TRUE(world.GetPool<Poisoned>().Has(enemy));
  // The full lifetime is still there after the run that applied the poison, so the frame of the
  // hit does not age it and the frame count below starts at the next run.
  EXPECT_FLOAT_EQ(world.GetPool<Poisoned>().Get(enemy).RemainingTime, settings.PoisonLifetime);
  EXPECT_EQ(Particles(), std::vector<Hero::ParticleType>{Hero::ParticleType::Acid});
  EndFrame();

  std::vector<float> damage = TicksOf(enemy, 10);
  // Ten frames are 0.35 s, in the middle of the first 0.5 s reload. Had this hit restarted the
  // poison, the first tick would come later than frame 15.
  HitBy(enemy);  // poisoned already: the running poison goes on
  // With the ten before, these make 110 frames or 3.85 s, well past the 3 s lifetime, so a tick
  // too many would be seen.
  const std::vector<float> rest = TicksOf(enemy, 100);
  damage.insert(damage.end(), rest.begin(), rest.end());
  std::vector<int> tickFrames;
  for (std::size_t i = 0; i < damage.size(); ++i) {
    if (damage[i] > 0.0f) {
      // Frames count from 1. Fourteen of them make 0.49 s and fifteen 0.525 s, hence the first
      // tick at 15. The even spacing shows that each reload starts in full: carrying the spare
      // 0.025 s over would bring the second tick to frame 29, at 1.015 s.
      tickFrames.push_back(static_cast<int>(i) + 1);
      EXPECT_FLOAT_EQ(damage[i], settings.PoisonDamage);
    }
  }
  // A tick once the reload is spent (0.5 s: the 15th frame of 0.035 s), and none after 3 s.
  EXPECT_EQ(tickFrames, (std::vector<int>{15, 30, 45, 60, 75}));
  EXPECT_FALSE(world.GetPool<Poisoned>().Has(enemy)) << "it ends on its own";
}

TEST_F(PoisonTest, NothingTicksWhilePausedAndALevelPastTheTableReadsItsLastEntry) {
  SetLevel(PlayerUpgradeType::PoisonShot, 4);  // a fallback card can raise a level to 4
  const Entity enemy = MakeFoe({0, 0, 10});
  HitBy(enemy);
  RunSystems();
  EndFrame();
  ASSERT_TRUE(world.GetPool<Poisoned>().Has(enemy));
  EXPECT_FLOAT_EQ(world.GetPool<Poisoned>().Get(enemy).Settings.PoisonDamage, Bonuses().PoisonSettings.back().PoisonDamage);

  const Entity pause = world.NewEntity();
  // The tag sits on an entity of its own, not on the enemy: its presence in the world is what
  // pauses.
  world.GetPool<Modules::QX::Flow::PlayerPausedTag>().Add(pause);
  const float left = world.GetPool<Poisoned>().Get(enemy).RemainingTime;
  for (float damage : TicksOf(enemy, 60)) EXPECT_EQ(damage, 0.0f);
  // Compared exactly, since a paused poison must not be touched at all, though TicksOf moved the
  // clock on by 60 frames, or 2.1 s.
  EXPECT_EQ(world.GetPool<Poisoned>().Get(enemy).RemainingTime, left);
}

TEST_F(PoisonTest, APoisonArchersArrowPoisonsOnceWithTheTowersLevelAndValues) {
  SetLevel(PlayerUpgradeType::PoisonArcher, 2);
  const Entity enemy = MakeFoe({0, 0, 10});
  const Entity arrow = HitBy(enemy);
  // Tagged after the hit is reported but before the run, which is when the system reads it. The
  // tower's level 2 then picks entry 1 of the allies' table.
  world.GetPool<Hero::PoisonShotTag>().Add(arrow);
  RunSystems();
  ASSERT_TRUE(world.GetPool<Poisoned>().Has(enemy)) << "without the hero's own poison upgrade";
  EXPECT_FLOAT_EQ(world.GetPool<Poisoned>().Get(enemy).Settings.PoisonDamage, Assistants().PoisonSettings[1].PoisonDamage);
  EXPECT_FALSE(world.GetPool<Hero::PoisonShotTag>().Has(arrow));
}

// The upgrade is owned and its roll is certain, so only the kind of the struck entity can keep the
// poison off. All three are hit in the same frame, which also shows that one refusal does not hide
// another.
TEST_F(PoisonTest, SnowballsCatapultsAndCorpsesAreNeverPoisoned) {
  SetLevel(PlayerUpgradeType::PoisonShot, 1);
  const Entity snowball = MakeFoe({0, 0, 10});
  world.GetPool<Enemies::SnowBall>().Add(snowball);
  const Entity catapult = MakeFoe({3, 0, 10});
  world.GetPool<Enemies::Catapult>().Add(catapult);
  const Entity corpse = MakeCorpse({6, 0, 10});
  for (const Entity e : {snowball, catapult, corpse}) HitBy(e);
  RunSystems();
  EXPECT_EQ(Count<Poisoned>(), 0);
}

// --- Crit and headshot ---

class CritTest : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    // BuildShots would not hand the system back, and the tests need it to read its count of normal
    // hits without a crit. The system must be in the group before FinishBuild injects and starts
    // it.
    _system = &group.Add<Hero::CritAndHeadshotProcessing>();
    FinishBuild();
  }
  Hero::CritAndHeadshotProcessing* _system = nullptr;
};

// Replays the crit rule beside the system for 60 hits and compares damage, display flag and
// counter after each one, so the first hit where they part is named.
TEST_F(CritTest, TheCritChanceGrowsWithEachNormalHitUntilACritAndOtherArrowsNeitherGainNorCount) {
  SetLevel(PlayerUpgradeType::CritShoot, 1);
  const float base = Bonuses().CritChance[0];
  const float step = Bonuses().EachNonCritIncreaseChance;
  const float multiplier = Bonuses().CritDamageMultiplier[0];
  const Entity enemy = MakeFoe({0, 0, 10});
  // Starts level with the global generator seeded in SetUp. One value is drawn per hit, also for
  // arrows that do not count as normal; the headshot upgrade is not owned here.
  Engine::Random twin(Seed);
  int misses = 0;
  int crits = 0;
  for (int i = 0; i < 60; ++i) {
    // Two hits of every three are normal; the third comes from a triple shot. Hits 5, 11 and so on
    // are among those thirds and carry the bounce tag as well.
    const bool normal = i % 3 != 2;
    const Entity bullet = HitBy(enemy);
    if (!normal) world.GetPool<Hero::TripleShootTag>().Add(bullet);
    if (i % 6 == 5) world.GetPool<Hero::BulletRicocheted>().Add(bullet);  // a bounce is no normal hit either
    float chance = base;
    // The count is used before it is raised: the first normal hit rolls at the base chance, the
    // second after a miss at base plus one step, the third at base plus two. Other arrows roll at
    // the base and leave the count alone.
    if (normal) chance += step * static_cast<float>(misses++);
    const bool crit = twin.Value() <= chance;
    // A crit from any arrow clears the count, also one from a triple shot or a bounce that never
    // raised it.
    if (crit) misses = 0;
    crits += crit ? 1 : 0;

    RunSystems();
    const Hero::BulletHittedEnemySignal& hit = OnlyHit();
    // Without a crit the signal keeps the 0 it was reported with, so the system writes a damage
    // only when the hit is a crit.
    EXPECT_FLOAT_EQ(hit.CustomDamage, crit ? HeroDamage * multiplier : 0.0f) << "hit " << i;
    EXPECT_EQ(hit.IsShowDamage, !crit) << "a crit shows its own number";
    EXPECT_EQ(_system->NumberOfNonCrit(), misses) << "hit " << i;
    EndFrame();
    world.DelEntity(bullet);
  }
  // Guards the loop against passing without ever having checked a crit.
  EXPECT_GT(crits, 0);
}

TEST_F(CritTest, ACritMultipliesAnArrowsOwnDamageAndAHeadshotKillsOnlyWeakenedOrdinaryEnemies) {
  // One-entry tables with a chance of 1 make both rolls pass at level 1, so the rows differ only
  // by the enemy.
  Bonuses().CritChance = {1.0f};
  Bonuses().HeadshotChance = {1.0f};
  const float share = Bonuses().HealthPercentForHeadshot;
  struct Case {
    std::string Name;
    float HPShare;
    bool Boss;
    bool MiniBoss;
    bool Headshot;
  };
  // The first row stands exactly on the threshold, which therefore counts as weakened; one
  // hundredth above it no longer does. The bosses have 1 HP of 100 and still take just the crit.
  const std::vector<Case> cases = {
      {"a weakened enemy", share, false, false, true},
      {"a healthier one", share + 0.01f, false, false, false},
      {"a weakened boss", 0.01f, true, false, false},
      {"a weakened mini-boss", 0.01f, false, true, false},
  };
  SetLevel(PlayerUpgradeType::CritShoot, 1);
  SetLevel(PlayerUpgradeType::Headshot, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Entity enemy = MakeFoe({0, 0, 10}, EnemyHP * c.HPShare);
    if (c.Boss) world.GetPool<Enemies::BossTag>().Add(enemy);
    if (c.MiniBoss) world.GetPool<Enemies::MiniBossTag>().Add(enemy);
    const Entity bullet = HitBy(enemy, 7.0f);  // an ally's arrow with its own damage
    RunSystems();
    const Hero::BulletHittedEnemySignal& hit = OnlyHit();
    // A headshot replaces the crit's damage with the largest float instead of multiplying it.
    // Otherwise the arrow's own 7 is multiplied, not the hero's 10.
    EXPECT_FLOAT_EQ(hit.CustomDamage, c.Headshot ? std::numeric_limits<float>::max() : 7.0f * Bonuses().CritDamageMultiplier[0]);
    EXPECT_FALSE(hit.IsShowDamage);
    EndFrame();
    world.DelEntity(enemy);
    world.DelEntity(bullet);
  }
}

// --- Life drain ---

TEST_F(EffectTest, TheLifeDrainHealsFromTheCritDamageOfHeroArrowsOnlyAndAHeadshotFillsTheHero) {
  Bonuses().CritChance = {1.0f};
  Bonuses().HeadshotChance = {1.0f};
  SetLevel(PlayerUpgradeType::CritShoot, 1);
  SetLevel(PlayerUpgradeType::LifeDrain, 2);
  // The order matters: the drain heals from the damage that the crit system writes into the hit
  // signal in the same run, so it has to come second.
  BuildShots<Hero::CritAndHeadshotProcessing, Hero::LifeDrainProcessing>();
  const Entity hero = MakeHero({0, 4, 0}, 40.0f);
  Engine::GameObject& barObject = MakeObject("HPBar", {0, 0, 0});
  barObject.AddComponent<Engine::UI::RectTransform>();
  Engine::UI::Slider& bar = barObject.AddComponent<Engine::UI::Slider>();
  bar.SetMaxValue(100.0f);
  // MakeHero fills in just the health, so the test has to give the hero a bar itself.
  world.GetPool<Hero::Player>().Get(hero).HPBar = &bar;
  const float share = Bonuses().DamageToLifeMultiplier[1];
  auto hp = [&] { return world.GetPool<Hero::Player>().Get(hero).CurrentHP; };

  const Entity enemy = MakeFoe({0, 0, 10});
  HitBy(enemy);
  RunSystems();
  // The heal is the crit damage times the share of level 2, entry 1 of its table. No cap appears
  // in the sum, so the hero starts at 40 to leave room below the maximum.
  EXPECT_FLOAT_EQ(hp(), 40.0f + HeroDamage * Bonuses().CritDamageMultiplier[0] * share);
  EndFrame();

  const float before = hp();
  const Entity drone = HitBy(enemy);
  // Arrows from the shipped template carry this tag; without it the same hit counts as coming from
  // another source.
  world.GetPool<Hero::PlayerBulletTag>().Del(drone);  // a drone's shot
  RunSystems();
  EXPECT_FLOAT_EQ(hp(), before) << "only the hero's kind of bullet drains";
  EndFrame();

  SetLevel(PlayerUpgradeType::Headshot, 1);
  // With 1 HP of 100 this enemy is weak enough for a headshot, whose damage is the largest float;
  // without the cap the heal would be enormous.
  const Entity weak = MakeFoe({3, 0, 10}, 1.0f);
  HitBy(weak);
  RunSystems();
  EXPECT_FLOAT_EQ(hp(), 100.0f) << "a headshot's damage fills the hero, capped at the maximum";
}

// --- Explosion ---

TEST_F(EffectTest, ABurstDamagesEveryEnemyBodyWithinItsLevelsRange) {
  Certain(PlayerUpgradeType::ExplosionShoot);
  SetLevel(PlayerUpgradeType::ExplosionShoot, 1);
  BuildShots<Hero::ExplosionShotProcessing>();
  const float range = Bonuses().ExplosionRange[0];
  const Entity struck = MakeFoe({0, 0, 10});
  // The bodies are boxes 1 wide. This one has its centre inside the range, while the next has its
  // near face half a unit beyond it, so neither depends on how the edge is treated.
  const Entity beside = MakeFoe({range - 0.2f, 0, 10});
  const Entity far = MakeFoe({range + 1.0f, 0, 10});
  const Entity corpse = MakeCorpse({-1, 0, 10});
  for (const Entity e : {struck, beside, far, corpse}) GiveBody(e);
  // The burst looks for bodies in the physics world, so they must be there before the systems run.
  Physics();  // the bodies stand in the physics world
  const Entity bullet = HitBy(struck);
  // A second hit on the same enemy in the same frame: if it burst too, the struck enemy would show
  // twice the damage.
  const Entity drone = HitBy(struck);
  world.GetPool<Hero::PlayerBulletTag>().Del(drone);

  RunSystems();
  const float burst = HeroDamage * Bonuses().ExplosionShootDmgMultiplier;
  EXPECT_FLOAT_EQ(Damage(struck), burst) << "once, for the hero's arrow only";
  EXPECT_FLOAT_EQ(Damage(beside), burst);
  EXPECT_EQ(Damage(far), 0.0f);
  // Asks for the signal itself, since Damage also returns 0 for a signal that carries no damage.
  // The corpse has a body and lies within the range, so the query can reach it.
  EXPECT_FALSE(world.GetPool<Hero::HittedSignal>().Has(corpse));
  EXPECT_EQ(Particles(), std::vector<Hero::ParticleType>{Hero::ParticleType::Explosion});
  EXPECT_TRUE(world.IsEntityAlive(bullet));
}

// --- Frost ---

TEST_F(EffectTest, FrostSlowsByItsLevelOrByTheFrostArchersValuesAndANewSlowReplacesTheOld) {
  Certain(PlayerUpgradeType::Frost);
  BuildShots<Hero::FrostShotProcessing>();
  const Entity enemy = MakeFoe({0, 0, 10});
  // Returns a copy of the present slow, read anew at each call. The enemy must have one, so it is
  // called only after a hit that freezes.
  auto slow = [&] { return world.GetPool<Enemies::SpeedChanger>().Get(enemy); };

  HitBy(enemy);
  RunSystems();
  EXPECT_FALSE(world.GetPool<Enemies::SpeedChanger>().Has(enemy)) << "neither the upgrade nor a frost arrow";
  EndFrame();

  SetLevel(PlayerUpgradeType::Frost, 2);
  HitBy(enemy);
  RunSystems();
  EXPECT_FLOAT_EQ(slow().SpeedMultiplier, Bonuses().FrostSpeedMultiplier[1]);
  EXPECT_FLOAT_EQ(slow().RemainingTime, Bonuses().FrostActiveTime);
  EXPECT_EQ(Particles(), std::vector<Hero::ParticleType>{Hero::ParticleType::Frost});
  EndFrame();

  // Shortened by hand so that a restart can be told from a slow that was left running. The
  // component is not among the signals cleared at the frame's end, so it is still here.
  world.GetPool<Enemies::SpeedChanger>().Get(enemy).RemainingTime = 0.3f;
  const Entity arrow = HitBy(enemy);
  world.GetPool<Hero::FrostShotTag>().Add(arrow);
  // The hero's own level 2 stays on, so the values below show that a tagged arrow takes the
  // tower's and not the hero's.
  SetLevel(PlayerUpgradeType::FrostArcher, 1);
  RunSystems();
  EXPECT_FLOAT_EQ(slow().SpeedMultiplier, Assistants().FrostSpeedMultiplier[0]);
  EXPECT_FLOAT_EQ(slow().RemainingTime, Assistants().FrostActiveTime) << "restarted";
  EXPECT_FALSE(world.GetPool<Hero::FrostShotTag>().Has(arrow));
  EndFrame();

  // A new enemy is needed, as the first one still carries its slow and would hide the result.
  const Entity fresh = MakeFoe({3, 0, 10});
  const Entity drone = HitBy(fresh);
  world.GetPool<Hero::PlayerBulletTag>().Del(drone);
  const Entity snowball = MakeFoe({6, 0, 10});
  world.GetPool<Enemies::SnowBall>().Add(snowball);
  HitBy(snowball);
  RunSystems();
  EXPECT_FALSE(world.GetPool<Enemies::SpeedChanger>().Has(fresh)) << "only the hero's kind of bullet freezes";
  EXPECT_FALSE(world.GetPool<Enemies::SpeedChanger>().Has(snowball));
}

// --- Electric push-back ---

class ElectricTest : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    Certain(PlayerUpgradeType::ElectricShot);
    BuildShots<Hero::ElectricShotProcessing>();
  }
  // The fixed steps of `seconds`, as the session advances body tweens.
  static void FixedSteps(float seconds) {
    // Runs a little past the end so that rounding in the summed steps cannot leave a slide
    // unfinished. For 0.2 s the loop makes 13 steps, or 0.26 s.
    for (float t = 0.0f; t < seconds + 0.05f; t += 0.02f) Engine::Tween::Default().FixedUpdate(0.02f, 0.02f);
  }
};

// Two shooters are hit in one frame and differ in the barrel and the fight, so the kept and the
// dropped target are seen side by side. The wait equals the slide time, and the position is
// checked only after the tweens have been stepped, since the run itself merely starts them.
TEST_F(ElectricTest, AHitPushesTheEnemyBackOverTheSlideAndTakesItOutOfItsFightAndAim) {
  SetLevel(PlayerUpgradeType::ElectricShot, 4);  // past the table: its last entry
  const Entity shooter = MakeFoe({0, 0, 10});
  world.GetPool<Enemies::ShooterEnemy>().Add(shooter);
  world.GetPool<Enemies::TargetedEntity>().Add(shooter);
  world.GetPool<Enemies::FightingTag>().Add(shooter);
  const Entity thrower = MakeFoe({5, 0, 10});
  world.GetPool<Enemies::ShooterEnemy>().Add(thrower);
  world.GetPool<Enemies::BarrelEnemy>().Add(thrower);
  world.GetPool<Enemies::TargetedEntity>().Add(thrower);
  HitBy(shooter);
  HitBy(thrower);
  RunSystems();
  EXPECT_EQ(Particles(), (std::vector<Hero::ParticleType>{Hero::ParticleType::Lightning, Hero::ParticleType::Lightning}));
  EXPECT_FLOAT_EQ(world.GetPool<Modules::States::WaitTimer>().Get(shooter).RemainingTime, Bonuses().PushBackAnimationTime);
  EXPECT_FALSE(world.GetPool<Enemies::FightingTag>().Has(shooter));
  EXPECT_FALSE(world.GetPool<Enemies::TargetedEntity>().Has(shooter)) << "it looks for a new target";
  EXPECT_TRUE(world.GetPool<Enemies::TargetedEntity>().Has(thrower)) << "a barrel thrower keeps its aim";
  EndFrame();

  FixedSteps(Bonuses().PushBackAnimationTime);
  // The enemy faces +z, the way it walks; it is pushed the other way.
  EXPECT_NEAR(PositionOf(shooter).z, 10.0f - Bonuses().PushBackStrengths.back(), 1e-4f);
  EXPECT_NEAR(PositionOf(shooter).x, 0.0f, 1e-4f);
}

TEST_F(ElectricTest, AnElectricArchersArrowPushesWithTheTowersStrength) {
  SetLevel(PlayerUpgradeType::ElectricArcher, 1);
  const Entity enemy = MakeFoe({0, 0, 10});
  const Entity arrow = HitBy(enemy);
  world.GetPool<Hero::ElectricShotTag>().Add(arrow);
  RunSystems();
  EXPECT_FALSE(world.GetPool<Hero::ElectricShotTag>().Has(arrow));
  EndFrame();
  // The tower sets how far the enemy goes, but the slide must be over within the time from the
  // hero's tuning.
  FixedSteps(Bonuses().PushBackAnimationTime);
  EXPECT_NEAR(PositionOf(enemy).z, 10.0f - Assistants().ElectricShots[0], 1e-4f);
}

// Every refusal is tried in one frame with a certain roll. The last enemy is an ordinary one, so
// there it is the missing bullet tag that must stop the push.
TEST_F(ElectricTest, ClimbersBossesFlyersCorpsesAndOtherBulletsPushNothing) {
  SetLevel(PlayerUpgradeType::ElectricShot, 1);
  std::vector<Entity> unpushed;
  unpushed.push_back(MakeFoe({0, 0, 10}));
  world.GetPool<Enemies::Climbing>().Add(unpushed.back());
  unpushed.push_back(MakeFoe({2, 0, 10}));
  world.GetPool<Enemies::BossTag>().Add(unpushed.back());
  unpushed.push_back(MakeFoe({4, 0, 10}));
  world.GetPool<Enemies::MiniBossTag>().Add(unpushed.back());
  unpushed.push_back(MakeFoe({6, 0, 10}));
  world.GetPool<Enemies::FlyingTag>().Add(unpushed.back());
  unpushed.push_back(MakeCorpse({8, 0, 10}));
  for (const Entity e : unpushed) HitBy(e);
  const Entity cannonTarget = MakeFoe({10, 0, 10});
  unpushed.push_back(cannonTarget);
  world.GetPool<Hero::PlayerBulletTag>().Del(HitBy(cannonTarget));
  RunSystems();
  EndFrame();
  // Steps through a whole slide before looking, because a push started by mistake would not have
  // moved anyone yet. The wait timer outlives EndFrame, so it can still be checked as well.
  FixedSteps(Bonuses().PushBackAnimationTime);
  for (const Entity e : unpushed) {
    EXPECT_FALSE(world.GetPool<Modules::States::WaitTimer>().Has(e));
    EXPECT_FLOAT_EQ(PositionOf(e).z, 10.0f);
  }
}

// --- Where the damage lands ---

TEST_F(EffectTest, TheFramesEffectsAddToTheHitSignalAndOnlyTheEnemiesHitProcessingTakesTheHealth) {
  // Only these two and the crit get a level; the other systems of the group run too and must add
  // nothing.
  for (const PlayerUpgradeType type : {PlayerUpgradeType::FireShot, PlayerUpgradeType::ExplosionShoot}) {
    Certain(type);
    SetLevel(type, 1);
  }
  Bonuses().CritChance = {1.0f};
  SetLevel(PlayerUpgradeType::CritShoot, 1);
  // In their root-list order, the enemies' hit processing in a group of its own after them.
  BuildShots<Hero::FireShotProcessing, Hero::PoisonShotProcessing, Hero::CritAndHeadshotProcessing,
             Hero::LifeDrainProcessing, Hero::ExplosionShotProcessing, Hero::FrostShotProcessing,
             Hero::ElectricShotProcessing>();
  // A separate group lets the test stop between the effects and the loss of health and look at
  // both sides.
  Engine::Ecs::Systems hits{world, "Hits"};
  hits.Add<Enemies::EnemyHittedProcessing>(0.2f);
  hits.Inject(&config).Inject(&Bonuses()).Inject(&upgrades).Inject(&time);
  hits.Init();
  const Entity enemy = MakeFoe({0, 0, 10});
  // Fire and the crit need no body, but the burst finds even the struck enemy through the physics
  // query.
  GiveBody(enemy);
  Physics();
  HitBy(enemy);

  RunSystems();
  const float fire = Bonuses().FireDamage;
  const float burst = HeroDamage * Bonuses().ExplosionShootDmgMultiplier;
  const float crit = HeroDamage * Bonuses().CritDamageMultiplier[0];
  EXPECT_FLOAT_EQ(HP(enemy), EnemyHP) << "no effect touches the health itself";
  // The crit is missing from this sum because it stays in the arrow's own hit signal as custom
  // damage, while fire and burst gather on the enemy.
  EXPECT_FLOAT_EQ(Damage(enemy), fire + burst);
  // Runs before any EndFrame, which would remove both the gathered damage and the arrow's hit.
  hits.Run();
  EXPECT_FLOAT_EQ(HP(enemy), EnemyHP - fire - burst - crit) << "the added damage as one hit, the arrow's as another";
  hits.Destroy();
}

}  // namespace
}  // namespace ShotTests

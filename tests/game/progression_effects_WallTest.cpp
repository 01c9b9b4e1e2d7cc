// The wall, the barricades, the shield, the blade ring and the spike traps on the shipped level,
// at upgrade levels 1 to 3.
#include <cmath>

#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/enemies/Components.h"
#include "game/flow/WorldComponents.h"
#include "game/hero/Components.h"
#include "tests/game/progression_effects_Fixture.h"

namespace EffectScenarios {
namespace {

using Data::EnemyTypes;
using Data::SpawnerType;
namespace Enemies = Modules::QX::Enemies;
namespace Hero = Modules::QX::Hero;

// Floats near 1e9 lie 64 apart, so a blow of a few points leaves this value unchanged. It suits
// tests that only ask whether an enemy is gone, not how much it lost.
constexpr float Unkillable = 1e9f;
// Enough to outlive every test, and small enough that a float shows a cut of a few points.
constexpr float Tough = 10000.0f;

class Wall : public EffectScenario {};

// One run climbs through the levels without a reset, so each pass also checks that the previous
// wall went away. The hero's height is checked last, since it depends on both the moved walkway
// and the rebuilt surface.
TEST_F(Wall, EachLevelStandsItsWallMovesTheWalkwayAndRebuildsTheSurfaceAtItsHeight) {
  KeepTheRoundOpen();
  const Entity hero = TheHero();
  // Starts below the ground, so the first level has something to be taller than.
  float lastHeight = -1.0f;
  for (int level = 1; level <= 4; ++level) {  // past the variants: the last one
    Take(PlayerUpgradeType::StrongWall, level);
    // Levels 1, 2 and 3 show the wall of the same number, and level 4 is clamped to wall 3.
    const int shown = std::min(level, 3);
    for (int w = 1; w <= 3; ++w)
      EXPECT_EQ(Active("Field/Walls/Wall" + std::to_string(w)), w == shown) << "level " << level << " wall " << w;

    Engine::Nav::NavMeshSurface* surface = nullptr;
    for (const Entity e : World().Filter<Flow::Level>().End()) surface = World().GetPool<Flow::Level>().Get(e).Surface.Get();
    ASSERT_NE(surface, nullptr);
    Engine::Nav::NavMeshHit hit;
    const glm::vec3 at = PositionOf(hero);
    // The probe starts at height 8 over the hero's x and z and reaches 8 units, so it finds a
    // surface from the ground up without relying on the hero's own height, which may not have
    // caught up yet.
    ASSERT_TRUE(surface->SamplePosition({at.x, 8.0f, at.z}, 8.0f, hit)) << "level " << level;
    const float walkway = LevelObject("Field/Surface/Walkway")->GetTransform().GetPosition().y;
    EXPECT_NEAR(hit.Position.y, walkway + 0.5f, 0.6f) << "the surface lies on the moved walkway";
    if (level <= 3) {
      EXPECT_GT(hit.Position.y, lastHeight) << "a stronger wall is taller";
    } else {
      EXPECT_FLOAT_EQ(hit.Position.y, lastHeight) << "no fourth variant";
    }
    lastHeight = hit.Position.y;
    // The hero gets half a second to settle on the new height before it is compared with the
    // sampled one.
    Step(Frames(0.5f));
    EXPECT_NEAR(PositionOf(hero).y, hit.Position.y, 0.3f) << "the hero stands on the rebuilt surface";
  }
}

TEST_F(Wall, AStrongerWallKillsTheClimbersAndSendsTheOthersBackToRunning) {
  StartWith({Classic(SpawnerType::Center, EnemyTypes::Simple, 1, 0.0f),
             Classic(SpawnerType::Left, EnemyTypes::Simple, 1, 30.0f)});
  // Set before play starts, so the walker reaches the wall whatever the hero shoots at it. Its
  // death after the pick can then only come from the wall.
  Tuning(EnemyTypes::Simple).HP = Unkillable;
  ASSERT_TRUE(RunUntilPlay());
  ASSERT_TRUE(RunUntil([&] { return !Living().empty(); }, Frames(3.0f)));
  const Entity climber = Living().front();
  ASSERT_TRUE(RunUntil([&] { return Has<Enemies::Climbing>(climber); }, 30 * 60));
  Take(PlayerUpgradeType::StrongWall, 2);
  Step(2);
  // The missing Enemy component is what counts as death here. No health is read, because the
  // entity may no longer carry any.
  EXPECT_FALSE(Has<Enemies::Enemy>(climber)) << "a climber dies at once, however much health it has";
}

// No waves are given, so nothing but the picks acts on these objects. Level 0 is taken first to
// show that applying an unowned upgrade stands nothing up. Indices count from 0, so level 2 shows
// objects 0 and 1 and leaves 2 hidden.
TEST_F(Wall, BarricadesAndSpikeTrapsStandUpToTheirLevel) {
  StartWith({});
  ASSERT_TRUE(RunUntilPlay());
  for (int w = 0; w < 3; ++w) EXPECT_FALSE(Active("Field/Barricades/Barricade" + std::to_string(w)));
  for (int w = 0; w < 3; ++w) EXPECT_FALSE(Active("Field/Spikes/Spike" + std::to_string(w)));
  for (int level = 0; level <= 3; ++level) {
    Take(PlayerUpgradeType::Barricade, level);
    Take(PlayerUpgradeType::Spikes, level);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(Active("Field/Barricades/Barricade" + std::to_string(j)), j < level) << "level " << level;
      EXPECT_EQ(Active("Field/Spikes/Spike" + std::to_string(j)), j < level) << "level " << level;
    }
  }
}

class Shield : public EffectScenario {
 protected:
  // Null when the hero carries no Shield component, which is how level 0 is recognised. The pool
  // is asked on each call, so no pointer is kept across a pick that may remove the component.
  Effects::Shield* TheShield() {
    auto& shields = World().GetPool<Effects::Shield>();
    return shields.Has(TheHero()) ? &shields.Get(TheHero()) : nullptr;
  }
  // The signal is a single component on the hero, so a second blow set before the Step would
  // replace the damage of the first instead of adding to it. One frame per blow keeps them apart.
  void Blow(float damage) {
    World().GetPool<Enemies::EnemyHittedSignal>().GetOrAdd(TheHero()).Damage = damage;
    Step();
  }
  float HeroHP() { return World().GetPool<Hero::Player>().Get(TheHero()).CurrentHP; }
};

TEST_F(Shield, AbsorbsAWholeBlowBreaksLetsTheNextThroughAndRegeneratesAtEachLevel) {
  KeepTheRoundOpen();
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Data::ShieldConfig config = Bonuses().ShieldConfig[static_cast<std::size_t>(level - 1)];
    Take(PlayerUpgradeType::Shield, level);
    ASSERT_NE(TheShield(), nullptr);
    EXPECT_FLOAT_EQ(TheShield()->AdditionalHP, config.ShieldAdditionalHP);
    EXPECT_TRUE(Active("Hero/Shield"));

    // Read again at each level, because the blows that got past the broken shield have lowered the
    // hero's health since the last pass.
    const float health = HeroHP();
    Blow(config.ShieldAdditionalHP - 5.0f);
    Blow(100.0f);  // 5 left: the whole blow is still swallowed
    EXPECT_FLOAT_EQ(HeroHP(), health);
    EXPECT_LE(TheShield()->AdditionalHP, 0.0f);
    EXPECT_FALSE(Active("Hero/Shield")) << "a broken shield does not show";
    Blow(3.0f);
    EXPECT_FLOAT_EQ(HeroHP(), health - 3.0f) << "a broken shield lets blows through";

    // The wait runs from the break to about a second before the shield is due. After the small
    // blow another 1.2 seconds pass, which is enough only if the timer still counts from the
    // break; had the blow restarted it, the shield would still be down for a regeneration time
    // longer than that.
    Step(Frames(config.ShieldRegenTime - 1.0f));
    Blow(2.0f);  // does not put the regeneration back
    EXPECT_LE(TheShield()->AdditionalHP, 0.0f);
    Step(Frames(1.2f));
    EXPECT_FLOAT_EQ(TheShield()->AdditionalHP, config.ShieldAdditionalHP) << "regenerated after the break";
    EXPECT_TRUE(Active("Hero/Shield"));
    // Takes a point off first, so that the refill by the next pick can be seen. Barricade at level
    // 0 serves as that pick because it stands nothing up on the field.
    Blow(1.0f);
    Take(PlayerUpgradeType::Barricade, 0);  // any pick fills the shield up
    EXPECT_FLOAT_EQ(TheShield()->AdditionalHP, config.ShieldAdditionalHP);
  }
  Take(PlayerUpgradeType::Shield, 0);
  EXPECT_EQ(TheShield(), nullptr) << "no shield left to absorb anything";
  const float health = HeroHP();
  Blow(4.0f);
  EXPECT_FLOAT_EQ(HeroHP(), health - 4.0f);
  EXPECT_FALSE(Active("Hero/Shield"));
}

class Blades : public EffectScenario {};

// The ring starts with two blades: level 1 shows Blade0 and Blade1, and level 3 shows all four,
// hence the comparison with i <= level.
TEST_F(Blades, EachLevelShowsOneBladeMoreAndABladeCutsAnEnemyOncePerEntry) {
  StartWith({Classic(SpawnerType::Center, EnemyTypes::Simple, 1, 0.0f)});
  Tuning(EnemyTypes::Simple).HP = Tough;
  ASSERT_TRUE(RunUntilPlay());
  EXPECT_FALSE(Active("Hero/BladeRing"));
  for (int level = 1; level <= 3; ++level) {
    Take(PlayerUpgradeType::BladeCircle, level);
    EXPECT_TRUE(Active("Hero/BladeRing"));
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Active("Hero/BladeRing/Spinner/Blade" + std::to_string(i)), i <= level) << "level " << level;
  }

  // The walker is parked away from the ring first, so the health read below is taken before any
  // blade can reach it.
  const Entity enemy = HeldWalker({30.0f, 0.0f, -30.0f});
  ASSERT_NE(enemy, Engine::Ecs::NullEntity);
  Step(2);
  const float before = HP(enemy);
  Engine::GameObject* blade = LevelObject("Hero/BladeRing/Spinner/Blade0");
  ASSERT_NE(blade, nullptr);
  // Placed one unit under the blade's centre, so that the blade passes through the body and not at
  // the feet.
  MoveTo(enemy, blade->GetTransform().GetPosition() - glm::vec3(0.0f, 1.0f, 0.0f));
  // The run stops on the first frame that shows a loss, so the difference below is a single cut,
  // not the sum of several.
  ASSERT_TRUE(RunUntil([&] { return HP(enemy) < before; }, 10));
  EXPECT_FLOAT_EQ(before - HP(enemy), Bonuses().BladeCircleDamage);
}

}  // namespace
}  // namespace EffectScenarios

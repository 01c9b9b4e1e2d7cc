// The damage zones on the shipped level: spike traps and saws hurt the enemies standing in them
// at their rate, at every level, and stop when the enemy leaves or the zone goes.
#include <cmath>
#include <string>
#include <vector>

#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "tests/game/progression_effects_Fixture.h"

namespace EffectScenarios {
namespace {

using Data::EnemyTypes;
using Data::SpawnerType;
namespace Enemies = Modules::QX::Enemies;

constexpr float Tough = 10000.0f;

// The tests here measure health differences, so the shared start removes other causes of damage
// and keeps both walkers away from the zones until a test moves them in.
class Zones : public EffectScenario {
 protected:
  // Two tough walkers on the centre lane, held far out on the field and out of the hero's aim.
  void StartWithTwoWalkers() {
    StartWith({Classic(SpawnerType::Center, EnemyTypes::Simple, 2, 600.0f),
               Classic(SpawnerType::Center, EnemyTypes::Simple, 1, 0.0f)});
    // Changed before play begins, so that the walkers spawn with this health.
    Tuning(EnemyTypes::Simple).HP = Tough;
    ASSERT_TRUE(RunUntilPlay());
    // Both walkers of the first wave must be out before they are tagged, or the later one would
    // keep walking and stay a target. The long wait keeps the second wave off the field.
    ASSERT_TRUE(RunUntil([&] { return Living().size() == 2; }, Frames(3.0f)));
    for (const Entity e : Living()) {
      World().GetPool<Enemies::FightingTag>().GetOrAdd(e);
      World().GetPool<Enemies::PlayerCanTargetTag>().Del(e);  // the hero's arrows spare them
      MoveTo(e, Far);
    }
    Step(2);
  }
  // Walkers keep walking: put back in the zone every frame.
  void StandIn(Entity e, const std::string& zone, int frames) {
    // The move comes before the step, so the zone systems find the enemy inside in that same
    // frame. The centre is looked up anew each time, which also follows a zone that moves.
    for (int f = 0; f < frames; ++f) {
      MoveTo(e, Centre(zone));
      Step();
    }
  }
  // The path must name an existing object, as the result is used without a null check.
  glm::vec3 Centre(const std::string& path) { return LevelObject(path)->GetTransform().GetPosition(); }
  static constexpr glm::vec3 Far{30.0f, 0.0f, -40.0f};
};

// Each level is tested on the trap it adds, so level 3 uses Spike2. The enemy leaves between
// levels, which makes every pass begin with a fresh entry.
TEST_F(Zones, ASpikeTrapHurtsAtItsRateWhileAnEnemyStandsInItAndNotOnceItLeaves) {
  StartWithTwoWalkers();
  const Entity enemy = Living().front();
  const float damage = Bonuses().SpikeDamage;
  const float reload = Bonuses().SpikeReloadTime;
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Take(PlayerUpgradeType::Spikes, level);
    const std::string trap = "Field/Spikes/Spike" + std::to_string(level - 1);  // the one this level adds
    const float before = HP(enemy);
    MoveTo(enemy, Centre(trap));
    // The comma expression puts the enemy back in the trap and then compares its health, on each
    // try.
    ASSERT_TRUE(RunUntil([&] { return MoveTo(enemy, Centre(trap)), HP(enemy) < before; }, 5))
        << "the first tick comes on entry";
    EXPECT_FLOAT_EQ(before - HP(enemy), damage);
    const float first = HP(enemy);
    // With the entry tick at time 0, the next ones fall due after one and two reloads. The 8 extra
    // frames absorb rounding and must stay shorter than a reload, or a third tick would be
    // counted.
    StandIn(enemy, trap, Frames(reload * 2.0f) + 8);  // two reloads and a little
    EXPECT_FLOAT_EQ(first - HP(enemy), 2.0f * damage);
    MoveTo(enemy, Far);
    // Two frames let the exit be noticed before the new baseline is read. The wait that follows is
    // long enough for three more ticks if the damage went on.
    Step(2);
    const float left = HP(enemy);
    Step(Frames(reload * 3.0f));
    EXPECT_FLOAT_EQ(HP(enemy), left) << "no damage after leaving";
  }
}

TEST_F(Zones, EnemiesInsideASawThatIsSwitchedOffStopTakingItsDamage) {
  StartWithTwoWalkers();
  const float damage = Bonuses().SawDamage;
  Take(PlayerUpgradeType::Saw, 1);
  EXPECT_TRUE(Active("Field/Saws/Track"));
  EXPECT_TRUE(Active("Field/Saws/Saw0"));
  EXPECT_FALSE(Active("Field/Saws/Saw1"));
  // Both stand where the saw is, however it moves.
  std::vector<float> before;
  for (const Entity e : Living()) before.push_back(HP(e));
  for (int f = 0; f < Frames(1.0f); ++f) {
    // The saw travels, so its position is read again for each move.
    for (const Entity e : Living()) MoveTo(e, Centre("Field/Saws/Saw0"));
    Step();
  }
  int i = 0;
  // At least one tick is required, not an exact number. The index pairs each enemy with its
  // earlier health, which relies on Living() giving the same order both times and on nobody dying.
  for (const Entity e : Living()) EXPECT_GE(before[static_cast<std::size_t>(i++)] - HP(e), damage) << "sawn";

  // Switched off while both enemies are still inside, so the damage has to end without either of
  // them walking out.
  Take(PlayerUpgradeType::Saw, 0);
  EXPECT_FALSE(Active("Field/Saws/Saw0"));
  EXPECT_FALSE(Active("Field/Saws/Track"));
  Step(2);
  before.clear();
  for (const Entity e : Living()) before.push_back(HP(e));
  Step(Frames(1.5f));
  i = 0;
  for (const Entity e : Living())
    EXPECT_FLOAT_EQ(HP(e), before[static_cast<std::size_t>(i++)]) << "the saw is gone, and so is its damage";
  // The mark of being in a zone must be gone too, not just its effect.
  for (const Entity e : Living()) EXPECT_FALSE(World().GetPool<Effects::InZoneDamaging>().Has(e));
}

TEST_F(Zones, RunningSawsStartAtTheirPlacesHeadLeftAndRestAtTheEnd) {
  StartWithTwoWalkers();
  Take(PlayerUpgradeType::Saw, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Active("Field/Saws/Saw" + std::to_string(i)));
    // The places are -8, 0 and 8. The tolerance is one frame of travel at 30 frames a second,
    // since Take has already stepped a frame and the saws have begun to move.
    EXPECT_NEAR(Centre("Field/Saws/Saw" + std::to_string(i)).x, (i - 1) * 8.0f, Bonuses().SawSpeed / 30.0f);
  }
  const float left = Centre("Field/Saws/LeftPoint").x;
  // Travel time is distance over speed: with the left end at -14, for example, the first saw has 6
  // units to cover. Two more frames make sure it has arrived.
  Step(Frames(std::abs(left + 8.0f) / Bonuses().SawSpeed) + 2);
  EXPECT_FLOAT_EQ(Centre("Field/Saws/Saw0").x, left) << "the first saw reached the left end";
  Step(Frames(Bonuses().SawEndPauseTime * 0.5f));
  EXPECT_FLOAT_EQ(Centre("Field/Saws/Saw0").x, left) << "and rests there";
  // Half of the rest is already over, so this leaves the saw half a rest plus a second to run
  // back.
  Step(Frames(Bonuses().SawEndPauseTime) + Frames(1.0f));
  EXPECT_GT(Centre("Field/Saws/Saw0").x, left + 1.0f) << "then runs back";
  Take(PlayerUpgradeType::Barricade, 0);  // any pick puts the saws back
  EXPECT_NEAR(Centre("Field/Saws/Saw0").x, -8.0f, Bonuses().SawSpeed / 30.0f);
}

}  // namespace
}  // namespace EffectScenarios

namespace EffectScenarios {
namespace {

// The ring is followed through one full life and then requested again, to show that the same
// entity is reused and comes back clean in size and effect.
TEST_F(Zones, ABurningRingHurtsWhoStandsInItUntilItShrinksAwayOnceAndReturnsToThePool) {
  StartWithTwoWalkers();
  const Entity enemy = Living().front();
  const glm::vec3 at{-6.0f, 0.0f, -24.0f};
  MoveTo(enemy, at);
  auto& request = Post<Effects::SpawnFireRingSignal>();
  request = Effects::SpawnFireRingSignal{at, Bonuses().FireRadiusMultiplier, 2, 1.0f, PlayerUpgradeType::FireShot};
  Step();
  Entity ring = Engine::Ecs::NullEntity;
  for (const Entity e : World().Filter<Effects::FireRing>().End()) ring = e;
  ASSERT_NE(ring, Engine::Ecs::NullEntity);
  const auto& view = World().GetPool<Modules::ViewHub::OrvaneView>().Get(ring);
  // The scale is the product of the request's second and third values, here the configured
  // multiplier times 2.
  EXPECT_NEAR(view.Transform->GetLocalScale().x, Bonuses().FireRadiusMultiplier * 2.0f, 1e-4f);

  const float before = HP(enemy);
  // Stays just inside the requested life of 1 second. The next loop brings the total to 1.5
  // seconds, which covers the end of that life and the shrinking.
  for (int f = 0; f < Frames(0.9f); ++f) MoveTo(enemy, at), Step();
  EXPECT_GE(before - HP(enemy), Bonuses().FireDamage) << "it burns";
  for (int f = 0; f < Frames(0.6f); ++f) MoveTo(enemy, at), Step();  // its life ends, it shrinks and goes
  EXPECT_TRUE(Has<Modules::QX::Hero::InPoolTag>(ring));
  EXPECT_FALSE(view.EngineObject->IsActiveSelf());
  EXPECT_FLOAT_EQ(view.Transform->GetLocalScale().x, 1.0f) << "back at its template's size";
  const float out = HP(enemy);
  for (int f = 0; f < Frames(1.0f); ++f) MoveTo(enemy, at), Step();
  EXPECT_FLOAT_EQ(HP(enemy), out) << "a ring that went out burns nobody";

  Post<Effects::SpawnFireRingSignal>() = Effects::SpawnFireRingSignal{at, 1.0f, 1, 1.0f, PlayerUpgradeType::FireShot};
  Step();
  EXPECT_FALSE(Has<Modules::QX::Hero::InPoolTag>(ring)) << "the pooled ring is taken again";
  // Still one ring in the world, so the second request did not create another.
  EXPECT_EQ(World().Filter<Effects::FireRing>().End().GetEntitiesCount(), 1);
}

}  // namespace
}  // namespace EffectScenarios

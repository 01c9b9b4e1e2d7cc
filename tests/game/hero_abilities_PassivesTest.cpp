// The heroes' passives on the shipped level: the StormTrooper's laser wall and the Ninja's slow
// traps stand exactly while their hero is in use with a passive level above 0, and act with the
// record of that level; the Archer's push is put on the hero and stays.
#include <string>

#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/hero/abilities/Components.h"
#include "tests/game/hero_abilities_Fixture.h"

namespace AbilityScenarios {
namespace {

using Data::PlayerUpgradesExtension::GetUpgrade;

const std::string Wall = "Field/HeroObjects/LaserWall";
std::string Trap(int i) { return "Field/HeroObjects/SlowTrap" + std::to_string(i); }

class Passives : public AbilityScenario {};

// Hero levels of the shipped tracks: 1 reaches passive level 1, 5 reaches 2, 0 none.
struct WallCase {
  PlayerSkinType Hero;
  int Level;
  int PassiveLevel;  // 0: the wall is down
};

TEST_F(Passives, TheLaserWallStandsForTheStormTrooperWithAPassiveAndBurnsEachEntryAtThatLevel) {
  StartWithWalkers(1);
  const Entity walker = Living().front();
  const WallCase cases[] = {
      {PlayerSkinType::StormTrooper, 1, 1},
      {PlayerSkinType::StormTrooper, 5, 2},
      {PlayerSkinType::StormTrooper, 0, 0},
      {PlayerSkinType::Ninja, 5, 0},
      {PlayerSkinType::Archer, 5, 0},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE("hero " + std::to_string(static_cast<int>(c.Hero)) + " at level " + std::to_string(c.Level));
    Become(c.Hero, c.Level);
    EXPECT_EQ(Active(Wall), c.PassiveLevel > 0);
    const float expected = c.PassiveLevel > 0 ? GetUpgrade(Heroes().LaserWallConfig, c.PassiveLevel).LaserDamage : 0.0f;
    for (int entry = 0; entry < 2; ++entry) {
      const float before = HP(walker);
      Hold(walker, Centre(Wall), 3);
      const float taken = before - HP(walker);
      if (expected == 0.0f) {
        EXPECT_FLOAT_EQ(taken, 0.0f);
      } else {
        // Once per enemy collider that enters: a whole multiple of the wall's damage.
        EXPECT_GE(taken, expected);
        EXPECT_NEAR(taken / expected, static_cast<float>(static_cast<int>(taken / expected + 0.5f)), 1e-3f);
      }
      const float inside = HP(walker);
      Hold(walker, Centre(Wall), 10);
      EXPECT_FLOAT_EQ(HP(walker), inside) << "staying inside burns no more";
      Hold(walker, Far, 2);
    }
  }
}

TEST_F(Passives, ASlowTrapCatchesTheFirstEnemyOnlyAndComesBackWhenTheNinjaReturns) {
  StartWithWalkers(2);
  const Entity first = Living()[0];
  const Entity second = Living()[1];
  Become(PlayerSkinType::Ninja, 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Active(Trap(i))) << "no passive level, no traps";

  Become(PlayerSkinType::Ninja, 1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Active(Trap(i)));
  const Heroes::SlowTrapConfig record = GetUpgrade(Heroes().SlowTrapConfig, 1);
  const glm::vec3 trap = Centre(Trap(1));
  float before = HP(first);
  Hold(first, trap, 3);
  EXPECT_FLOAT_EQ(before - HP(first), record.TrapDamage);
  ASSERT_TRUE(Has<Enemies::SpeedChanger>(first));
  EXPECT_FLOAT_EQ(World().GetPool<Enemies::SpeedChanger>().Get(first).SpeedMultiplier, record.SlowSpeedMultiplier);
  EXPECT_FALSE(Active(Trap(1))) << "a sprung trap leaves the field";

  before = HP(second);
  Hold(second, trap, 3);
  EXPECT_FLOAT_EQ(HP(second), before) << "the next enemy finds the trap gone";
  EXPECT_FALSE(Has<Enemies::SpeedChanger>(second));

  Become(PlayerSkinType::Archer, 1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Active(Trap(i))) << "another hero takes every trap off";
  Become(PlayerSkinType::Ninja, 1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Active(Trap(i))) << "the Ninja's return puts all out, the sprung one too";
}

TEST_F(Passives, TheArchersPushGoesOnTheHeroAtItsLevelAndStaysAfterAChangeOfHero) {
  StartWithWalkers(1);
  auto& pushes = World().GetPool<Heroes::Components::PushOnAttack>();
  const Entity hero = TheHero();
  // The first hero plays from level 1, which reaches passive level 1: the hero spawns with it.
  ASSERT_TRUE(pushes.Has(hero));
  EXPECT_FLOAT_EQ(pushes.Get(hero).Config.PushBackStrength, GetUpgrade(Heroes().PushConfig, 1).PushBackStrength);
  Become(PlayerSkinType::Archer, 5);
  const float second = GetUpgrade(Heroes().PushConfig, 2).PushBackStrength;
  EXPECT_FLOAT_EQ(pushes.Get(hero).Config.PushBackStrength, second);
  Become(PlayerSkinType::StormTrooper, 1);
  ASSERT_TRUE(pushes.Has(hero)) << "never taken off";
  EXPECT_FLOAT_EQ(pushes.Get(hero).Config.PushBackStrength, second) << "another hero leaves it as it was";
}

}  // namespace
}  // namespace AbilityScenarios

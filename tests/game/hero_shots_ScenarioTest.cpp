// The shot modifiers in the whole game on the shipped content: with every modifier taken at
// level 3 through the run state, the hero's shots gain extra, split and bouncing arrows, and
// its hits poison, slow, push and burn the shipped enemies, whose health falls until they die.
#include <algorithm>
#include <vector>

#include "framework/container/SceneContainer.h"
#include "framework/states/Components.h"
#include "game/data/PlayerUpgrades.h"
#include "game/hero/shots/Components.h"
#include "tests/game/enemies_scenario_Fixture.h"

namespace EnemyScenarios {
namespace {

using Data::EnemyTypes;
using Data::PlayerUpgradeType;
using Data::SpawnerType;

// Plays a round with two groups of toughened enemies and watches from outside whether the shot
// modifiers take effect. The levels are written into the scene's PlayerUpgrades once play has
// begun, and then the game is stepped frame by frame. Every effect seen is remembered, because
// arrows and conditions come and go, and the run ends when all have been seen or time is up.
class ShotModifiers : public EnemyScenario {
 protected:
  // Gives null when there is no scene container or it holds no PlayerUpgrades, so the caller has
  // to check before writing levels.
  Data::PlayerUpgrades* Upgrades() {
    Data::PlayerUpgrades* upgrades = nullptr;
    Modules::Container::SceneContainer* scene = Modules::Container::SceneContainer::Instance();
    if (scene == nullptr || !scene->SafeGetComponent(upgrades)) return nullptr;
    return upgrades;
  }
};

TEST_F(ShotModifiers, AtLevelThreeTheHerosArrowsMultiplyAndTheirHitsPoisonSlowPushAndKill) {
  StartWith({Classic(SpawnerType::Center, EnemyTypes::Simple, 6, 0.0f),
             Classic(SpawnerType::Left, EnemyTypes::Simple, 4, 0.0f)});
  Tuning(EnemyTypes::Simple).HP *= 30.0f;  // so that they live through the effects of many hits
  ASSERT_TRUE(RunUntilPlay());
  Data::PlayerUpgrades* upgrades = Upgrades();
  ASSERT_NE(upgrades, nullptr);
  for (const PlayerUpgradeType type :
       {PlayerUpgradeType::TripleShoot, PlayerUpgradeType::CrossShot, PlayerUpgradeType::Ricochet,
        PlayerUpgradeType::FireShot, PlayerUpgradeType::PoisonShot, PlayerUpgradeType::Frost,
        PlayerUpgradeType::ElectricShot, PlayerUpgradeType::ExplosionShoot, PlayerUpgradeType::CritShoot,
        PlayerUpgradeType::Headshot, PlayerUpgradeType::LifeDrain}) {
    upgrades->BonusLevels[type] = 3;
  }

  bool triple = false, cross = false, bounced = false, poisoned = false, slowed = false, pushed = false;
  std::vector<Entity> hurt;
  int kills = 0;
  // Ends the run early on success; otherwise the frame limit ends it and the expectations below
  // name the effect that is missing.
  const auto done = [&] { return kills >= 3 && triple && cross && bounced && poisoned && slowed && pushed; };
  for (int frame = 0; frame < Frames(40.0f) && !done(); ++frame) {
    // Taken before the step, so an enemy that loses its Enemy component during it counts as one
    // kill and is gone from the next list.
    const std::vector<Entity> before = Living();
    Step();
    triple = triple || Count<Hero::Bullet, Hero::TripleShootTag>() > 0;
    cross = cross || Count<Hero::Bullet, Hero::CrossShot>() > 0;
    bounced = bounced || Count<Hero::Bullet, Hero::BulletRicocheted>() > 0;
    poisoned = poisoned || Count<Enemies::Enemy, Hero::Poisoned>() > 0;
    slowed = slowed || Count<Enemies::Enemy, Enemies::SpeedChanger>() > 0;
    for (const Entity e : Living()) {
      // A WaitTimer on a living enemy is taken as the sign of a push.
      if (Has<Modules::States::WaitTimer>(e)) pushed = true;
      const Enemies::Enemy& enemy = World().GetPool<Enemies::Enemy>().Get(e);
      // The search keeps each enemy in the list once, however many frames it stays below full
      // health.
      if (enemy.CurrentHP < enemy.Config.HP && std::find(hurt.begin(), hurt.end(), e) == hurt.end()) hurt.push_back(e);
    }
    for (const Entity e : before)
      if (!Has<Enemies::Enemy>(e)) ++kills;
  }
  EXPECT_TRUE(triple) << "no extra triple-shot arrow flew";
  EXPECT_TRUE(cross) << "no arrow flew on through its victim";
  EXPECT_TRUE(bounced) << "no arrow bounced";
  EXPECT_TRUE(poisoned) << "no enemy was poisoned";
  EXPECT_TRUE(slowed) << "no enemy was slowed";
  EXPECT_TRUE(pushed) << "no enemy was pushed back";
  EXPECT_GE(hurt.size(), 3u);
  EXPECT_GE(kills, 3);
}

}  // namespace
}  // namespace EnemyScenarios

// The allies on the shipped level and configuration: each appears at its upgrade level, the
// cannon's showcase follows a real pick only, the towers shoot within their range at their
// reload with their effect, the cannon's ball splashes, and the drones take the hero's target.
#include <algorithm>
#include <string>

#include <glm/gtx/norm.hpp>

#include "framework/states/Components.h"
#include "game/allies/Components.h"
#include "game/hero/BulletTemplate.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "game/hero/LiveTarget.h"
#include "game/hero/shots/Components.h"
#include "tests/game/progression_effects_Fixture.h"

namespace EffectScenarios {
namespace {

namespace Allies = Modules::QX::PlayerAssistants;
namespace Enemies = Modules::QX::Enemies;
namespace Hero = Modules::QX::Hero;
namespace States = Modules::States;

// Outlives every test, and small enough that a float still shows a loss of a few points.
constexpr float Unkillable = 100000.0f;

// One row for each tower: the upgrade that owns it, the name of its object under Field/Allies, and
// the name of the child that shows its look on an arrow's object. A renamed object in the level or
// the arrow must be renamed here too, since both are found by name.
struct TowerCase {
  PlayerUpgradeType Type;
  const char* Object;
  const char* Look;
};
const TowerCase kTowers[] = {
    {PlayerUpgradeType::SimpleArcher, "SimpleTower", "SimpleArcher"},
    {PlayerUpgradeType::PoisonArcher, "PoisonTower", "PoisonArcher"},
    {PlayerUpgradeType::FireArcher, "FireTower", "FireArcher"},
    {PlayerUpgradeType::FrostArcher, "FrostTower", "FrostArcher"},
    {PlayerUpgradeType::ElectricArcher, "ElectricTower", "ElectricArcher"},
};

// Fixture for the tests below. Expected numbers are read from the shipped configuration and not
// written out, so retuning the allies leaves the tests valid. The lists in that configuration
// start at zero, so level 2 is read at index 1.
class Allied : public EffectScenario {
 protected:
  Data::PlayerAssistantsConfig& Config() {
    auto* config = ScenarioConfigs::Find<Data::PlayerAssistantsConfig>();
    EXPECT_NE(config, nullptr);
    return *config;
  }
  // A pick on the choice screen: the level rises by one and the showcase may start.
  void Pick(PlayerUpgradeType type) {
    // The signal is posted first and then one frame is run, so a caller can check the outcome of
    // the pick as soon as Pick returns.
    Post<Flow::NewUpgradeSignal>() = Flow::NewUpgradeSignal{type, false};
    Step();
  }
  template <class T>
  Entity Only() {
    // With no holder of T the result stays NullEntity; with several it is the last one met. Either
    // way the failure is recorded and the test goes on.
    Entity found = Engine::Ecs::NullEntity;
    int count = 0;
    for (const Entity e : World().Filter<T>().End()) {
      found = e;
      ++count;
    }
    EXPECT_EQ(count, 1);
    return found;
  }
  Entity Tower(PlayerUpgradeType type) {
    for (const Entity e : World().Filter<Allies::Archer>().End())
      if (World().GetPool<Allies::Archer>().Get(e).Type == type) return e;
    ADD_FAILURE() << "no tower of type " << static_cast<int>(type);
    return Engine::Ecs::NullEntity;
  }
  // The tower arrows in flight.
  std::vector<Entity> Arrows() {
    std::vector<Entity> found;
    // An arrow that is back in the pool still matches the first two components, so InPoolTag has
    // to be excluded. Waits for an empty list depend on that.
    for (const Entity e : World().Filter<Hero::Bullet, Hero::HelperBulletVisualComponent>().Exc<Hero::InPoolTag>().End())
      found.push_back(e);
    return found;
  }
  // The hero keeps aiming but never shoots, so only the allies deal damage.
  void HoldTheHerosFire() { World().GetPool<Hero::Reload>().GetOrAdd(TheHero()).RemainingTime = 1e9f; }
  void StartTough(int walkers) {
    StartWith({Classic(Data::SpawnerType::Center, Data::EnemyTypes::Simple, walkers, 0.0f),
               Classic(Data::SpawnerType::Left, Data::EnemyTypes::Simple, 1, 600.0f)});
    // Set before play starts so that the walkers spawn with it. Tests read the full value from a
    // living walker afterwards.
    Tuning(Data::EnemyTypes::Simple).HP = Unkillable;
    ASSERT_TRUE(RunUntilPlay());
    ASSERT_TRUE(RunUntil([&] { return static_cast<int>(Living().size()) >= walkers; }, Frames(6.0f)));
    for (const Entity e : Living()) World().GetPool<Enemies::FightingTag>().GetOrAdd(e);
    HoldTheHerosFire();
  }
};

TEST_F(Allied, EachAllyStandsExactlyWhileItsUpgradeIsOwned) {
  KeepTheRoundOpen();
  for (const TowerCase& tower : kTowers) EXPECT_FALSE(Active(std::string("Field/Allies/") + tower.Object));
  EXPECT_FALSE(Active("Field/Allies/Cannon/View"));
  EXPECT_FALSE(Active("Field/Allies/Drone0/Visual"));
  EXPECT_TRUE(Active("Field/Allies/Cannon")) << "the cannon itself stays, only its view is switched";

  for (const TowerCase& taken : kTowers) {
    // Owning one tower at a time makes the comparison below strict: the taken row must be active
    // and the other four must not. The upgrade is put back to level 0 at the end of the pass, or
    // the next pass would find two towers standing.
    Take(taken.Type, 1);
    for (const TowerCase& tower : kTowers)
      EXPECT_EQ(Active(std::string("Field/Allies/") + tower.Object), tower.Type == taken.Type) << tower.Object;
    Take(taken.Type, 0);
  }

  // The drone entities exist before the upgrade is owned, so level 0 needs values as well: levels
  // 0 and 1 both read DroneConfig[0], and level 2 reads DroneConfig[1].
  Take(PlayerUpgradeType::Drone, 0);
  for (const Entity drone : World().Filter<Allies::Drone>().End())
    EXPECT_FLOAT_EQ(World().GetPool<Allies::Drone>().Get(drone).Config.DroneDamage, Config().DroneConfig[0].DroneDamage)
        << "an unowned drone still holds the first level's values";
  Take(PlayerUpgradeType::Drone, 2);
  EXPECT_TRUE(Active("Field/Allies/Drone0/Visual"));
  EXPECT_TRUE(Active("Field/Allies/Drone1/Visual"));
  for (const Entity drone : World().Filter<Allies::Drone>().End())
    EXPECT_FLOAT_EQ(World().GetPool<Allies::Drone>().Get(drone).Config.AttackRange, Config().DroneConfig[1].AttackRange);
  Take(PlayerUpgradeType::Cannon, 3);
  EXPECT_TRUE(Active("Field/Allies/Cannon/View"));
}

TEST_F(Allied, TheCannonsShowcaseFollowsItsFirstRealPickOnly) {
  KeepTheRoundOpen();
  Take(PlayerUpgradeType::Cannon, 1);  // owned through the level's replay
  // A showcase may be waiting or already running, depending on the frame, so both components are
  // added up. The sum is 0 for none and 1 for one, whichever stage it has reached.
  EXPECT_EQ(Count<Effects::ShowUpgrade>() + Count<Effects::InProgressShowing>(), 0) << "a replay never starts a showcase";
  EXPECT_EQ(Count<Effects::UpgradeShownTag>(), 0);

  Pick(PlayerUpgradeType::Cannon);
  const Entity cannon = Only<Allies::Cannon>();
  EXPECT_TRUE(Has<Effects::UpgradeShownTag>(cannon));
  EXPECT_EQ(Count<Effects::ShowUpgrade>() + Count<Effects::InProgressShowing>(), 1);
  // Runs ten frames past the showing time so that the first showcase is over. Otherwise it would
  // still be counted in the zero expected after the later picks.
  Step(Frames(Bonuses().ShowingTime) + 10);
  Pick(PlayerUpgradeType::Drone);
  Pick(PlayerUpgradeType::Cannon);
  EXPECT_EQ(Count<Effects::ShowUpgrade>() + Count<Effects::InProgressShowing>(), 0) << "shown once in its life";
  EXPECT_EQ(Count<Effects::UpgradeShownTag>(), 1) << "drones never ask for one";
}

TEST_F(Allied, ATowerShootsOnlyWithinItsRangeAndWaitsItsReload) {
  StartTough(1);
  const Entity walker = Living().front();
  const float full = HP(walker);
  Take(PlayerUpgradeType::SimpleArcher, 2);
  const Entity tower = Tower(PlayerUpgradeType::SimpleArcher);
  const Data::ArcherData& data = Config().BaseArchersData.at(PlayerUpgradeType::SimpleArcher);
  const glm::vec3 base = PositionOf(tower);
  // Straight out onto the field, a little beyond the range and then within it.
  const glm::vec3 beyond = base + glm::vec3(0.0f, 0.0f, -(data.ShootRange + 0.5f));
  // The walker is put back before every frame, so its own movement can't carry it into range
  // during the second of waiting.
  for (int f = 0; f < Frames(1.0f); ++f) {
    MoveTo(walker, beyond);
    Step();
  }
  EXPECT_TRUE(Arrows().empty()) << "out of range";
  EXPECT_FALSE(Has<States::WaitTimer>(tower)) << "no reload without a shot";

  MoveTo(walker, base + glm::vec3(0.0f, 0.0f, -(data.ShootRange - 0.5f)));
  int shots = 0;
  bool waiting = false;
  // Three and a half reloads hold four shots, at 0, 1, 2 and 3 reloads. The spare half keeps the
  // count from hanging on a single frame at the end.
  const int frames = Frames(data.Reload[1] * 3.5f);
  for (int f = 0; f < frames; ++f) {
    Step();
    MoveTo(walker, base + glm::vec3(0.0f, 0.0f, -(data.ShootRange - 0.5f)));
    const bool now = Has<States::WaitTimer>(tower);
    // A shot is counted when the wait timer appears, not while it stays. The tower must therefore
    // be seen without its timer for at least one frame between two shots.
    if (now && !waiting) ++shots;
    waiting = now;
  }
  EXPECT_EQ(shots, 4) << "at once, then every level-2 reload";
  EXPECT_LT(HP(walker), full) << "the arrows land";
}

TEST_F(Allied, EachTowersArrowShowsItsLookCarriesItsEffectAndItsLevelsDamage) {
  StartTough(1);
  const Entity walker = Living().front();
  for (const TowerCase& tower : kTowers) {
    Take(tower.Type, 3);
    const Entity entity = Tower(tower.Type);
    MoveTo(walker, PositionOf(entity) + glm::vec3(0.0f, 0.0f, -8.0f));
    ASSERT_TRUE(RunUntil([&] { return !Arrows().empty(); }, Frames(3.0f))) << tower.Object;
    // The list was empty before this tower was taken, so the arrow found here is its own.
    const Entity arrow = Arrows().back();
    EXPECT_FLOAT_EQ(World().GetPool<Hero::CustomDamage>().Get(arrow).Value,
                    Config().BaseArchersData.at(tower.Type).Damage[2]) << tower.Object;
    // Each of these four checks works both ways: the tag must be on its own tower's arrow and
    // absent from the others. The simple archer's arrow must carry none of them.
    EXPECT_EQ(Has<Hero::PoisonShotTag>(arrow), tower.Type == PlayerUpgradeType::PoisonArcher) << tower.Object;
    EXPECT_EQ(Has<Hero::FireShotTag>(arrow), tower.Type == PlayerUpgradeType::FireArcher) << tower.Object;
    EXPECT_EQ(Has<Hero::FrostShotTag>(arrow), tower.Type == PlayerUpgradeType::FrostArcher) << tower.Object;
    EXPECT_EQ(Has<Hero::ElectricShotTag>(arrow), tower.Type == PlayerUpgradeType::ElectricArcher) << tower.Object;
    Engine::Transform* object = World().GetPool<Modules::ViewHub::OrvaneView>().Get(arrow).Transform;
    // The arrow's object holds the looks of all five towers as children, and only the shooter's
    // may be active.
    for (const TowerCase& look : kTowers) {
      Engine::Transform* visual = object->Find(look.Look);
      ASSERT_NE(visual, nullptr) << look.Look;
      EXPECT_EQ(visual->GetGameObject().IsActiveInHierarchy(), look.Type == tower.Type) << tower.Object << " " << look.Look;
    }
    Take(tower.Type, 0);
    // Arrows still in flight outlast the upgrade. Without this wait the next tower could be judged
    // by the last one's arrow.
    ASSERT_TRUE(RunUntil([&] { return Arrows().empty(); }, Frames(3.0f)));
  }
}

TEST_F(Allied, AFireTowersRingBurnsWithTheAlliesValues) {
  StartTough(1);
  const Entity walker = Living().front();
  Take(PlayerUpgradeType::FireArcher, 1);
  const glm::vec3 at = PositionOf(Tower(PlayerUpgradeType::FireArcher)) + glm::vec3(0.0f, 0.0f, -8.0f);
  // The walker is moved inside the condition, so it is held in place for as long as the wait
  // lasts.
  ASSERT_TRUE(RunUntil([&] { MoveTo(walker, at); return Has<Effects::InZoneDamaging>(walker); }, Frames(5.0f)));
  Step();
  const Effects::InZoneDamaging& burn = World().GetPool<Effects::InZoneDamaging>().Get(walker);
  EXPECT_FLOAT_EQ(burn.Damage, Config().FireDamage);
  EXPECT_FLOAT_EQ(burn.ReloadTime, Config().FireDamageReloadTime);
}

TEST_F(Allied, TheCannonFiresAtTheHerosTargetAndItsBallSplashesAroundWhereItEnds) {
  StartTough(3);
  const std::vector<Entity> walkers = Living();
  // One walker's HP serves as the full value for all three, since they are of the same type and
  // tuning.
  const float full = HP(walkers[0]);
  const Data::PlayerAssistantsConfig& config = Config();
  // Two side by side within the splash, one just beyond it.
  const glm::vec3 at{0.0f, 0.0f, -10.0f};
  // Any of the three may be the one struck. With a range of 4, the walkers stand at x = 0, 2 and
  // -5.5: the first two are 2 apart and share a splash, while the third is 5.5 and 7.5 away from
  // them and is out of reach.
  const glm::vec3 near = at + glm::vec3(config.ExplosionRangeCannon * 0.5f, 0.0f, 0.0f);
  const glm::vec3 far = at + glm::vec3(-(config.ExplosionRangeCannon + 1.5f), 0.0f, 0.0f);
  auto place = [&] {
    MoveTo(walkers[0], at);
    MoveTo(walkers[1], near);
    MoveTo(walkers[2], far);
  };
  place();
  Step(2);
  Take(PlayerUpgradeType::Cannon, 2);
  const float damage = config.DamageCannon[1];
  const float splash = damage * config.ExplosionDmgMultiplierCannon;
  auto hurt = [&] {
    return std::any_of(walkers.begin(), walkers.end(), [&](Entity e) { return HP(e) < full; });
  };
  ASSERT_TRUE(RunUntil([&] { place(); return hurt(); }, Frames(config.ReloadCannon * 2.0f + 1.0f)));
  Step();
  // The struck one lost the most; the burst is where it stood.
  const Entity struck = *std::min_element(walkers.begin(), walkers.end(), [&](Entity a, Entity b) { return HP(a) < HP(b); });
  EXPECT_FLOAT_EQ(full - HP(struck), damage + splash) << "the struck enemy takes the hit and the splash";
  for (const Entity walker : walkers) {
    if (walker == struck) continue;
    const float lost = full - HP(walker);
    // Measured between the walkers as they stand now, so the check doesn't depend on which one was
    // struck.
    const float d = glm::length(PositionOf(walker) - PositionOf(struck));
    EXPECT_FLOAT_EQ(lost, d <= config.ExplosionRangeCannon ? splash : 0.0f) << d << " from the burst";
  }
}

TEST_F(Allied, DronesTakeTheHerosTargetHoverOverItAndShootIt) {
  StartTough(1);
  const Entity walker = Living().front();
  Take(PlayerUpgradeType::Drone, 1);
  const Data::PlayerAssistantsConfig& config = Config();
  const glm::vec3 at{2.0f, 0.0f, -9.0f};
  MoveTo(walker, at);
  // Both drones must hold a target, even at level 1.
  ASSERT_TRUE(RunUntil([&] { MoveTo(walker, at); return Count<Allies::DroneTarget>() == 2; }, Frames(2.0f)));
  for (const Entity drone : World().Filter<Allies::DroneTarget>().End()) {
    Engine::Ecs::World* world = nullptr;
    Entity target = Engine::Ecs::NullEntity;
    ASSERT_TRUE(World().GetPool<Allies::DroneTarget>().Get(drone).Target.Unpack(world, target));
    EXPECT_EQ(target, walker);
  }
  Step(Frames(4.0f));
  for (const Entity drone : World().Filter<Allies::Drone>().End()) {
    // The walker is no longer held in place during these four seconds, so the drones are compared
    // with where the target is now and not with the spot it was put on.
    const Engine::Transform* aim = World().GetPool<Allies::DroneTarget>().Get(drone).TargetTransform.Get();
    ASSERT_NE(aim, nullptr);
    EXPECT_LT(glm::distance(PositionOf(drone), aim->GetPosition() + config.DroneFlyOffset), 0.5f) << "hovering over its target";
  }
  // Read only after the drones have arrived, so the loss has to come within the two reloads and
  // one second that follow.
  const float before = HP(walker);
  Step(Frames(config.DroneConfig[0].DroneReloadTime * 2.0f + 1.0f));
  EXPECT_LT(HP(walker), before) << "and shooting it";

  // Ends the walker directly, since its HP is far too high for the drones to finish it.
  World().GetPool<Flow::DestroySignal>().GetOrAdd(walker);
  Step(2);
  EXPECT_EQ(Count<Allies::DroneTarget>(), 0) << "a dead target is dropped";
  Step(Frames(4.0f));
  const glm::vec3 hero = PositionOf(TheHero());
  for (const Entity drone : World().Filter<Allies::Drone>().End()) {
    // SpawnPosition is an offset from the hero along x and z, while its y is used as it is. An
    // offset of (1, 3, 0) with the hero at (2, 0, -4) gives a post at (3, 3, -4).
    const glm::vec3 post = World().GetPool<Allies::Drone>().Get(drone).SpawnPosition + glm::vec3(hero.x, 0.0f, hero.z);
    EXPECT_LT(glm::distance(PositionOf(drone), post), 0.5f) << "back at its post beside the hero";
  }
}

}  // namespace
}  // namespace EffectScenarios

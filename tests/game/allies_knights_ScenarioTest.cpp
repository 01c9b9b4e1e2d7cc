// The catapult and its knights on the shipped level: throws land on free points only, knights
// take enemies, strike, are struck and die, and every end of a round lets them go.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <set>

#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "tests/game/allies_knights_Fixture.h"

namespace KnightScenarios {
namespace {

using Modules::States::DestroyTag;
namespace States = Modules::States;
namespace Flow = Modules::QX::Flow;

float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

TEST_F(KnightScenario, TheCatapultThrowsOnlyToFreeLandingPoints) {
  KeepTheRoundOpen();
  const int points = static_cast<int>(CatapultData().FlyPoints.size());
  ASSERT_GE(points, 2) << "the shipped catapult needs landing points";
  TakeCatapult(0.2f);
  // Taking the upgrade holds the ready catapult for a second.
  Step(Frames(0.9f));
  EXPECT_EQ(PointHolders(), 0);

  ASSERT_TRUE(RunUntilKnights(points, 10.0f)) << "the catapult never filled its landing points";
  std::set<Engine::Transform*> held;
  for (const Entity knight : Knights()) {
    const Allies::OccupiedPoint& point = World().GetPool<Allies::OccupiedPoint>().Get(knight);
    EXPECT_EQ(point.Type, Allies::PointType::Catapult);
    ASSERT_NE(point.Point.Get(), nullptr);
    held.insert(point.Point.Get());
    EXPECT_LT(FlatDistance(PositionOf(knight), point.Point->GetPosition()), 0.2f) << "a knight stands off its point";
    EXPECT_FLOAT_EQ(Knight(knight).CurrentHP, Assistants().HPKnight);
  }
  EXPECT_EQ(static_cast<int>(held.size()), points) << "two knights share a point";
  EXPECT_TRUE(CatapultData().FlyPoints.empty());

  // No free point: the catapult throws nothing more.
  Step(Frames(2.0f));
  EXPECT_EQ(PointHolders(), points);

  // A knight's death frees its point, and the next throw lands there.
  const Entity fallen = Knights().front();
  const Engine::Render::TransformRef freed = World().GetPool<Allies::OccupiedPoint>().Get(fallen).Point;
  World().GetPool<Flow::DestroySignal>().GetOrAdd(fallen);
  Step();
  EXPECT_FALSE(Has<Allies::PlayerKnight>(fallen));
  EXPECT_TRUE(Has<DestroyTag>(fallen));
  EXPECT_TRUE(Allies::Points::Contains(CatapultData().FlyPoints, freed));
  ASSERT_TRUE(RunUntilKnights(points, 5.0f));
  bool refilled = false;
  for (const Entity knight : Knights())
    refilled = refilled || World().GetPool<Allies::OccupiedPoint>().Get(knight).Point == freed;
  EXPECT_TRUE(refilled);
}

TEST_F(KnightScenario, KnightsTakeAnEnemyStrikeItAreStruckAndDie) {
  StartWith({Classic(Data::SpawnerType::Center, Data::EnemyTypes::Simple, 1, 600.0f),
             Classic(Data::SpawnerType::Center, Data::EnemyTypes::Simple, 1, 0.0f)});
  // A walker that outlasts the knights and fells one in two blows.
  Tuning(Data::EnemyTypes::Simple).HP = 100000.0f;
  Tuning(Data::EnemyTypes::Simple).Damage = Assistants().HPKnight * 0.6f;
  HeroDealsNoDamage();
  ASSERT_TRUE(RunUntilPlay());
  TakeCatapult(0.2f);
  ASSERT_TRUE(RunUntilKnights(static_cast<int>(CatapultData().FlyPoints.size()) + static_cast<int>(Knights().size()), 10.0f));
  ASSERT_FALSE(Living().empty());
  const Entity walker = Living().front();
  const float fullHP = HP(walker);

  Entity fighter = Engine::Ecs::NullEntity;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const Entity knight : Knights())
          if (Has<Allies::Targeted>(knight)) fighter = knight;
        return fighter != Engine::Ecs::NullEntity;
      },
      Frames(30.0f)))
      << "no knight took the walker";
  EXPECT_TRUE(Has<Enemies::Victim>(walker));
  int engaged = 0;
  for (const Entity knight : Knights()) engaged += Has<Allies::Targeted>(knight) ? 1 : 0;
  EXPECT_EQ(engaged, 1) << "two knights share one enemy";

  ASSERT_TRUE(RunUntil([&] { return HP(walker) < fullHP; }, Frames(10.0f))) << "the knight never struck";
  EXPECT_FLOAT_EQ(fullHP - HP(walker), Assistants().DamageKnight) << "the first blow deals the knight's damage";
  ASSERT_TRUE(RunUntil([&] { return Knight(fighter).CurrentHP < Assistants().HPKnight; }, Frames(10.0f)))
      << "the walker never struck back";
  ASSERT_TRUE(RunUntil([&] { return !Has<Allies::PlayerKnight>(fighter); }, Frames(10.0f))) << "the knight never died";
  EXPECT_TRUE(Has<DestroyTag>(fighter));
  // Dead, it lets the walker go on.
  ASSERT_TRUE(RunUntil(
      [&] {
        return !Has<Enemies::Victim>(walker) ||
               World().GetPool<Enemies::Victim>().Get(walker).Attacker.Id != static_cast<int>(fighter);
      },
      Frames(2.0f)))
      << "the dead knight still holds the walker";
}

TEST_F(KnightScenario, AKnightStrikingABossDiesWithItsBlow) {
  StartWith({Classic(Data::SpawnerType::Center, Data::EnemyTypes::Simple, 1, 600.0f),
             Classic(Data::SpawnerType::Center, Data::EnemyTypes::Simple, 1, 0.0f)});
  Tuning(Data::EnemyTypes::Simple).HP = 100000.0f;
  Tuning(Data::EnemyTypes::Simple).Damage = 0.0f;
  HeroDealsNoDamage();
  ASSERT_TRUE(RunUntilPlay());
  TakeCatapult(0.2f);
  ASSERT_TRUE(RunUntilKnights(1, 10.0f));
  ASSERT_TRUE(RunUntil([&] { return !Living().empty(); }, Frames(3.0f)));
  const Entity walker = Living().front();
  World().GetPool<Enemies::MiniBossTag>().GetOrAdd(walker);
  const float fullHP = HP(walker);
  Entity fighter = Engine::Ecs::NullEntity;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const Entity knight : Knights())
          if (Has<Allies::Targeted>(knight)) fighter = knight;
        return fighter != Engine::Ecs::NullEntity;
      },
      Frames(30.0f)));
  ASSERT_TRUE(RunUntil([&] { return !Has<Allies::PlayerKnight>(fighter); }, Frames(10.0f)));
  EXPECT_FLOAT_EQ(fullHP - HP(walker), Assistants().DamageKnight) << "the blow lands once, and the knight dies with it";
}

// Every end of a round lets its knights go and frees their points at once; a lost round and one
// left for the lobby keep the bodies until the level restarts.
class KnightRoundEnds : public KnightScenario {
 protected:
  // The hero is dead with no revive to offer, as its death handling leaves it.
  void KillHero() { Post<Modules::QX::Hero::PlayerDeadTag>(); }
  // Through the roulette and the results screen to the next level's lobby or play.
  bool RunToTheNextLevel() {
    if (!TakePlainMoney()) return false;
    return RunUntil(
        [&] {
          if (ButtonShown(RoundTests::TapLayer, RoundTests::RoundFailedScreen, RoundTests::ContinueButton))
            Press(RoundTests::TapLayer, RoundTests::RoundFailedScreen, RoundTests::ContinueButton);
          _won = _won || In<States::RoundCompletedState>();
          return Count<Flow::ShownTTSTag>() > 0 || In<States::GamePlayState>();
        },
        Frames(20.0f));
  }
  bool _won = false;

  void ExpectPointsFree(int points) {
    // A knight still in the air holds its point; every other point is free.
    int flying = 0;
    for (const Entity e : World().Filter<Allies::OccupiedPoint>().Exc<Allies::PlayerKnight>().End())
      flying += Has<DestroyTag>(e) ? 0 : 1;
    EXPECT_EQ(static_cast<int>(CatapultData().FlyPoints.size()) + flying, points);
  }
};

TEST_F(KnightRoundEnds, LeavingForTheLobbyTakesTheKnightsWithTheRestart) {
  KeepTheRoundOpen();
  const int points = static_cast<int>(CatapultData().FlyPoints.size());
  TakeCatapult(0.2f);
  ASSERT_TRUE(RunUntilKnights(2, 10.0f));
  const std::vector<Entity> knights = Knights();
  Post<Flow::ExitGameTag>();
  Step();
  for (const Entity knight : knights) EXPECT_TRUE(Has<Flow::RemoveOnNextLevelTag>(knight));
  ExpectPointsFree(points);
  ASSERT_TRUE(RunUntil([&] { return Knights().empty(); }, 3)) << "knights outlived the restart";
  for (const Entity knight : knights) EXPECT_FALSE(World().IsEntityAlive(knight));
}

// The hero's death loses the round in its own frame: the loss tracker stands before the win
// tracker and holds it, and play is over before a knight's next blow could end the last enemy.
TEST_F(KnightRoundEnds, TheHerosDeathLosesTheRoundThoughAKnightFightsTheLastEnemy) {
  StartWith({Classic(Data::SpawnerType::Center, Data::EnemyTypes::Simple, 1, 0.0f)});
  Tuning(Data::EnemyTypes::Simple).HP = Assistants().DamageKnight;
  Tuning(Data::EnemyTypes::Simple).Damage = 0.0f;
  ASSERT_TRUE(RunUntilPlay());
  const int points = static_cast<int>(CatapultData().FlyPoints.size());
  TakeCatapult(0.2f);
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const Entity knight : Knights())
          if (Has<Allies::Targeted>(knight)) return true;
        return false;
      },
      Frames(30.0f)))
      << "no knight took the last enemy";
  const std::vector<Entity> knights = Knights();
  KillHero();
  ASSERT_TRUE(RunUntilIn<States::RoundFailedState>(Frames(1.0f)));
  for (const Entity knight : knights) EXPECT_TRUE(Has<Flow::RemoveOnNextLevelTag>(knight));
  ExpectPointsFree(points);
  ASSERT_TRUE(RunToTheNextLevel()) << "the lost round never led on";
  EXPECT_FALSE(_won);
  EXPECT_TRUE(Knights().empty());
  for (const Entity knight : knights) EXPECT_FALSE(World().IsEntityAlive(knight));
}

}  // namespace
}  // namespace KnightScenarios

// A revive on the shipped content clears the wall: a climber that has reached the top of the
// wall when the hero dies is gone once the watched video has brought the hero back.
#include <gtest/gtest.h>

#include <limits>

#include "framework/states/Components.h"
#include "game/flow/Components.h"
#include "tests/game/enemies_scenario_Fixture.h"

namespace EnemyScenarios {
namespace {

using Data::EnemyTypes;
using Data::SpawnerType;
using RoundTests::TapLayer;
using RoundTests::VideoButton;

constexpr int ReviveScreen = 5;  // MainLayer
// From the spawn areas to the top of the wall at the slowest walker's pace, with slack.
constexpr int FramesToReachTheWallTop = 45 * 60;

class ReviveClearsTheWall : public EnemyScenario {};

TEST_F(ReviveClearsTheWall, AClimberOnTheWallDiesWhenTheHeroIsRevived) {
  StartWith({Classic(SpawnerType::Center, EnemyTypes::Simple, 1, 0.0f)});
  // Arrows alone never kill it, and its blows alone never kill the hero.
  Tuning(EnemyTypes::Simple).HP = 1e9f;
  Tuning(EnemyTypes::Simple).Damage = 0.0f;
  ASSERT_TRUE(RunUntilPlay());
  ASSERT_TRUE(RunUntil([this] { return !Living().empty(); }, Frames(3.0f)));
  const Entity climber = Living().front();
  ASSERT_TRUE(RunUntil([&] { return Has<Enemies::OnWallTag>(climber); }, FramesToReachTheWallTop))
      << "the walker never reached the top of the wall";

  World().GetPool<Enemies::EnemyHittedSignal>().GetOrAdd(TheHero()).Damage = 1e6f;
  ASSERT_TRUE(RunUntil([this] { return Shows(TapLayer, ReviveScreen); }, 3)) << "no revive offer";
  ASSERT_TRUE(Press(TapLayer, ReviveScreen, VideoButton));
  bool died = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        died = died || Has<Modules::QX::Flow::DestroySignal>(climber) || !Has<Enemies::Enemy>(climber);
        return !World().GetPool<Hero::ReviveInProgressTag>().Has(TheHero());
      },
      5))
      << "the watched video never revived the hero";
  for (int i = 0; i < 3 && !died; ++i) {
    Step();
    died = Has<Modules::QX::Flow::DestroySignal>(climber) || !Has<Enemies::Enemy>(climber);
  }
  EXPECT_TRUE(died) << "the climber on the wall outlived the revive";
  EXPECT_TRUE(In<Modules::States::GamePlayState>());
}

}  // namespace
}  // namespace EnemyScenarios

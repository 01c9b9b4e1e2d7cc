// A level played for real on the shipped content: its waves leave on their lanes on time, the
// walkers cross the field and climb the wall, a climber fights the hero, the hero's arrows kill,
// a kill hands on its experience, a snowball's riders push it, and the round ends won or lost.
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ecs/Systems.h"
#include "framework/states/Components.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/flow/Components.h"
#include "tests/game/enemies_scenario_Fixture.h"

namespace EnemyScenarios {
namespace {

using Data::EnemyTypes;
using Data::SpawnerType;
using Modules::States::GamePlayState;
using Modules::States::RoundCompletedState;
using Modules::States::RoundFailedState;

constexpr float Unkillable = 1e9f;
// From the spawn areas to the wall at the slowest walker's pace, with its climb and slack.
constexpr int FramesToCrossTheField = 30 * 60;

class Play : public EnemyScenario {};

TEST_F(Play, EachWaveLeavesOnItsLaneAfterTheStartDelayAndThePreviousWavesWait) {
  StartWith({Classic(SpawnerType::Left, EnemyTypes::Simple, 3, 2.0f),
             Classic(SpawnerType::Right, EnemyTypes::Runner, 2, 0.0f)});
  Tuning(EnemyTypes::Simple).HP = Unkillable;
  Tuning(EnemyTypes::Runner).HP = Unkillable;
  ASSERT_TRUE(RunUntilPlay());

  int frame = 0;
  int firstWave = -1;
  int secondWave = -1;
  auto& lines = World().GetPool<Enemies::EnemyLine>();
  auto& enemies = World().GetPool<Enemies::Enemy>();
  while (frame < Frames(6.0f) && secondWave < 0) {
    Step();
    ++frame;
    for (const Entity e : Living()) {
      const bool runner = enemies.Get(e).Config.Type == EnemyTypes::Runner;
      const SpawnerType lane = lines.Get(e).Line;
      EXPECT_EQ(lane, runner ? SpawnerType::Right : SpawnerType::Left);
      if (!runner && firstWave < 0) {
        firstWave = frame;
        EXPECT_TRUE(InsideSpawnArea(lane, PositionOf(e))) << "spawned at x " << PositionOf(e).x;
      }
      if (runner && secondWave < 0) {
        secondWave = frame;
        EXPECT_TRUE(InsideSpawnArea(lane, PositionOf(e))) << "spawned at x " << PositionOf(e).x;
      }
    }
  }
  ASSERT_GT(firstWave, 0) << "the first wave never left";
  ASSERT_GT(secondWave, 0) << "the second wave never left";
  EXPECT_NEAR(firstWave, Frames(1.5f), 3) << "the first wave waits 1.5 s after play starts";
  EXPECT_NEAR(secondWave - firstWave, Frames(2.0f), 3) << "the next wave follows the first one's wait";

  // The classic spawner spreads a wave over 0.1 s steps: all five are out shortly after.
  Step(Frames(0.5f));
  int left = 0;
  int right = 0;
  for (const Entity e : Living()) (lines.Get(e).Line == SpawnerType::Left ? left : right) += 1;
  EXPECT_EQ(left, 3);
  EXPECT_EQ(right, 2);
}

TEST_F(Play, AWalkerCrossesTheFieldClimbsTheWallAndFightsTheHero) {
  StartWith({Classic(SpawnerType::Center, EnemyTypes::Simple, 1, 0.0f)});
  Tuning(EnemyTypes::Simple).HP = Unkillable;
  ASSERT_TRUE(RunUntilPlay());
  ASSERT_TRUE(RunUntil([this] { return !Living().empty(); }, Frames(2.0f)));
  const Entity walker = Living().front();
  const float startZ = PositionOf(walker).z;
  const Entity hero = TheHero();
  const float heroZ = PositionOf(hero).z;

  ASSERT_TRUE(RunUntil([&] { return Has<Enemies::Climbing>(walker); }, FramesToCrossTheField))
      << "the walker never started a climb; it stands at z " << PositionOf(walker).z;
  const glm::vec3 foot = PositionOf(walker);
  EXPECT_GT(foot.z, startZ + 20.0f) << "it walked toward the wall";
  EXPECT_LT(foot.z, heroZ) << "it climbs from the field's side";
  EXPECT_NEAR(foot.z, heroZ, 4.0f) << "it climbs at the wall";

  ASSERT_TRUE(RunUntil([&] { return Has<Enemies::OnWallTag>(walker); }, Frames(15.0f)));
  EXPECT_GT(PositionOf(walker).y, foot.y + 2.0f) << "it stands on top of the wall";

  const float health = World().GetPool<Hero::Player>().Get(hero).CurrentHP;
  ASSERT_GT(health, 0.0f);
  EXPECT_TRUE(RunUntil([&] { return World().GetPool<Hero::Player>().Get(hero).CurrentHP < health; }, Frames(10.0f)))
      << "the climber on the wall never struck the hero";
}

TEST_F(Play, ArrowsKillTheWaveAndTheRoundIsWonOnlyOnceTheLastEnemyIsGone) {
  StartWith({Classic(SpawnerType::Center, EnemyTypes::Simple, 2, 1.0f),
             Classic(SpawnerType::Left, EnemyTypes::Simple, 1, 0.0f)});
  ASSERT_TRUE(RunUntilPlay());

  int spawned = 0;
  std::vector<Entity> seen;
  bool won = false;
  for (int frame = 0; frame < FramesToCrossTheField && !won; ++frame) {
    Step();
    for (const Entity e : Living())
      if (std::find(seen.begin(), seen.end(), e) == seen.end()) seen.push_back(e), ++spawned;
    won = In<RoundCompletedState>();
    if (won) {
      EXPECT_EQ(spawned, 3);
      EXPECT_TRUE(Living().empty()) << "won with enemies left";
    }
  }
  ASSERT_TRUE(won) << spawned << " spawned, " << Living().size() << " left";
  EXPECT_FALSE(In<RoundFailedState>());
}

TEST_F(Play, AKillLeavesItsExperienceBesideTheDeathSignalForTheRestOfTheFrame) {
  StartWith({Classic(SpawnerType::Center, EnemyTypes::Armor1, 1, 0.0f)});
  ASSERT_TRUE(RunUntilPlay());
  ASSERT_TRUE(RunUntil([this] { return !Living().empty(); }, Frames(2.0f)));
  const Entity enemy = Living().front();
  const float experience = Tuning(EnemyTypes::Armor1).ExpGain;
  ASSERT_GT(experience, 0.0f);

  // A blow lands between frames, as a bullet's hit does; the next run applies it. That run is
  // driven member by member here, so the frame's one-frame signals can be read before the
  // end-of-frame group, the last member, clears them.
  World().GetPool<Hero::HittedSignal>().GetOrAdd(enemy).Damage = std::numeric_limits<float>::max();
  Engine::Ecs::Systems* main = ScenarioConfigs::FindStartup()->GetMainSystems();
  const auto& members = main->GetAllSystems();
  ASSERT_GE(members.size(), 2u);
  for (std::size_t i = 0; i + 1 < members.size(); ++i) members[i]->Run(*main);
  ASSERT_TRUE(Has<Modules::QX::Flow::DestroySignal>(enemy)) << "the blow did not kill";
  ASSERT_TRUE(Has<Enemies::ExpGiver>(enemy));
  EXPECT_FLOAT_EQ(World().GetPool<Enemies::ExpGiver>().Get(enemy).ExpGain, experience);
  members.back()->Run(*main);
  EXPECT_FALSE(Has<Modules::QX::Flow::DestroySignal>(enemy)) << "the signal lasts one frame";
  Step(2);
  EXPECT_TRUE(Living().empty());
}

TEST_F(Play, ASnowballsRidersTakeThePushingPoseOnItsWayToTheWall) {
  StartWith({Classic(SpawnerType::Center, EnemyTypes::Snowball, 1, 0.0f)});
  Tuning(EnemyTypes::Snowball).HP = Unkillable;
  ASSERT_TRUE(RunUntilPlay());
  Entity ball = Engine::Ecs::NullEntity;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const Entity e : Living())
          if (Has<Enemies::SnowBall>(e) && Has<Enemies::MoveForward>(e)) ball = e;
        return ball != Engine::Ecs::NullEntity;
      },
      Frames(3.0f)))
      << "no snowball set off for the wall";
  Step(Frames(0.5f));  // the riders' animators take the pose in their next updates
  const auto& riders = World().GetPool<Enemies::SnowBall>().Get(ball).Enemies;
  ASSERT_FALSE(riders.empty());
  for (const auto& rider : riders) {
    ASSERT_NE(rider.Get(), nullptr);
    const auto* animator = rider->GetGameObject()->GetComponentInChildren<Engine::Anim::Animator>(true);
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("isPushing"));
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Push"));
  }
}

class HeroDies : public EnemyScenario {
 protected:
  void SetUp() override {
    // No revive is offered without a video, so the death ends the round.
    _rewardedVideos = "no_video";
    EnemyScenario::SetUp();
  }
};

TEST_F(HeroDies, AClimberWhoseBlowOutweighsTheHerosHealthKillsItAndTheRoundIsLost) {
  StartWith({Classic(SpawnerType::Center, EnemyTypes::Simple, 2, 0.0f)});
  Data::EnemyConfig& simple = Tuning(EnemyTypes::Simple);
  simple.HP = Unkillable;
  // One blow is more than the hero's whole health.
  simple.Damage = 1000.0f;
  ASSERT_TRUE(RunUntilPlay());

  ASSERT_TRUE(RunUntilIn<RoundFailedState>(FramesToCrossTheField + Frames(10.0f)))
      << "hero health " << World().GetPool<Hero::Player>().Get(TheHero()).CurrentHP;
  EXPECT_FALSE(In<RoundCompletedState>());
  EXPECT_LE(World().GetPool<Hero::Player>().Get(TheHero()).CurrentHP, 0.0f);
}

}  // namespace
}  // namespace EnemyScenarios

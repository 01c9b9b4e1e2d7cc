// Climbing: the barricade's two legs, the wall climb lengthened by the wall upgrade, a wall touch
// replacing a ladder climb, climbers held by a pause, climb times of 0, ladders' climb start with
// its refusals, and the ladder's spawn and push bar.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "framework/levelspawner/Components.h"
#include "game/enemies/EnemyBarricadeTouch.h"
#include "game/enemies/EnemyClimbProcessing.h"
#include "game/battlefield/LadderEnemyInteractedTracker.h"
#include "game/battlefield/LadderTemplate.h"
#include "game/enemies/WallClimbStartProcessing.h"
#include "game/flow/Wall.h"
#include "game/flow/WorldComponents.h"
#include "tests/game/enemies_attack_Fixture.h"

namespace EnemyFieldTests {
namespace {

// Checks how climbs begin, move and end on barricades, walls and ladders. A touch, either a signal
// or a direct call, gives the enemy a Climbing component with its start time and end points;
// EnemyClimbProcessing then moves it each frame until the climb time from the enemy's row has
// passed. Wall and ladder climbs end with OnWallTag, while a barricade climb has a second leg down
// and ends without it. Most waits come in pairs, one just short of the expected end and one just
// past it. The rows default to 3 s for a ladder, 4 s for a wall and 2 s for each barricade leg.
Data::EnemyConfig Climber(float ladder = 3.0f, float wall = 4.0f, float barricade = 2.0f) {
  Data::EnemyConfig row;
  row.Type = Data::EnemyTypes::Simple;
  row.LadderClimbTime = ladder;
  row.WallClimbTime = wall;
  row.BarricadeClimbTime = barricade;
  return row;
}

class EnemyClimb : public EnemyField {
 protected:
  // The two systems that start climbs come before the one that moves climbers, so a climb begun in
  // a frame is already moved in that frame. The play state is marked because a ladder starts no
  // climb without it.
  void BuildClimbing() {
    group.Add<Enemies::LadderEnemyInteractedTracker>();
    group.Add<Enemies::WallClimbStartProcessing>();
    group.Add<Enemies::EnemyClimbProcessing>();
    Finish();
    Mark(States::GamePlayState{});
  }
  // A level whose wall variants end their climbs at these heights, 0.5 behind the wall's face.
  void LevelWithWalls(std::vector<float> heights) {
    const Entity level = world.NewEntity();
    Flow::Level& walls = Add<Flow::Level>(level);
    for (const float height : heights) {
      Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot("Wall");
      Engine::GameObject& end = Engine::CreateChild(object.GetTransform(), "ClimbEnd");
      end.GetTransform().SetPosition({0.0f, height, -0.5f});
      auto& wall = object.AddComponent<Flow::Wall>();
      wall.SetEndPosition(&end.GetTransform());
      // The order of the heights matters: wall level 1 uses the first entry, level 2 the second.
      walls.Walls.push_back(&wall);
    }
  }
  // A ladder leaning from `foot` to `top`.
  Entity LadderFrom(glm::vec3 foot, glm::vec3 top) {
    const Entity ladder = Object(foot, "Ladder");
    Engine::Transform& root = TransformOf(ladder);
    Engine::GameObject& begin = Engine::CreateChild(root, "Begin");
    Engine::GameObject& end = Engine::CreateChild(root, "End");
    // Both ends are children of the ladder, so moving its root carries them along; the position
    // given here is in world space.
    end.GetTransform().SetPosition(top);
    Enemies::Ladder& steps = Add<Enemies::Ladder>(ladder);
    steps.Begin = &begin.GetTransform();
    steps.End = &end.GetTransform();
    return ladder;
  }
  bool Climbs(Entity enemy) { return Has<Enemies::Climbing>(enemy); }
};

TEST_F(EnemyClimb, ABarricadeClimbGoesUpTurnsStepsOnAndComesDown) {
  BuildClimbing();
  Engine::GameObject& barricade = Engine::SceneManager::GetActiveScene().CreateRoot("Barricade");
  Engine::GameObject& top = Engine::CreateChild(barricade.GetTransform(), "Top");
  top.GetTransform().SetPosition({0.0f, 1.5f, 5.0f});
  auto& touch = barricade.AddComponent<Enemies::EnemyBarricadeTouch>();
  touch.SetEnd(&top.GetTransform());
  const Entity field = world.NewEntity();
  world.GetPool<Modules::LevelSpawner::LevelEntityTag>().Add(field);
  touch.EntityInit(field, world, true);
  const Entity enemy = EnemyAt({2.0f, 0.0f, 5.0f}, Climber());
  Engine::GameObject& body = *Get<Modules::ViewHub::OrvaneView>(enemy).EngineObject;
  body.SetTag("Enemy");
  auto& collider = body.AddComponent<Engine::BoxCollider>();
  // No physics runs in the test, so the trigger is called directly. The body carries the tag and
  // the entity link that lead from the collider to the enemy.
  touch.OnTriggerEnter(collider);
  ASSERT_TRUE(Climbs(enemy));
  EXPECT_TRUE(Get<Enemies::OnBarricade>(enemy).IsMoveUp);
  // The climb begins 1 below the enemy's own position and keeps its x of 2, although the
  // barricade's top is at x 0.
  EXPECT_EQ(Get<Enemies::Climbing>(enemy).BeginPosition, glm::vec3(2.0f, -1.0f, 5.0f));

  StepFor(1.0f);
  EXPECT_NEAR(PositionOf(enemy).y, 0.25f, 0.1f);  // about halfway from 1 below the start to the top
  // Now 2.1 s in, past the first leg's 2 s, so the enemy has turned and begun the way down.
  StepFor(1.1f);
  ASSERT_TRUE(Climbs(enemy));
  EXPECT_FALSE(Get<Enemies::OnBarricade>(enemy).IsMoveUp);
  EXPECT_NEAR(TransformOf(enemy).GetEulerAngles().y, 180.0f, 0.01f);
  EXPECT_NEAR(PositionOf(enemy).z, 6.0f, 1e-4f);  // one unit on, over the barricade
  // The second leg started at about 2 s and takes another 2, so at 4.0 s it is just short of its
  // end and at 4.2 s it is over.
  StepFor(1.9f);
  EXPECT_TRUE(Climbs(enemy));
  StepFor(0.2f);
  EXPECT_FALSE(Climbs(enemy));
  EXPECT_FALSE(Has<Enemies::OnBarricade>(enemy));
  EXPECT_FALSE(Has<Enemies::StartClimbingTag>(enemy));
  // Down again at the height where the climb began, 1 below the ground position, and one unit
  // further on in z.
  EXPECT_EQ(PositionOf(enemy), glm::vec3(2.0f, -1.0f, 6.0f));
  EXPECT_FALSE(Has<Enemies::OnWallTag>(enemy));
}

TEST_F(EnemyClimb, TheBarricadeLetsBossesAndClimbersPassAndBreaksSnowballs) {
  BuildClimbing();
  Engine::GameObject& barricade = Engine::SceneManager::GetActiveScene().CreateRoot("Barricade");
  // No top is set, because none of these three enemies may begin a climb.
  auto& touch = barricade.AddComponent<Enemies::EnemyBarricadeTouch>();
  const Entity boss = EnemyAt({0.0f, 0.0f, 5.0f}, Climber());
  Add<Enemies::BossTag>(boss);
  const Entity climber = EnemyAt({1.0f, 0.0f, 5.0f}, Climber());
  // A value that no climb start would write here, so finding it unchanged shows that the running
  // climb was not restarted.
  Add<Enemies::Climbing>(climber).BeginPosition = glm::vec3(7.0f);
  const Entity snowball = EnemyAt({2.0f, 0.0f, 5.0f}, Climber());
  Add<Enemies::SnowBall>(snowball);
  Add<Enemies::ExpGiver>(snowball).ExpGain = 3.0f;
  // Calls the start directly, without colliders. No frame follows, so the snowball's destroy
  // signal can still be read. Its experience is set to 0, so breaking on the barricade earns the
  // player nothing.
  for (const Entity enemy : {boss, climber, snowball}) touch.StartClimb(world, enemy, PositionOf(enemy));
  EXPECT_FALSE(Climbs(boss));
  EXPECT_EQ(Get<Enemies::Climbing>(climber).BeginPosition, glm::vec3(7.0f));
  EXPECT_FALSE(Has<Enemies::OnBarricade>(climber));
  EXPECT_FALSE(Climbs(snowball));
  EXPECT_TRUE(Has<Flow::DestroySignal>(snowball));
  EXPECT_FLOAT_EQ(Get<Enemies::ExpGiver>(snowball).ExpGain, 0.0f);
}

TEST_F(EnemyClimb, AWallClimbTakesTheClimbTimeTimesTheWallLevelsFactorAndEndsOnTheWall) {
  // Wall level 2 picks the second factor, so the row's 4 s become 4 * 1.5 = 6 s. The same level
  // picks the second wall, which ends at height 5.
  bonuses.WallClimbTimeMultiplier = {1.0f, 1.5f};
  upgrades.BonusLevels[Data::PlayerUpgradeType::StrongWall] = 2;
  LevelWithWalls({4.0f, 5.0f, 6.0f});
  BuildClimbing();
  const Entity hero = HeroAt({0.0f, 5.0f, -1.0f});
  const Entity enemy = EnemyAt({3.0f, 0.0f, 1.0f}, Climber(3.0f, 4.0f));
  Add<Enemies::WallTouchedSignal>(enemy);
  Step();
  ASSERT_TRUE(Climbs(enemy));
  // Height and depth come from the wall's end point, while x stays the enemy's own 3, so climbers
  // do not all gather at one spot.
  EXPECT_EQ(Get<Enemies::Climbing>(enemy).EndPosition, glm::vec3(3.0f, 5.0f, -0.5f));
  // The climb began in the Step above: at 5.9 s it is still running, at 6.1 s it has ended.
  StepFor(5.9f);
  EXPECT_TRUE(Climbs(enemy));
  StepFor(0.2f);
  EXPECT_FALSE(Climbs(enemy));
  EXPECT_TRUE(Has<Enemies::OnWallTag>(enemy));
  EXPECT_EQ(PositionOf(enemy), glm::vec3(3.0f, 5.0f, -0.5f));
  Entity target = Engine::Ecs::NullEntity;
  // No targeting system is in the group, so the end of the climb itself must have given the enemy
  // the hero as its target.
  ASSERT_TRUE(Has<Enemies::TargetedEntity>(enemy));
  EXPECT_TRUE(world.Unpack(Get<Enemies::TargetedEntity>(enemy).TargetEntity, target));
  EXPECT_EQ(target, hero);
}

TEST_F(EnemyClimb, WithoutALevelTheWallClimbGoesSixUnitsUp) {
  BuildClimbing();
  const Entity enemy = EnemyAt({3.0f, 0.0f, 1.0f}, Climber());
  Add<Enemies::WallTouchedSignal>(enemy);
  Step();
  // With no wall to read an end from, only y changes, from 0 to 6; x and z stay where the enemy
  // touched.
  EXPECT_EQ(Get<Enemies::Climbing>(enemy).EndPosition, glm::vec3(3.0f, 6.0f, 1.0f));
}

TEST_F(EnemyClimb, ALadderClimberFollowsItsLadderAndAWallTouchReplacesTheClimbFromWhereItIs) {
  LevelWithWalls({4.0f});
  BuildClimbing();
  const Entity ladder = LadderFrom({0.0f, 0.0f, 2.0f}, {0.0f, 4.0f, 0.5f});
  // Ladder time 4 s and wall time 2 s differ, so the waits below show which of the two the climb
  // is using.
  const Entity enemy = EnemyAt({0.0f, 0.0f, 2.5f}, Climber(4.0f, 2.0f));
  // The trigger sits on the ladder and names the enemy, not the other way round.
  Add<Modules::Physics::Triggered>(ladder).Other = enemy;
  Step();
  ASSERT_TRUE(Climbs(enemy));
  StepFor(1.0f);
  // The ladder is knocked sideways: the climber stays on it.
  TransformOf(ladder).SetPosition({1.0f, 0.0f, 2.0f});
  Step();
  // The climber's place is worked out from the ladder's present position, not from points copied
  // when the climb began.
  EXPECT_NEAR(PositionOf(enemy).x, 1.0f, 1e-4f);

  const glm::vec3 there = PositionOf(enemy);
  Add<Enemies::WallTouchedSignal>(enemy);
  Step();
  const Enemies::Climbing& climbing = Get<Enemies::Climbing>(enemy);
  Entity climbed = Engine::Ecs::NullEntity;
  // The wall climb must let go of the ladder reference, or the enemy would go on following the
  // ladder. It begins from where the enemy hung, so there is no jump.
  EXPECT_FALSE(world.Unpack(climbing.Ladder, climbed));
  EXPECT_EQ(climbing.BeginPosition, there);
  EXPECT_NEAR(climbing.StartTime, time.Time, 1e-4f);  // started afresh in this frame
  // The 2 s count from the wall touch; the second already spent on the ladder does not shorten
  // them.
  StepFor(1.9f);
  EXPECT_TRUE(Climbs(enemy));
  StepFor(0.2f);
  EXPECT_FALSE(Climbs(enemy));
  EXPECT_TRUE(Has<Enemies::OnWallTag>(enemy));
}

TEST_F(EnemyClimb, ClimbersHoldStillWhileTheEnemiesArePaused) {
  BuildClimbing();
  const Entity enemy = EnemyAt({3.0f, 0.0f, 1.0f}, Climber());
  Add<Enemies::WallTouchedSignal>(enemy);
  StepFor(1.0f);
  const glm::vec3 before = PositionOf(enemy);
  const float started = Get<Enemies::Climbing>(enemy).StartTime;
  // A single entity with this tag holds all climbers, and deleting it lets them go on.
  const Entity pause = Mark(Flow::EnemiesPausedTag{});
  StepFor(1.0f);
  EXPECT_EQ(PositionOf(enemy), before);
  // The clock ran on for a second during the pause, but the stored start time is left as it was.
  EXPECT_FLOAT_EQ(Get<Enemies::Climbing>(enemy).StartTime, started);
  world.DelEntity(pause);
  Step();
  EXPECT_GT(PositionOf(enemy).y, before.y);
}

TEST_F(EnemyClimb, AClimbTimeOfZeroSitsAtTheEndAtOnceAndEndsInTheNextFrame) {
  BuildClimbing();
  const Entity ladder = LadderFrom({0.0f, 0.0f, 2.0f}, {0.0f, 4.0f, 0.5f});
  // Only the ladder time is 0. Progress must then come out as the whole way: the first frame puts
  // the enemy at the ladder's top with Climbing still on it, and the second removes the component
  // and adds OnWallTag.
  const Entity enemy = EnemyAt({0.0f, 0.0f, 2.5f}, Climber(0.0f));
  Add<Modules::Physics::Triggered>(ladder).Other = enemy;
  Step();
  ASSERT_TRUE(Climbs(enemy));
  EXPECT_EQ(PositionOf(enemy), glm::vec3(0.0f, 4.0f, 0.5f));
  Step();
  EXPECT_FALSE(Climbs(enemy));
  EXPECT_TRUE(Has<Enemies::OnWallTag>(enemy));
}

TEST_F(EnemyClimb, ALadderStartsAClimbOnlyForALiveOrdinaryEnemyDuringPlay) {
  Finish();
  Mark(States::GamePlayState{});
  const Entity ladder = LadderFrom({0.0f, 0.0f, 2.0f}, {0.0f, 4.0f, 0.5f});
  struct Case {
    const char* Name;
    Entity Other;
    bool Climbs;
  };
  const Entity ordinary = EnemyAt({0.0f, 0.0f, 2.5f}, Climber());
  const Entity boss = EnemyAt({0.0f, 0.0f, 2.5f}, Climber());
  Add<Enemies::BossTag>(boss);
  const Entity notAnEnemy = Object({0.0f, 0.0f, 2.5f});
  const Entity climbing = EnemyAt({0.0f, 0.0f, 2.5f}, Climber());
  // As with the barricade, an odd begin position shows whether the climb was restarted. Climbs is
  // true for this case only because the component was there before.
  Add<Enemies::Climbing>(climbing).BeginPosition = glm::vec3(9.0f);
  // Made last, so that no later entity takes its index before the cases run.
  const Entity gone = EnemyAt({0.0f, 0.0f, 2.5f}, Climber());
  world.DelEntity(gone);
  const std::vector<Case> cases = {{"an ordinary enemy", ordinary, true},
                                   {"a boss", boss, false},
                                   {"not an enemy", notAnEnemy, false},
                                   {"a destroyed entity", gone, false},
                                   {"the null entity", Engine::Ecs::NullEntity, false},
                                   {"already climbing", climbing, true}};
  // The tracker runs in a group of its own, apart from the frame steps, so nothing moves the
  // climbers or clears signals between the cases.
  Engine::Ecs::Systems tracker{world, "Tracker"};
  tracker.Add<Enemies::LadderEnemyInteractedTracker>();
  tracker.Init();
  for (const Case& c : cases) {
    Add<Modules::Physics::Triggered>(ladder).Other = c.Other;
    tracker.Run();
    // The end-of-frame removals do not run here, so the trigger is taken off by hand before the
    // next case.
    world.GetPool<Modules::Physics::Triggered>().Del(ladder);
    // Has first asks whether the entity is alive, so the destroyed and null entities can be
    // checked like the others.
    EXPECT_EQ(Has<Enemies::Climbing>(c.Other), c.Climbs) << c.Name;
  }
  Entity climbed = Engine::Ecs::NullEntity;
  ASSERT_TRUE(world.Unpack(Get<Enemies::Climbing>(ordinary).Ladder, climbed));
  EXPECT_EQ(climbed, ladder);
  EXPECT_EQ(Get<Enemies::Climbing>(ordinary).EndPosition, glm::vec3(0.0f, 4.0f, 0.5f));
  EXPECT_EQ(Get<Enemies::Climbing>(climbing).BeginPosition, glm::vec3(9.0f));  // not restarted

  const Entity snowball = EnemyAt({0.0f, 0.0f, 2.5f}, Climber());
  Add<Enemies::SnowBall>(snowball);
  Add<Enemies::ExpGiver>(snowball).ExpGain = 2.0f;
  // A snowball breaks on a ladder as it does on a barricade, and its experience is likewise set to
  // 0.
  Add<Modules::Physics::Triggered>(ladder).Other = snowball;
  tracker.Run();
  EXPECT_FALSE(Has<Enemies::Climbing>(snowball));
  EXPECT_TRUE(Has<Flow::DestroySignal>(snowball));
  EXPECT_FLOAT_EQ(Get<Enemies::ExpGiver>(snowball).ExpGain, 0.0f);

  // Outside play nothing starts.
  world.DelEntity(world.Filter<States::GamePlayState>().End()[0]);
  const Entity late = EnemyAt({0.0f, 0.0f, 2.5f}, Climber());
  // The ladder still carries the snowball's trigger, so this only replaces the entity it names.
  Add<Modules::Physics::Triggered>(ladder).Other = late;
  tracker.Run();
  EXPECT_FALSE(Has<Enemies::Climbing>(late));
  // The tracker is local to this test and refers to the fixture's world, so it is shut down before
  // the fixture destroys that world.
  tracker.Destroy();
}

TEST_F(EnemyClimb, ASpawnedLadderCarriesItsPartsAndItsBarFollowsTheWallLevel) {
  Finish();
  Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot("Ladder");
  Engine::GameObject& bar = Engine::CreateChild(object.GetTransform(), "Bar");
  bar.GetTransform().SetPosition({2.0f, 0.0f, 3.0f});
  auto& ladderTemplate = object.AddComponent<Enemies::LadderTemplate>();
  // The three numbers are the bar's heights for wall levels 1, 2 and 3.
  ladderTemplate.SetParts(nullptr, nullptr, nullptr, &bar, {4.0f, 4.5f, 5.0f});
  const Entity entity = world.NewEntity();
  ladderTemplate.Spawn(entity, world);
  // Read before any frame ends, since the spawned signal is among the end-of-frame removals.
  for (const bool has : {Has<Enemies::Ladder>(entity), Has<Enemies::LadderSpawnedSignal>(entity),
                         Has<Enemies::ActiveItemTag>(entity), Has<Flow::RemoveOnNextLevelTag>(entity),
                         Has<Modules::LevelSpawner::LevelEntityTag>(entity), Has<Modules::ViewHub::OrvaneView>(entity)})
    EXPECT_TRUE(has);

  Enemies::Ladder& ladder = Get<Enemies::Ladder>(entity);
  struct Case {
    int WallLevel;
    float Y;
  };
  // The level counts from 1 and is held within the list: level 2 gives the second height, 4.5,
  // level 0 falls back to the first and level 7 to the last. Only y changes; the bar keeps its x
  // and z.
  for (const Case& c : std::vector<Case>{{0, 4.0f}, {1, 4.0f}, {2, 4.5f}, {3, 5.0f}, {7, 5.0f}}) {
    ladder.SetActiveProgressBar(true, c.WallLevel);
    EXPECT_TRUE(bar.IsActiveSelf());
    EXPECT_EQ(bar.GetTransform().GetPosition(), glm::vec3(2.0f, c.Y, 3.0f)) << c.WallLevel;
  }
  ladder.SetActiveProgressBar(false, 0);
  EXPECT_FALSE(bar.IsActiveSelf());
}

}  // namespace
}  // namespace EnemyFieldTests

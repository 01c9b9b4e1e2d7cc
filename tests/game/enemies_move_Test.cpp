// Enemy targeting and movement: travel per frame, the carriers' wall slots and their ladders, the
// walkers' share of ladders and their wall points, the movers, and timed speed changes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/viewhub/EntityRef.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyMoveProcessing.h"
#include "game/enemies/EnemyTargetFinder.h"
#include "game/enemies/LadderEnemyMoveProcessing.h"
#include "game/battlefield/LadderTemplate.h"
#include "game/enemies/MoveHelpers.h"
#include "game/enemies/SpeedChangerProcessing.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"

namespace MoveTests {
namespace {

using Engine::Ecs::Entity;
namespace Data = Modules::QX::Data;
namespace Enemies = Modules::QX::Enemies;
using Data::SpawnerType;
using Modules::ViewHub::OrvaneView;

// Wall stretches 16 wide per lane at z 2: Left -24..-8, Center -8..8, Right 8..24.
constexpr float LaneWidth = 16.0f;
constexpr float WallZ = 2.0f;

// Each test gets its own world with the four movement systems in it. The helpers build entities by
// hand with just the components a test needs, Frame() drives time, systems and tweens, and the
// checks read the components and transforms left behind.
class EnemyMoves : public ::testing::Test {
 protected:
  EnemyMoves() {
    Engine::Log::SetConsoleEnabled(false);
    // The default scheduler is shared across tests, so a tween left over from an earlier one would
    // otherwise be advanced by this test's frames.
    Engine::Tween::Default().KillAll();
    for (const SpawnerType lane : {SpawnerType::Left, SpawnerType::Center, SpawnerType::Right}) {
      // The lane's enum value serves as its index from the left end, so the order Left 0, Center
      // 1, Right 2 matters: Right starts at -24 + 16 * 2 = 8.
      const float left = -24.0f + LaneWidth * static_cast<float>(lane);
      config.WallPoint[lane] = {{left, 0.0f, WallZ}, {left + LaneWidth, 0.0f, WallZ}};
    }
    config.AddSpeedOnIcePuddle = 1.5f;
    bosses.WallZPos = -3.0f;
    time.DeltaTime = 0.1f;
    // The systems run in this order, and the tests rely on it. A target chosen by the finder is
    // walked toward in the same frame, while a target dropped by the mover is replaced in the next
    // frame at the earliest.
    group.Add<Enemies::LadderEnemyMoveProcessing>();
    group.Add<Enemies::EnemyTargetFinder>();
    group.Add<Enemies::EnemyMoveProcessing>();
    group.Add<Enemies::SpeedChangerProcessing>();
    // The systems receive pointers to the fixture's own members, so a test can change a setting or
    // the frame time after Init() and the next run sees it.
    group.Inject(&config).Inject(&upgrades).Inject(&bosses).Inject(&time);
    group.Init();
    world.GetPool<Modules::States::GamePlayState>().Add(world.NewEntity());
  }
  ~EnemyMoves() override {
    // The destructor body runs before the members are destroyed, so the tweens end while the
    // runtime and the objects they may be turning still exist.
    Engine::Tween::Default().KillAll();
    Engine::Log::SetConsoleEnabled(true);
  }

  // One game step of 0.1 s. Time moves on before the systems read it, and the tweens are updated
  // last, so a swing that a system starts in this frame already gets its first 0.1 s here.
  void Frame() {
    time.Time += time.DeltaTime;
    group.Run();
    Engine::Tween::Default().Update(time.DeltaTime, time.DeltaTime);
  }

  Engine::GameObject& Object(glm::vec3 at) {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot("Thing");
    object.GetTransform().SetPosition(at);
    return object;
  }
  // Links an object and a new entity both ways: the object carries an EntityRef and the entity a
  // view. The view holds plain pointers, so the object has to outlive every use of the view.
  Entity Viewed(Engine::GameObject& object) {
    const Entity entity = world.NewEntity();
    object.AddComponent<Modules::ViewHub::EntityRef>().Entity = entity;
    auto& view = world.GetPool<OrvaneView>().Add(entity);
    view.EngineObject = &object;
    view.Transform = &object.GetTransform();
    return entity;
  }
  // The enemy gets no tag for its kind, so the caller must add one to steer how the systems handle
  // it. A speed of 0 keeps it in place, which lets a test look at the chosen goals alone.
  Entity MakeEnemy(glm::vec3 at, SpawnerType lane, float speed = 1.0f) {
    const Entity enemy = Viewed(Object(at));
    world.GetPool<Enemies::Enemy>().Add(enemy).Config.Speed = speed;
    world.GetPool<Enemies::EnemyLine>().Add(enemy).Line = lane;
    return enemy;
  }
  Entity MakeWalker(glm::vec3 at, SpawnerType lane, float speed = 1.0f) {
    const Entity walker = MakeEnemy(at, lane, speed);
    world.GetPool<Enemies::SimpleEnemyTag>().Add(walker);
    return walker;
  }
  // The ladder has no LadderActiveTag, yet the tests below expect walkers to choose it: being a
  // target does not depend on having finished swinging up.
  Entity MakeLadder(SpawnerType lane, glm::vec3 at = {0.0f, 0.0f, 3.0f}) {
    const Entity ladder = Viewed(Object(at));
    world.GetPool<Enemies::Ladder>().Add(ladder);
    world.GetPool<Enemies::EnemyLine>().Add(ladder).Line = lane;
    return ladder;
  }
  // Makes no check of its own, so ask Has() first wherever the component may be missing.
  template <class T>
  T& Get(Entity entity) {
    return world.GetPool<T>().Get(entity);
  }
  template <class T>
  bool Has(Entity entity) {
    return world.GetPool<T>().Has(entity);
  }
  glm::vec3 Position(Entity entity) { return Get<OrvaneView>(entity).Transform->GetPosition(); }
  // Gives NullEntity when there is no TargetedEntity, so comparing the result with an expected
  // entity checks both that a target exists and that it is the right one.
  Entity TargetOf(Entity entity) {
    Entity target = Engine::Ecs::NullEntity;
    if (!Has<Enemies::TargetedEntity>(entity)) return target;
    world.Unpack(Get<Enemies::TargetedEntity>(entity).TargetEntity, target);
    return target;
  }
  // The share of the lane's stretch that a wall goal lies at.
  static float ShareOf(glm::vec3 goal, SpawnerType lane) {
    // For the centre lane, which starts at -8, a goal at x -1.6 gives (-1.6 + 8) / 16 = 0.4.
    return (goal.x - (-24.0f + LaneWidth * static_cast<float>(lane))) / LaneWidth;
  }

  // Declared first and therefore destroyed last, after the systems and the world whose views point
  // at scene objects.
  std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
  Data::GameConfig config;
  Data::PlayerUpgrades upgrades;
  Data::EnemyBossesConfig bosses;
  Modules::Ecs::TimeService time;
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "Moves"};
};

TEST_F(EnemyMoves, TravelIsSpeedTimesTheSlowPlusAnIceBonusThatNoSlowShrinks) {
  struct Case {
    bool Slowed;
    bool OnIce;
    float PerSecond;
  };
  // The last case tells the order of the sums: 2 * 0.5 + 1.5 = 2.5, whereas slowing the ice bonus
  // as well would give (2 + 1.5) * 0.5 = 1.75.
  for (const Case c : {Case{false, false, 2.0f}, Case{true, false, 1.0f}, Case{false, true, 3.5f},
                       Case{true, true, 2.5f}}) {
    const Entity enemy = world.NewEntity();
    world.GetPool<Enemies::Enemy>().Add(enemy);
    if (c.Slowed) world.GetPool<Enemies::SpeedChanger>().Add(enemy) = {0.5f, 10.0f};
    if (c.OnIce) world.GetPool<Enemies::OnIceTag>().Add(enemy);
    EXPECT_FLOAT_EQ(Enemies::MoveHelpers::GetEnemySpeed(2.0f, world, enemy, 0.1f, config), c.PerSecond * 0.1f)
        << "slowed " << c.Slowed << " on ice " << c.OnIce;
  }
}

TEST_F(EnemyMoves, CarriersOfALaneTakeSlotsAlongItsWallFromTwoFifthsOnAndWrapAfterTheFarEnd) {
  std::vector<float> shares;
  // One carrier is added per frame, so the order of the slots follows the order of creation. The
  // slots lie a fifth of the stretch apart, six of them from 0 to 1, and the seventh carrier is
  // back at the first one's 0.4.
  for (int i = 0; i < 7; ++i) {
    const Entity carrier = MakeEnemy({0.0f, 0.0f, 40.0f}, SpawnerType::Left, 0.0f);
    world.GetPool<Enemies::EnemyWithLadder>().Add(carrier);
    Frame();
    ASSERT_TRUE(Has<Enemies::TargetedPosition>(carrier));
    shares.push_back(ShareOf(Get<Enemies::TargetedPosition>(carrier).Position, SpawnerType::Left));
  }
  const std::vector<float> expected = {0.4f, 0.6f, 0.8f, 1.0f, 0.0f, 0.2f, 0.4f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(shares[i], expected[i], 1e-5f) << "carrier " << i;

  const Entity other = MakeEnemy({0.0f, 0.0f, 40.0f}, SpawnerType::Right, 0.0f);
  world.GetPool<Enemies::EnemyWithLadder>().Add(other);
  Frame();
  // Seven carriers on the left have already moved that lane's row along, yet the first on the
  // right still starts at 0.4, which is x 8 + 6.4 = 14.4.
  EXPECT_NEAR(ShareOf(Get<Enemies::TargetedPosition>(other).Position, SpawnerType::Right), 0.4f, 1e-5f)
      << "each lane keeps its own row";
}

TEST_F(EnemyMoves, ACarrierWalksToJustShortOfItsSlotRaisesTheLadderThereAndWalksOnAsAnOrdinaryEnemy) {
  Engine::GameObject& body = Object({-8.0f, 0.0f, 12.0f});
  // The ladder starts as a child of the carrier's body, so that the test can see it being detached
  // when it is raised.
  Engine::GameObject& carried = Engine::CreateChild(body.GetTransform(), "Ladder");
  auto& ladderTemplate = carried.AddComponent<Enemies::LadderTemplate>();
  const Entity carrier = Viewed(body);
  world.GetPool<Enemies::Enemy>().Add(carrier).Config.Speed = 10.0f;
  world.GetPool<Enemies::EnemyLine>().Add(carrier).Line = SpawnerType::Center;
  world.GetPool<Enemies::EnemyWithLadder>().Add(carrier).Ladder = &ladderTemplate;

  // The first slot of the centre lane: x = -8 + 0.4 * 16; the carrier stops one unit short of it.
  const glm::vec3 slot{-1.6f, 0.0f, WallZ};
  int frames = 0;
  // From (-8, 0, 12) to the stand-off point (-1.6, 0, 1) is about 12.7 units, at 1 unit a frame.
  // The limit of 30 leaves slack and ends the loop if the carrier never arrives.
  while (Has<Enemies::EnemyWithLadder>(carrier) && frames < 30) {
    Frame();
    ++frames;
  }
  ASSERT_FALSE(Has<Enemies::EnemyWithLadder>(carrier));
  // Within a unit of its stand-off point when it raised the ladder, and one walking step on since.
  EXPECT_LE(glm::distance(Position(carrier), slot + glm::vec3(0.0f, 0.0f, -1.0f)), 2.0f);
  EXPECT_FALSE(Has<Enemies::TargetedPosition>(carrier));
  // This is the tag MakeWalker() gives, so the finder and the mover now handle it like any walker.
  // Both run after the ladder system, which is how a walking step can follow in the very frame of
  // the raising.
  EXPECT_TRUE(Has<Enemies::SimpleEnemyTag>(carrier));
  EXPECT_TRUE(Has<Enemies::PlayerCanTargetTag>(carrier));

  const auto& ladders = world.Filter<Enemies::Ladder, Enemies::EnemyLine, OrvaneView>().End();
  // The raised ladder is an entity of its own, with the carrier's lane copied to it, and no other
  // ladder exists in this test.
  ASSERT_EQ(ladders.GetEntitiesCount(), 1);
  const Entity ladder = ladders.At(0);
  EXPECT_EQ(Get<Enemies::EnemyLine>(ladder).Line, SpawnerType::Center);
  EXPECT_EQ(carried.GetTransform().GetParent(), nullptr) << "the ladder is no longer part of the carrier";
  // The ladder stands on the slot itself, not on the stand-off point one unit away where its
  // carrier stopped.
  EXPECT_LE(glm::distance(carried.GetTransform().GetPosition(), slot), 1e-4f);
  EXPECT_FALSE(Has<Enemies::LadderActiveTag>(ladder)) << "it is still swinging up";

  // Six frames give the swing 0.6 s of tween time, enough for it to finish and for the ladder to
  // become active.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_TRUE(Has<Enemies::LadderActiveTag>(ladder));
  const glm::quat expected = Engine::Math::Euler({-55.0f, 0.0f, 0.0f});
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared: 1 means equal either way.
  EXPECT_NEAR(std::abs(glm::dot(carried.GetTransform().GetRotation(), expected)), 1.0f, 1e-4f);
}

TEST_F(EnemyMoves, FiveSixthsOfTheWalkersTakeTheirLanesLadderAndTheRestGoToTheWall) {
  const Entity ladder = MakeLadder(SpawnerType::Center);
  // A ladder on another lane must not draw the centre lane's walkers; the target check below would
  // show it.
  MakeLadder(SpawnerType::Left);
  std::vector<Entity> walkers;
  // All ten must be looking in the same frame, because the quota is a rounded-down share of the
  // walkers: a lone one would give 1 x 0.835, which rounds down to 0.
  for (int i = 0; i < 10; ++i) walkers.push_back(MakeWalker({0.0f, 0.0f, 40.0f}, SpawnerType::Center, 0.0f));
  Frame();
  for (std::size_t i = 0; i < walkers.size(); ++i) {
    const bool laddered = i < 8;  // 10 x 0.835, rounded down
    EXPECT_EQ(Has<Enemies::TargetedEntity>(walkers[i]), laddered) << "walker " << i;
    EXPECT_EQ(Has<Enemies::MoveForward>(walkers[i]), !laddered) << "walker " << i;
    if (laddered) {
      EXPECT_EQ(TargetOf(walkers[i]), ladder);
    }
  }
}

TEST_F(EnemyMoves, AWalkerOnALaneOfTwoLaddersTakesTheLaterAndCostsTwoOfTheQuota) {
  MakeLadder(SpawnerType::Left);
  const Entity later = MakeLadder(SpawnerType::Left);
  // Three walkers give a quota of 2: the first walker spends both.
  const Entity first = MakeWalker({0.0f, 0.0f, 40.0f}, SpawnerType::Left, 0.0f);
  const Entity second = MakeWalker({0.0f, 0.0f, 40.0f}, SpawnerType::Left, 0.0f);
  const Entity third = MakeWalker({0.0f, 0.0f, 40.0f}, SpawnerType::Left, 0.0f);
  Frame();
  // 3 x 0.835 = 2.505 rounds down to 2, and a lane with two ladders charges 2 for one walker, so
  // nothing is left for the other two and they head for the wall.
  EXPECT_EQ(TargetOf(first), later);
  EXPECT_TRUE(Has<Enemies::MoveForward>(second));
  EXPECT_TRUE(Has<Enemies::MoveForward>(third));
}

TEST_F(EnemyMoves, AWalkerWhoseLadderIsGoneOrDyingLooksAgainButAFallingLadderStaysItsTarget) {
  const Entity falling = MakeLadder(SpawnerType::Right);
  const Entity walker = MakeWalker({16.0f, 0.0f, 30.0f}, SpawnerType::Right);
  MakeWalker({-16.0f, 0.0f, 30.0f}, SpawnerType::Left);  // two walkers looking give a quota of 1
  Frame();
  ASSERT_EQ(TargetOf(walker), falling);
  world.GetPool<Modules::States::DestroyTag>().Add(falling);
  // Both tags are set at once to show that falling outweighs dying: with DestroyTag alone the
  // walker would let go, as the next step checks.
  world.GetPool<Enemies::LadderFallingTag>().Add(falling);
  Frame();
  EXPECT_EQ(TargetOf(walker), falling);

  world.GetPool<Enemies::LadderFallingTag>().Del(falling);
  Frame();
  EXPECT_FALSE(Has<Enemies::TargetedEntity>(walker)) << "a dying ladder is dropped";
  world.DelEntity(falling);
  const Entity replacement = MakeLadder(SpawnerType::Right);
  Frame();
  EXPECT_EQ(TargetOf(walker), replacement);
  world.DelEntity(replacement);
  Frame();
  // Two frames are needed: in the first the deleted ladder is dropped after the finder has had its
  // turn, and in the second the finder sends the walker to the wall.
  Frame();
  EXPECT_TRUE(Has<Enemies::MoveForward>(walker)) << "with no ladder left the wall it is";
}

TEST_F(EnemyMoves, WallGoalsOfALaneFollowOneAnotherATenthToAFifthOfTheStretchApartBeyondTheWall) {
  std::vector<float> shares;
  // With gaps of at least a tenth, a row holds at most 11 goals, so 40 enemies are sure to pass
  // the far end several times and exercise the restart.
  for (int i = 0; i < 40; ++i) {
    const Entity ranged = MakeEnemy({0.0f, 0.0f, 40.0f}, SpawnerType::Center, 0.0f);
    world.GetPool<Enemies::RangeEnemyTag>().Add(ranged);
    Frame();
    const glm::vec3 goal = Get<Enemies::MoveForward>(ranged).Target;
    // For these ranged enemies the goal is at z 12, between their start at 40 and the wall at 2.
    EXPECT_FLOAT_EQ(goal.z, WallZ + 10.0f);
    shares.push_back(ShareOf(goal, SpawnerType::Center));
  }
  for (std::size_t i = 1; i < shares.size(); ++i) {
    ASSERT_GE(shares[i], 0.0f);
    ASSERT_LE(shares[i], 1.0f);
    const float gap = shares[i] - shares[i - 1];
    // A negative gap marks a new row: 0.95 followed by 0.05 is a restart, not a step back.
    if (gap >= 0.0f) {
      EXPECT_GE(gap, 0.1f - 1e-5f) << i;
      EXPECT_LE(gap, 0.2f + 1e-5f) << i;
    } else {
      EXPECT_LE(shares[i], 0.1f + 1e-5f) << "a row past the far end starts again near the near end";
    }
  }
}

TEST_F(EnemyMoves, FlyersAndMeleeBossesGoForTheHeroAndAFlyerDropsAHeroThatIsGone) {
  const Entity hero = Viewed(Object({0.0f, 4.0f, 0.0f}));
  world.GetPool<Modules::QX::Hero::Player>().Add(hero);
  const Entity flyer = MakeEnemy({0.0f, 6.0f, 20.0f}, SpawnerType::Center, 2.0f);
  world.GetPool<Enemies::FlyEnemy>().Add(flyer);
  const Entity boss = MakeEnemy({0.0f, 0.0f, 30.0f}, SpawnerType::Center);
  world.GetPool<Enemies::BossTag>().Add(boss);
  // The boss carries both tags, since the behaviour checked here is that of a boss that fights
  // hand to hand.
  world.GetPool<Enemies::MeleeEnemyTag>().Add(boss);
  Frame();
  EXPECT_EQ(TargetOf(flyer), hero);
  EXPECT_EQ(TargetOf(boss), hero);
  Frame();
  EXPECT_LT(glm::distance(Position(flyer), {0.0f, 4.0f, 0.0f}), glm::distance(glm::vec3(0.0f, 6.0f, 20.0f), {0.0f, 4.0f, 0.0f}));

  world.DelEntity(hero);
  group.Run();  // the mover drops it before the finder can look again
  EXPECT_FALSE(Has<Enemies::TargetedEntity>(flyer));
}

TEST_F(EnemyMoves, ATargetedWalkerClimbsTowardItsTargetButTurnsOnlyAboutTheVertical) {
  const Entity ladder = MakeLadder(SpawnerType::Center, {0.0f, 3.0f, 0.0f});
  // The way to the ladder is (-4, 3, -3), about 5.83 long, so a step of 1 lifts the walker by
  // about 0.51. The facing ignores the height and uses (-4, 0, -3), whose length is 5.
  const Entity walker = MakeWalker({4.0f, 0.0f, 3.0f}, SpawnerType::Center, 10.0f);
  MakeWalker({-16.0f, 0.0f, 30.0f}, SpawnerType::Left, 0.0f);  // two walkers looking give a quota of 1
  Frame();  // finds the ladder, then takes a step of 1
  ASSERT_EQ(TargetOf(walker), ladder);
  const glm::vec3 at = Position(walker);
  EXPECT_NEAR(glm::distance(at, {4.0f, 0.0f, 3.0f}), 1.0f, 1e-4f);
  EXPECT_GT(at.y, 0.0f) << "the step rises toward the ladder's height";
  const glm::vec3 forward = Get<OrvaneView>(walker).Transform->GetRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  // Facing along the flattened step (-4, 0, -3) / 5.
  EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
  EXPECT_NEAR(forward.x, -0.8f, 1e-4f);
  EXPECT_NEAR(forward.z, -0.6f, 1e-4f);

  // A boss that has attacked keeps to the wall's line.
  world.GetPool<Enemies::BossInRangeTag>().Add(walker);
  for (int i = 0; i < 20; ++i) Frame();
  // The ladder is at z 0, so merely reaching the target would not give -3: the tag has to hold the
  // walker on the configured line.
  EXPECT_NEAR(Position(walker).z, bosses.WallZPos, 1e-4f);
}

TEST_F(EnemyMoves, WalkersStandStillWhileFightingOrPausedAndKeepTheirFacingOnTheirPoint) {
  const Entity walker = MakeWalker({0.0f, 0.0f, 20.0f}, SpawnerType::Center);
  // The goal is set by hand, and the positions expected below rely on the finder leaving it in
  // place.
  world.GetPool<Enemies::MoveForward>().Add(walker).Target = {0.0f, 0.0f, 20.0f};
  const glm::quat turned = Engine::Math::Euler({0.0f, 33.0f, 0.0f});
  Get<OrvaneView>(walker).Transform->SetRotation(turned);
  // Goal and position coincide, so there is no direction to face. The turn of 33 degrees must
  // survive instead of being replaced by one made from a zero vector.
  Frame();
  EXPECT_NEAR(std::abs(glm::dot(Get<OrvaneView>(walker).Transform->GetRotation(), turned)), 1.0f, 1e-6f);

  Get<Enemies::MoveForward>(walker).Target = {0.0f, 0.0f, 10.0f};
  world.GetPool<Modules::QX::Flow::EnemiesPausedTag>().Add(world.NewEntity());
  Frame();
  EXPECT_FLOAT_EQ(Position(walker).z, 20.0f);
  world.GetPool<Modules::QX::Flow::EnemiesPausedTag>().Del(world.Filter<Modules::QX::Flow::EnemiesPausedTag>().End().At(0));
  Frame();
  // With the pause lifted, one frame at speed 1 covers 0.1, from 20 to 19.9.
  EXPECT_FLOAT_EQ(Position(walker).z, 19.9f);
}

TEST_F(EnemyMoves, TheBarrelMiniBossPatrolsItsLanesWallLineBetweenTheEnds) {
  const Entity hero = Viewed(Object({0.0f, 4.0f, 0.0f}));
  const Entity boss = MakeEnemy({10.0f, 1.0f, 5.0f}, SpawnerType::Right, 10.0f);
  world.GetPool<Enemies::MiniBossBarrel>().Add(boss);
  world.GetPool<Enemies::TargetedEntity>().Add(boss).TargetEntity = world.PackEntity(hero);
  float minX = 100.0f;
  float maxX = -100.0f;
  // At 1 unit a frame the way from x 10 to 24 and back to 8 takes about 30 frames, so 60 reach
  // both ends whichever way the boss sets out. Its z stays at its own 5 and is not drawn to the
  // wall's 2.
  for (int i = 0; i < 60; ++i) {
    Frame();
    minX = std::min(minX, Position(boss).x);
    maxX = std::max(maxX, Position(boss).x);
    EXPECT_FLOAT_EQ(Position(boss).z, 5.0f);
  }
  EXPECT_NEAR(maxX, 24.0f, 1e-4f);
  EXPECT_NEAR(minX, 8.0f, 1e-4f);

  // The wait is longer than a frame's 0.1 s, so it is still running while the next frame is
  // checked.
  world.GetPool<Modules::States::WaitTimer>().Add(boss).RemainingTime = 1.1f;
  const glm::vec3 held = Position(boss);
  Frame();
  EXPECT_EQ(Position(boss), held) << "a throw's wait holds it";
}

TEST_F(EnemyMoves, ASpeedChangeRunsOutInGameTimeExceptWhileTheEnemiesArePaused) {
  const Entity enemy = MakeEnemy({0.0f, 0.0f, 0.0f}, SpawnerType::Center);
  // The factor is 0.3 and the time left 0.25 s: two frames leave 0.05, which the paused half
  // second must not touch, and the first frame after the pause uses it up.
  world.GetPool<Enemies::SpeedChanger>().Add(enemy) = {0.3f, 0.25f};
  Frame();
  Frame();
  ASSERT_TRUE(Has<Enemies::SpeedChanger>(enemy));
  const Entity pause = world.NewEntity();
  world.GetPool<Modules::QX::Flow::EnemiesPausedTag>().Add(pause);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(Has<Enemies::SpeedChanger>(enemy));
  // Deleting the entity takes its pause tag with it, so the enemies are no longer paused in the
  // next frame.
  world.DelEntity(pause);
  Frame();
  EXPECT_FALSE(Has<Enemies::SpeedChanger>(enemy));
}

}  // namespace
}  // namespace MoveTests

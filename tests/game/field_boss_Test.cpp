// Bosses and mini-bosses on the field: the lock to the wall's line after a first attack, the
// sideways patrol between the wall's outer ends, the elephant's snow-and-stone cycle, the yeti's
// volleys, the melee boss's wind-up, and what each boss template puts on its entity.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "game/enemies/bosses/MiniBossElephantComponent.h"
#include "tests/game/field_boss_Fixture.h"

namespace BossTests {
namespace {

using Enemies::ProjectileType;

// Tolerance for positions worked out from a speed and a frame's length. Values that are stored or
// clamped are compared with EXPECT_FLOAT_EQ instead, and moments in time get a slack counted in
// frames (Delta).
constexpr float Near = 1e-4f;

// --- The lock to the wall's line ---

TEST_F(BossWorld, OnlyABossThatHasAttackedIsLockedToTheWallLine) {
  // One row per reason for or against the lock. Each row that expects no lock differs from the
  // first in a single condition, so a failure points at that condition.
  struct Case {
    const char* What;
    bool IsBoss;
    std::optional<float> LastAttack;  // no reload at all when empty
    bool Alive;
    bool Locked;
  };
  const std::vector<Case> cases = {
      {"a boss that has attacked", true, 4.0f, true, true},
      {"a boss whose reload was never used", true, 0.0f, true, false},
      {"a boss without a reload", true, std::nullopt, true, false},
      {"an ordinary enemy that has attacked", false, 4.0f, true, false},
      {"a dead boss", true, 4.0f, false, false},
  };
  std::vector<Entity> entities;
  for (const Case& c : cases) {
    const Entity entity = BareEnemy({0.0f, 0.0f, 10.0f});
    if (c.IsBoss) world.GetPool<Enemies::BossTag>().Add(entity);
    // Has three outcomes: no component at all, a component still holding 0, which counts as never
    // used, and one holding a time of attack.
    if (c.LastAttack) world.GetPool<Enemies::EnemyReload>().Add(entity).LastAttackTime = *c.LastAttack;
    // Death is shown by taking away only the Enemy component. The boss tag and the used reload
    // stay, so the lock has to look at more than those two.
    if (!c.Alive) world.GetPool<Enemies::Enemy>().Del(entity);
    entities.push_back(entity);
  }
  Frame(2);
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(Has<Enemies::BossInRangeTag>(entities[i]), cases[i].Locked) << cases[i].What;
}

TEST_F(BossWorld, TheYetiIsLockedInTheFrameAfterItsImmediateFirstAttack) {
  const Entity yeti = Boss("yeti", {0.0f, 0.0f, 20.0f});
  Aim(yeti, Hero({0.0f, 4.0f, 0.0f}));
  // The attack stamps the reload during this frame, but the lock has already looked at it and
  // found no attack. The next frame is the first in which it can see the stamp.
  Frame();
  EXPECT_FLOAT_EQ(LastAttack(yeti), time.Time) << "the first attack comes at once";
  EXPECT_FALSE(Has<Enemies::BossInRangeTag>(yeti)) << "the lock runs before the attack in the frame";
  Frame();
  EXPECT_TRUE(Has<Enemies::BossInRangeTag>(yeti));
}

// --- The sideways patrol ---

class Patrol : public BossWorld {
 protected:
  // Gives a bare enemy both parts the patrol needs: the mover, which holds the direction, and the
  // tag that switches it on. It doesn't start play, so each test sets that up for itself.
  Entity Walker(glm::vec3 position, float speed, bool goToLeft = false) {
    const Entity entity = BareEnemy(position, speed);
    world.GetPool<Enemies::LeftRightMover>().Add(entity).GoToLeft = goToLeft;
    world.GetPool<Enemies::LeftRightMoverEnabledTag>().Add(entity);
    return entity;
  }
  bool GoesLeft(Entity entity) { return world.GetPool<Enemies::LeftRightMover>().Get(entity).GoToLeft; }
};

TEST_F(Patrol, WalksAlongTheWallAtItsOwnSpeedWithSlows) {
  StartPlay();
  const Entity walker = Walker({0.0f, 1.0f, 3.0f}, 4.0f);
  const Entity slowed = Walker({0.0f, 1.0f, 5.0f}, 4.0f, /*goToLeft=*/true);
  // The 0.5 scales the walker's own speed: 4 * 0.5 = 2 units a second. With its direction set to
  // left, one frame gives the -2 * Delta expected below.
  world.GetPool<Enemies::SpeedChanger>().Add(slowed) = {0.5f, 10.0f};
  Frame();
  EXPECT_NEAR(PositionOf(walker).x, 4.0f * Delta, Near) << "to the right at first";
  EXPECT_FLOAT_EQ(PositionOf(walker).y, 1.0f);
  EXPECT_FLOAT_EQ(PositionOf(walker).z, 3.0f) << "only sideways";
  EXPECT_NEAR(PositionOf(slowed).x, -2.0f * Delta, Near);
}

TEST_F(Patrol, StandsStillOutOfPlayWhilePausedWaitingOrNotSwitchedOn) {
  struct Case {
    const char* What;
    bool Play, Paused, Waiting, Enabled;
  };
  // Each row breaks exactly one condition for walking and keeps the others met, so a walker that
  // moves shows which condition was ignored.
  for (const Case& c : std::vector<Case>{{"out of play", false, false, false, true},
                                         {"enemies paused", true, true, false, true},
                                         {"waiting", true, false, true, true},
                                         {"patrol not switched on", true, false, false, false}}) {
    SCOPED_TRACE(c.What);
    const Entity state = c.Play ? StartPlay() : Engine::Ecs::NullEntity;
    const Entity pause = c.Paused ? Pause() : Engine::Ecs::NullEntity;
    const Entity walker = Walker({0.0f, 0.0f, 3.0f}, 4.0f);
    // Five seconds is far more than the single frame run below, so the wait cannot end during the
    // check.
    if (c.Waiting) world.GetPool<States::WaitTimer>().Add(walker).RemainingTime = 5.0f;
    if (!c.Enabled) world.GetPool<Enemies::LeftRightMoverEnabledTag>().Del(walker);
    Frame();
    EXPECT_FLOAT_EQ(PositionOf(walker).x, 0.0f);
    // The cases share one world. A pause left behind would hold the later walkers still and let
    // their cases pass for the wrong reason.
    world.DelEntity(walker);
    if (c.Play) world.DelEntity(state);
    if (c.Paused) world.DelEntity(pause);
  }
}

TEST_F(Patrol, TurnsWithinATenthOfTheWallsOuterEnds) {
  StartPlay();
  const float step = 4.0f * Delta;
  // At 0.09 from the end this walker is inside the 0.1 margin, while the next one, at 0.2, is
  // outside it. The turn comes before the move in the same frame, so this one ends a step to the
  // left of its start, not a step closer to the end.
  const Entity atRight = Walker({WallRightX - 0.09f, 0.0f, 3.0f}, 4.0f);
  const Entity shortOfRight = Walker({WallRightX - 0.2f, 0.0f, 3.0f}, 4.0f);
  const Entity atLeft = Walker({WallLeftX + 0.05f, 0.0f, 3.0f}, 4.0f, /*goToLeft=*/true);
  Frame();
  EXPECT_TRUE(GoesLeft(atRight));
  EXPECT_NEAR(PositionOf(atRight).x, WallRightX - 0.09f - step, Near);
  EXPECT_FALSE(GoesLeft(shortOfRight));
  EXPECT_NEAR(PositionOf(shortOfRight).x, WallRightX - 0.2f + step, Near);
  EXPECT_FALSE(GoesLeft(atLeft)) << "the left end is the left lane's, not the centre's";
  EXPECT_NEAR(PositionOf(atLeft).x, WallLeftX + 0.05f + step, Near);
}

TEST_F(Patrol, ALargeStepStopsAtTheEndAndTurnsOnTheNextFrame) {
  StartPlay();
  // From x = 5 a step of 10 would reach 15, beyond the wall's end, so the position is clamped
  // there. The direction was judged at 5, outside the margin, and so stays right until the next
  // frame, which turns first and then walks the full 10 back.
  const Entity walker = Walker({5.0f, 0.0f, 3.0f}, 10.0f / Delta);  // 10 a frame
  Frame();
  EXPECT_FLOAT_EQ(PositionOf(walker).x, WallRightX);
  EXPECT_FALSE(GoesLeft(walker));
  Frame();
  EXPECT_TRUE(GoesLeft(walker));
  EXPECT_NEAR(PositionOf(walker).x, WallRightX - 10.0f, Near);
}

// --- The elephant ---

class Elephant : public BossWorld {
 protected:
  // Must be longer than the configured wait before moving. Otherwise the next throw would come
  // before the elephant has walked, and the order checked below would not hold.
  static constexpr float Reload = 3.0f;
  static constexpr glm::vec3 HeroAt{2.0f, 4.0f, 0.0f};
  // The template's point is (0, 3, -1) from the boss, and SetUp stands the boss at z = 10, which
  // gives z = 9. Moving the elephant in SetUp means changing this too.
  static constexpr glm::vec3 TrunkAt{0.0f, 3.0f, 9.0f};  // the template's throw point

  // Runs no frame, so the first Frame() of each test is the one in which the elephant throws.
  void SetUp() override {
    StartPlay();
    elephant = Boss("elephant", {0.0f, 0.0f, 10.0f}, 2.0f, Reload);
    hero = Hero(HeroAt);
    Aim(elephant, hero);
  }
  // Counts all shots since the start of the test, not those of one clip: three snowballs and then
  // the stone make four.
  bool Released(std::size_t count) { return shots.size() >= count; }

  Entity elephant = Engine::Ecs::NullEntity;
  Entity hero = Engine::Ecs::NullEntity;
};

TEST_F(Elephant, ThrowsSnowThenAStoneStandsAndPatrolsUntilItsNextThrow) {
  Frame();
  const float thrown = time.Time;
  EXPECT_FLOAT_EQ(LastAttack(elephant), thrown) << "a fresh reload is long past";
  ASSERT_TRUE(Has<States::WaitTimer>(elephant));
  // The wait timers after the boss systems already counted this frame.
  EXPECT_FLOAT_EQ(world.GetPool<States::WaitTimer>().Get(elephant).RemainingTime, bosses.ElephantBeforeMoveWait - Delta);
  // The throw switches the patrol on at once. It is the wait timer that holds the elephant in
  // place until it runs out.
  EXPECT_TRUE(Has<Enemies::LeftRightMoverEnabledTag>(elephant));

  // The snow clip's release: a big snowball at the target and one on each side of it.
  ASSERT_TRUE(FrameUntil([&] { return Released(1); }, 64));
  ASSERT_EQ(shots.size(), 3u);
  const glm::vec3 side = bosses.ElephantSnowXOffset;
  // Listed in order of release. An empty aim is a shot that carries no point of its own; only the
  // side snowballs carry one, offset from where the hero stands.
  const std::vector<std::optional<glm::vec3>> aims = {std::nullopt, HeroAt - side, HeroAt + side};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(shots[i].Type, ProjectileType::SnowBallBig);
    EXPECT_EQ(shots[i].Spawn, TrunkAt);
    EXPECT_EQ(shots[i].Shooter, elephant);
    EXPECT_EQ(shots[i].Target, aims[i]) << "shot " << i;
  }
  // ...which starts the stone clip, released at its start: a stone at the target.
  ASSERT_TRUE(FrameUntil([&] { return Released(4); }, 8));
  EXPECT_EQ(shots[3].Type, ProjectileType::StoneElephantMiniBoss);
  EXPECT_EQ(shots[3].Target, std::nullopt);
  EXPECT_FLOAT_EQ(PositionOf(elephant).x, 0.0f) << "it stands while it throws";

  // Looking for x above 0 is enough because the patrol sets out to the right and the elephant
  // starts at x = 0.
  ASSERT_TRUE(FrameUntil([&] { return PositionOf(elephant).x > 0.0f; }, 256));
  EXPECT_NEAR(time.Time - thrown, bosses.ElephantBeforeMoveWait, 2 * Delta) << "it moves once its wait is over";

  ASSERT_TRUE(FrameUntil([&] { return LastAttack(elephant) != thrown; }, 256));
  EXPECT_NEAR(LastAttack(elephant) - thrown, Reload, Delta) << "the next throw comes a reload later";
  EXPECT_TRUE(Has<States::WaitTimer>(elephant)) << "and stands it again";
}

TEST_F(Elephant, ADeadTargetGetsOnlyTheCentreSnowballAndTheStone) {
  Frame();
  // The target goes after the throw has begun but before the snow is released. The side snowballs
  // are placed around the target's position, so they are dropped, and two shots are left of the
  // usual four.
  world.DelEntity(hero);
  ASSERT_TRUE(FrameUntil([&] { return Released(2); }, 128));
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].Type, ProjectileType::SnowBallBig);
  EXPECT_EQ(shots[0].Target, std::nullopt);
  EXPECT_EQ(shots[1].Type, ProjectileType::StoneElephantMiniBoss);
}

TEST_F(Elephant, WhilePausedNeitherThrowsNorPatrolsButItsWaitRunsOut) {
  Frame();  // the first throw
  Pause();
  // Adds a release by hand, so the test shows that a throw already under way is held back by the
  // pause too, not just the start of a new one.
  world.GetPool<Enemies::ElephantAttackSignal>().Add(elephant).Type = Enemies::AttackType::Snow;
  const float thrown = LastAttack(elephant);
  // Four seconds of frames, one more than the reload, so a throw would have come due if the pause
  // did not stop it.
  Frame(static_cast<int>((Reload + 1.0f) / Delta));
  EXPECT_TRUE(shots.empty());
  EXPECT_FLOAT_EQ(LastAttack(elephant), thrown);
  EXPECT_FLOAT_EQ(PositionOf(elephant).x, 0.0f);
  EXPECT_FALSE(Has<States::WaitTimer>(elephant));
}

// --- The yeti ---

class Yeti : public BossWorld {
 protected:
  static constexpr glm::vec3 HeroAt{1.0f, 4.0f, 0.0f};
  static constexpr glm::vec3 HandAt{1.0f, 4.0f, 19.0f};  // the template's throw point

  // The first seed whose draws run below or not below one half as asked.
  static std::uint32_t SeedFor(const std::vector<bool>& belowHalf) {
    for (std::uint32_t seed = 1;; ++seed) {
      Engine::Random random(seed);
      bool fits = true;
      for (const bool below : belowHalf) fits = fits && ((random.Value() < 0.5f) == below);
      if (fits) return seed;
    }
  }
  // A yeti whose attack moment is now, with a target that is alive or already gone.
  Entity Attacking(bool targetAlive) {
    const Entity yeti = Boss("yeti", {0.0f, 0.0f, 20.0f});
    world.GetPool<Enemies::EnemyReload>().Add(yeti).LastAttackTime = time.Time;  // no new attack
    const Entity hero = Hero(HeroAt);
    Aim(yeti, hero);
    // Done after aiming, so the yeti still refers to a target that no longer exists.
    if (!targetAlive) world.DelEntity(hero);
    world.GetPool<Enemies::BossAttackedSignal>().Add(yeti);
    return yeti;
  }
  // Keeps the order of release, so comparing the result also checks the order. Filtering by
  // shooter is what lets two yetis in one frame be told apart.
  std::vector<std::optional<glm::vec3>> AimsOf(Entity yeti) {
    std::vector<std::optional<glm::vec3>> aims;
    for (const Shot& shot : shots) {
      if (shot.Shooter != yeti) continue;
      EXPECT_EQ(shot.Type, ProjectileType::StoneYetiBoss);
      EXPECT_EQ(shot.Spawn, HandAt);
      aims.push_back(shot.Target);
    }
    return aims;
  }
};

TEST_F(Yeti, AttacksAtOnceThenEveryReloadAtItsAnimationsSpeed) {
  const Entity yeti = Boss("yeti", {0.0f, 0.0f, 20.0f}, 1.0f, 3.0f);
  Aim(yeti, Hero(HeroAt));
  auto& animator = *ObjectOf(yeti).GetComponent<Engine::Anim::Animator>();
  EXPECT_FLOAT_EQ(animator.GetFloat("attackSpeed"), 2.0f) << "from the bosses' configuration";
  Frame();
  const float first = LastAttack(yeti);
  EXPECT_FLOAT_EQ(first, time.Time);
  // The clip's attack moment, half-way through a clip of 1 s played at twice its speed.
  ASSERT_TRUE(FrameUntil([&] { return !shots.empty(); }, 64));
  // The moment lies 0.5 s into the clip; at twice the speed that is 0.5 / 2 = 0.25 s after the
  // attack.
  EXPECT_NEAR(time.Time - first, 0.25f, 2 * Delta);
  ASSERT_TRUE(FrameUntil([&] { return LastAttack(yeti) != first; }, 256));
  EXPECT_NEAR(LastAttack(yeti) - first, 3.0f, Delta);
}

TEST_F(Yeti, ThrowsThreeOrTwoStonesAndNothingAtATargetThatIsGone) {
  const glm::vec3 three = bosses.Yeti3StoneXOffset;
  const glm::vec3 two = bosses.Yeti2StoneXOffset;
  struct Case {
    const char* What;
    bool ThreeStones;
    bool TargetAlive;
    std::vector<std::optional<glm::vec3>> Aims;
  };
  const std::vector<Case> cases = {
      {"three stones", true, true, {std::nullopt, HeroAt - three, HeroAt + three}},
      {"three stones, target gone", true, false, {std::nullopt}},
      {"two stones", false, true, {HeroAt - two, HeroAt + two}},
      {"two stones, target gone", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    shots.clear();
    const Entity yeti = Attacking(c.TargetAlive);
    // Seeded right before the frame, so that the draw which picks the volley is the first one
    // taken from this seed.
    Engine::Random::Global().InitState(SeedFor({c.ThreeStones}));
    Frame();
    EXPECT_EQ(AimsOf(yeti), c.Aims);
    world.DelEntity(yeti);
  }
}

TEST_F(Yeti, OneDrawDecidesTheVolleyOfEveryYetiInTheFrame) {
  const Entity first = Attacking(true);
  const Entity second = Attacking(true);
  // A second draw would give the second yeti the two-stone volley.
  Engine::Random::Global().InitState(SeedFor({true, false}));
  Frame();
  EXPECT_EQ(AimsOf(first).size(), 3u);
  EXPECT_EQ(AimsOf(second).size(), 3u);
}

// --- The melee boss ---

TEST_F(BossWorld, AMeleeBossStopsForItsWindUpShowsItsAreaAndStrikesAtItsBlow) {
  const Entity knight = Boss("knight", {0.0f, 0.0f, 6.0f});
  Engine::GameObject& area = ObjectOf(knight).GetTransform().Find("Area")->GetGameObject();
  Engine::Transform& mask = *area.GetTransform().Find("Mask");
  EXPECT_FALSE(area.IsActiveSelf()) << "hidden from the start";

  // Starts the attack straight from the animations, so the boss needs no target and no reload
  // here.
  world.GetPool<Enemies::Enemy>().Get(knight).Animations->OnAttack();
  ASSERT_TRUE(FrameUntil([&] { return Has<Enemies::AttackingTag>(knight); }, 16));
  const float windUpStart = time.Time;
  EXPECT_TRUE(area.IsActiveSelf());
  ASSERT_TRUE(FrameUntil([&] { return time.Time - windUpStart >= 0.2f; }, 64));
  // The mask slides from 0 to -3 over the 0.4 s of the wind-up, so after 0.2 s it is at -1.5. It
  // covers 7.5 units a second, hence the wider tolerance.
  EXPECT_NEAR(mask.GetLocalPosition().y, -1.5f, 0.1f) << "half-way down its slide";

  ASSERT_TRUE(FrameUntil([&] { return Has<Modules::QX::Hero::AnimationAttackEventSignal>(knight); }, 64));
  EXPECT_NEAR(time.Time - windUpStart, 0.4f, 2 * Delta);
  EXPECT_NEAR(mask.GetLocalPosition().y, -3.0f, 0.2f);
  EXPECT_FALSE(area.IsActiveSelf());
  EXPECT_TRUE(Has<Enemies::AttackingTag>(knight)) << "it stands until the clip's end";
  int leftBehind = 0;
  // Looks at root objects only. An effect still attached under the knight is not a root and would
  // not be counted, which is how the count proves that the copy was detached.
  for (const Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    const auto* effect = root->GetComponent<Engine::Fx::ParticleSystem>();
    if (effect != nullptr && effect->IsPlaying()) ++leftBehind;
  }
  EXPECT_EQ(leftBehind, 1) << "a copy of the hit effect, detached and playing";

  ASSERT_TRUE(FrameUntil([&] { return !Has<Enemies::AttackingTag>(knight); }, 64));
  // Measured from the start of the wind-up: 0.4 s to the blow and another 0.4 s to the clip's end,
  // which lets the boss go.
  EXPECT_NEAR(time.Time - windUpStart, 0.8f, 2 * Delta);
}

// --- What the boss templates put on their entities ---

TEST_F(BossWorld, EachBossTemplateMarksItsEntityAsItsKind) {
  const Entity elephant = Boss("elephant", {});
  const Entity yeti = Boss("yeti", {});
  const Entity knight = Boss("knight", {});
  const Entity summoner = Boss("summoner", {});
  const Entity magician = Boss("magician", {});
  const Entity barrel = Boss("barrelboss", {});
  using namespace Enemies;
  struct Row {
    const char* What;
    Entity Boss;
    // Compared position by position with the list built in the loop below, so a new mark has to be
    // added at the same place in both.
    std::vector<bool> Marks;  // BossTag, MiniBossTag, LowPriorityEnemyTag, PlayerCanTargetTag, RangeEnemyTag, LeftRightMover
  };
  for (const Row& row : std::vector<Row>{{"elephant", elephant, {false, true, true, true, true, true}},
                                         {"yeti", yeti, {true, false, true, true, true, true}},
                                         {"knight", knight, {true, false, true, false, false, false}},
                                         {"summoner", summoner, {true, false, true, false, false, false}},
                                         {"magician", magician, {false, true, true, true, true, false}},
                                         {"barrel", barrel, {false, true, true, false, false, false}}}) {
    SCOPED_TRACE(row.What);
    const std::vector<bool> marks = {Has<BossTag>(row.Boss),        Has<MiniBossTag>(row.Boss),
                                     Has<LowPriorityEnemyTag>(row.Boss), Has<PlayerCanTargetTag>(row.Boss),
                                     Has<RangeEnemyTag>(row.Boss),  Has<LeftRightMover>(row.Boss)};
    EXPECT_EQ(marks, row.Marks);
    // Holds even for the elephant and the yeti, which do carry the mover: the template gives the
    // ability to patrol, and the tag that turns it on is added later.
    EXPECT_FALSE(Has<LeftRightMoverEnabledTag>(row.Boss)) << "no patrol before a throw";
  }
  const MiniBossElephant& trunk = world.GetPool<MiniBossElephant>().Get(elephant);
  EXPECT_EQ(trunk.View.Get(), ObjectOf(elephant).GetComponent<MiniBossElephantComponent>());
  // The boss was made at the origin, so this world position is also the throw point's offset
  // within the template.
  EXPECT_EQ(trunk.ProjectileSpawn->GetPosition(), glm::vec3(0.0f, 3.0f, -1.0f));
  EXPECT_TRUE(world.GetPool<YetiBoss>().Get(yeti).ProjectileSpawn);
  EXPECT_FLOAT_EQ(world.GetPool<SimpleBoss>().Get(summoner).LastSpawnHP, 900.0f) << "the summoning boss's full health";
  EXPECT_TRUE(Has<MiniBossMagicianTag>(magician));
  EXPECT_TRUE(Has<ShooterEnemy>(magician));
  ASSERT_TRUE(Has<MiniBossBarrel>(barrel));
  EXPECT_FALSE(world.GetPool<MiniBossBarrel>().Get(barrel).GoToLeft);
}

}  // namespace
}  // namespace BossTests

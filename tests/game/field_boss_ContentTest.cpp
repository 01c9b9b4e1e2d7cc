// The shipped boss and mini-boss templates with their animators: each kind is marked for the
// pattern it fights in, the melee bosses wind up, strike and recover on their own clips, and the
// elephant and the yeti throw their volleys at their clips' release moments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/enemies/bosses/MiniBossElephantComponent.h"
#include "tests/game/field_boss_Fixture.h"

namespace BossTests {
namespace {

using Enemies::ProjectileType;

// Runs the shipped content in the boss fixture, with its own suite setup hiding the base one so
// that no scratch templates are written. Spawn brings up a template as a live enemy; the tests
// then read its components, or run frames until a clip's event shows as a tag, a signal or a
// recorded shot. Each test also fails if the error log grew while it ran, so a broken reference in
// the content is caught even where no expectation looks at it.
class ShippedBosses : public BossWorld {
 protected:
  static void SetUpTestSuite() { LoadContent(fs::path(LF_SOURCE_DIR) / "content"); }
  static void TearDownTestSuite() { UnloadContent(); }
  // The log's count is a running total, so each test compares it with the value at its own start.
  void SetUp() override { _errorsBefore = Engine::Log::ErrorCount(); }
  // The shipped content plays without a logged error (a missing parameter, a broken reference).
  void TearDown() override { EXPECT_EQ(Engine::Log::ErrorCount(), _errorsBefore); }

  // Boss puts "templates/" in front, so "BossYeti" is looked up as "templates/enemies/BossYeti".
  // Speed 1 and reload 3 are the test's values, not the shipped tuning.
  Entity Spawn(const std::string& kind, glm::vec3 position = {0.0f, 0.0f, 10.0f}) {
    return Boss("enemies/" + kind, position, 1.0f, 3.0f);
  }

 private:
  int _errorsBefore = 0;
};

// These are the rows marked Melee in the table below, one mini-boss among them; a new melee kind
// belongs in both places.
const std::vector<std::string> kMeleeBosses = {"BossSimple", "BossKnight", "BossAlien", "BossDino", "MiniBossYeti"};

TEST_F(ShippedBosses, EveryBossKindIsMarkedForItsPattern) {
  using namespace Enemies;
  struct Row {
    std::string Kind;
    // Boss false means mini-boss: each kind must carry exactly one of the two tags, so one flag
    // checks both.
    bool Boss, Melee, Ranged, Shooter, Patrol;
  };
  const std::vector<Row> rows = {
      {"BossSimple", true, true, false, false, false},        {"BossKnight", true, true, false, false, false},
      {"BossAlien", true, true, false, false, false},         {"BossDino", true, true, false, false, false},
      {"BossYeti", true, false, true, false, true},           {"MiniBossYeti", false, true, false, false, false},
      {"MiniBossElephant", false, false, true, false, true},  {"MiniBossBarrel", false, false, true, true, false},
      {"MiniBossMagician", false, false, true, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Kind);
    const Entity entity = Spawn(row.Kind);
    EXPECT_EQ(Has<BossTag>(entity), row.Boss);
    EXPECT_EQ(Has<MiniBossTag>(entity), !row.Boss);
    EXPECT_TRUE(Has<LowPriorityEnemyTag>(entity));
    EXPECT_EQ(Has<MeleeEnemyTag>(entity), row.Melee);
    EXPECT_EQ(Has<RangeEnemyTag>(entity), row.Ranged);
    EXPECT_EQ(Has<ShooterEnemy>(entity), row.Shooter);
    EXPECT_EQ(Has<LeftRightMover>(entity), row.Patrol);
  }
}

TEST_F(ShippedBosses, KindSpecificDataComesFromTheirConfigurations) {
  const Entity summoner = Spawn("BossSimple");
  const float fullHP = world.GetPool<Enemies::Enemy>().Get(summoner).Config.HP;
  // The summoner's last-spawn mark starts at full HP, so health lost is measured from an unhurt
  // boss.
  EXPECT_FLOAT_EQ(world.GetPool<Enemies::SimpleBoss>().Get(summoner).LastSpawnHP, fullHP);

  const Entity yeti = Spawn("BossYeti");
  EXPECT_TRUE(world.GetPool<Enemies::YetiBoss>().Get(yeti).ProjectileSpawn);
  // Read from the loaded content and not from the fixture's own `bosses`, so the check follows the
  // shipped tuning when it changes.
  const auto& shipped = _content->GetAsset<Data::EnemyBossesConfig>("config/enemy_bosses");
  auto* animator = ObjectOf(yeti).GetComponentInChildren<Engine::Anim::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_FLOAT_EQ(animator->GetFloat("attackSpeed"), shipped.YetiAttackSpeed);

  const Entity elephant = Spawn("MiniBossElephant");
  const Enemies::MiniBossElephant& trunk = world.GetPool<Enemies::MiniBossElephant>().Get(elephant);
  EXPECT_NE(trunk.View.Get(), nullptr);
  EXPECT_TRUE(trunk.ProjectileSpawn);
  EXPECT_TRUE(Has<Enemies::MiniBossMagicianTag>(Spawn("MiniBossMagician")));
  EXPECT_TRUE(Has<Enemies::MiniBossBarrel>(Spawn("MiniBossBarrel")));
}

TEST_F(ShippedBosses, MeleeBossesWindUpStrikeAndRecoverOnTheirClips) {
  for (const std::string& kind : kMeleeBosses) {
    SCOPED_TRACE(kind);
    const Entity boss = Spawn(kind);
    // Found by its child name, so renaming "AttackArea" in a template breaks this test.
    Engine::Transform* areaTransform = ObjectOf(boss).GetTransform().Find("AttackArea");
    ASSERT_NE(areaTransform, nullptr);
    Engine::GameObject& area = areaTransform->GetGameObject();
    EXPECT_FALSE(area.IsActiveSelf());

    // Starts the attack clip directly, so this test needs neither a target nor the play state.
    world.GetPool<Enemies::Enemy>().Get(boss).Animations->OnAttack();
    // A frame is 1/64 s: the wind-up must begin within 32 frames, half a second, and the later
    // stages have 128 frames, two seconds each.
    ASSERT_TRUE(FrameUntil([&] { return Has<Enemies::AttackingTag>(boss); }, 32)) << "wind-up";
    EXPECT_TRUE(area.IsActiveSelf());
    // This signal lives for one frame. Animator events fire after the end-of-frame removal, so it
    // is still there when FrameUntil looks and gone a frame later; checking at any other point
    // could miss it.
    ASSERT_TRUE(FrameUntil([&] { return Has<Modules::QX::Hero::AnimationAttackEventSignal>(boss); }, 128)) << "blow";
    EXPECT_FALSE(area.IsActiveSelf());
    ASSERT_TRUE(FrameUntil([&] { return !Has<Enemies::AttackingTag>(boss); }, 128)) << "recovery";
    // Removed so that the next kind is run without this boss's entity in the world.
    world.DelEntity(boss);
  }
}

TEST_F(ShippedBosses, TheElephantThrowsThreeSnowballsAndThenAStone) {
  StartPlay();
  const Entity elephant = Spawn("MiniBossElephant");
  Aim(elephant, Hero({0.0f, 4.0f, 0.0f}));
  // The limit is 256 frames, 4 s, for the full round of four throws.
  ASSERT_TRUE(FrameUntil([&] { return shots.size() >= 4; }, 256));
  // Only the first four shots are compared, in the order they were asked for; further ones in the
  // last frame would not matter.
  const std::vector<ProjectileType> types = {shots[0].Type, shots[1].Type, shots[2].Type, shots[3].Type};
  EXPECT_EQ(types, (std::vector<ProjectileType>{ProjectileType::SnowBallBig, ProjectileType::SnowBallBig,
                                                ProjectileType::SnowBallBig, ProjectileType::StoneElephantMiniBoss}));
}

TEST_F(ShippedBosses, TheYetiThrowsStonesAtItsAttackMoment) {
  StartPlay();
  const Entity yeti = Spawn("BossYeti");
  Aim(yeti, Hero({0.0f, 4.0f, 0.0f}));
  ASSERT_TRUE(FrameUntil([&] { return !shots.empty(); }, 256));
  // The wait ends in the first frame with a shot, so two or more here means the stones leave
  // together as a volley and not one after another.
  EXPECT_GE(shots.size(), 2u);
  for (const Shot& shot : shots) {
    EXPECT_EQ(shot.Type, ProjectileType::StoneYetiBoss);
    // The shooter is unpacked from the request, so this also shows that it names a living entity,
    // the yeti itself.
    EXPECT_EQ(shot.Shooter, yeti);
  }
}

}  // namespace
}  // namespace BossTests

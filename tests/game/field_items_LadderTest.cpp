// Ladders pushed off the wall: the climbers fall with the ladder and vanish without a death,
// the sweep along the fallen ladder kills what it may kill, and a ladder raised out of sight
// points the danger arrow at its side.
#include <gtest/gtest.h>

#include "engine/core/MathUtil.h"
#include "engine/render/MeshRenderer.h"
#include "framework/physics/Components.h"
#include "framework/states/TimedDestructorSystem.h"
#include "framework/states/WaitTimerSystem.h"
#include "game/battlefield/LadderDangerUI.h"
#include "game/battlefield/LadderFallProcessing.h"
#include "game/battlefield/LadderKillOnFallProcessing.h"
#include "game/battlefield/ShowLadderDangerUIProcessing.h"
#include "tests/game/field_items_Fixture.h"

namespace FieldItemsTests {
namespace {

// Gives the push tests the fall, the sweep and the two timing systems together, since a push plays
// out over many frames: the fall comes first, then the sweep, then the removal of the entities.
class LadderPush : public FieldItems {
 protected:
  LadderPush() {
    // Short times of the tests' own. The ladder's destroy time is expected to be 0.4 + 0.3 + 0.2 =
    // 0.9 s, so changing either value moves the frame counts used below.
    config.LadderDisappearTime = 0.4f;
    config.LadderWaitBeforeScaleDown = 0.3f;
    Build<Enemies::LadderFallProcessing, Enemies::LadderKillOnFallProcessing, States::TimedDestructorSystem,
          States::WaitTimerSystem>();
  }

  // A ladder at x = 0 turning about its foot; pushed off, it lies from the foot along +z.
  Entity MakeLadder() {
    // The object's origin is the foot, at z = 1. The top starts at z = -7, an offset of -8 from
    // the foot, which half a turn makes +8, hence z = 9.
    Engine::GameObject& object = Object("Ladder", {0.0f, 0.0f, 1.0f});
    Engine::GameObject& begin = Engine::CreateChild(object.GetTransform(), "Begin");
    Engine::GameObject& end = Engine::CreateChild(object.GetTransform(), "End");
    begin.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    // Half a turn about the foot lays the top down at z = 9, in front of the wall.
    end.GetTransform().SetPosition({0.0f, 0.0f, -7.0f});
    const Entity ladder = Link(object);
    Enemies::Ladder& data = world.GetPool<Enemies::Ladder>().Add(ladder);
    data.Begin = &begin.GetTransform();
    data.End = &end.GetTransform();
    return ladder;
  }
  // An ordinary enemy becomes a climber through the Climbing component, whose packed ladder entity
  // ties it to one particular ladder.
  Entity Climber(Entity ladder, glm::vec3 position) {
    const Entity enemy = MakeEnemy(position);
    world.GetPool<Enemies::Climbing>().Add(enemy).Ladder = world.PackEntity(ladder);
    return enemy;
  }
  // Adds the signal that the hold timer would raise, so these tests need no listener and no
  // waiting.
  void Push(Entity ladder) { world.GetPool<Enemies::PlayerInteractedSignal>().Add(ladder); }
};

TEST_F(LadderPush, TheClimbersFallWithTheLadderAndVanishWithoutADeath) {
  StartPlay();
  const Entity ladder = MakeLadder();
  // Stands in the same place as the first ladder, and its climber shares a position with one of
  // the others. Only the ladder stored in Climbing can tell them apart, so a choice made by
  // distance would fail here.
  const Entity other = MakeLadder();
  const Entity climbers[] = {Climber(ladder, {0, 1, 1}), Climber(ladder, {0, 2, 1}), Climber(ladder, {0, 3, 1})};
  const Entity onOther = Climber(other, {0, 2, 1});
  Push(ladder);
  bool died = false;
  // Looks during each frame, since a signal may be gone by the time the frame is over. `died`
  // stays true once set, so a single frame with the signal is enough to fail the test.
  const auto watchDeaths = [&] {
    for (const Entity climber : climbers) died = died || Has<Flow::DestroySignal>(climber);
  };
  FrameWatching(watchDeaths);

  EXPECT_FALSE(Has<Enemies::Ladder>(ladder)) << "a pushed ladder can be pushed or climbed no more";
  EXPECT_TRUE(Has<Enemies::LadderFallingTag>(ladder));
  // Less the frame that the destructor has already counted.
  EXPECT_NEAR(world.GetPool<States::DestroyTag>().Get(ladder).DestroyTime, 0.4f + 0.3f + 0.2f - Delta, 1e-4f);
  EXPECT_EQ(Count<Enemies::LadderFallen>(), 1);
  // The reference is used again after the loop below. That holds because the ladder, with 0.9 s to
  // live, outlasts the 24 frames (0.48 s) of this test.
  Engine::Transform& ladderTransform = *world.GetPool<Modules::ViewHub::OrvaneView>().Get(ladder).Transform;
  for (const Entity climber : climbers) {
    EXPECT_FALSE(Has<Enemies::Enemy>(climber)) << "no longer counted for the end of the round";
    EXPECT_EQ(world.GetPool<Modules::ViewHub::OrvaneView>().Get(climber).Transform->GetParent(), &ladderTransform);
  }
  EXPECT_TRUE(Has<Enemies::Enemy>(onOther)) << "a climber of another ladder stays";

  // With the frame above this makes 24 frames, or 0.48 s: past the 0.4 s of LadderDisappearTime,
  // by which the climbers must be gone, and late enough for the sweep to have used up its
  // LadderFallen.
  for (int i = 0; i < 23; ++i) FrameWatching(watchDeaths);
  for (const Entity climber : climbers) EXPECT_FALSE(world.IsEntityAlive(climber));
  EXPECT_FALSE(died) << "no experience, no death handling";
  EXPECT_EQ(Count<Enemies::LadderFallen>(), 0) << "the sweep has run";
  EXPECT_LT(Engine::Math::Angle(ladderTransform.GetLocalRotation(), Engine::Math::Euler({-180.0f, 0.0f, 0.0f})), 1.0f)
      << "the ladder lies on its back";
}

// Leaves out StartPlay, the one step that separates this push from the working ones. The ladder
// must keep its component.
TEST_F(LadderPush, NothingHappensOutsidePlay) {
  const Entity ladder = MakeLadder();
  Push(ladder);
  Frame();
  EXPECT_TRUE(Has<Enemies::Ladder>(ladder));
  EXPECT_EQ(Count<Enemies::LadderFallen>(), 0);
}

struct SweepCase {
  const char* Name;
  // A plain function pointer is enough because the lambdas in the table capture nothing; they get
  // the world and the enemy as arguments.
  void (*Prepare)(Engine::Ecs::World&, Entity);
  bool Killed;
};

class Sweep : public LadderPush, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(Sweep, KillsOnlyOrdinaryEnemiesWhereTheLadderLands) {
  StartPlay();
  const Entity ladder = MakeLadder();
  // Inside the strip the ladder will cover: z = 6 lies between the foot at 1 and the top at 9,
  // half a unit off its line. The second enemy has the same z but is 10 units aside, so it tests
  // the width of the sweep.
  const Entity enemy = MakeEnemy({0.5f, 0.5f, 6.0f});
  GetParam().Prepare(world, enemy);
  const Entity farAway = MakeEnemy({10.0f, 0.5f, 6.0f});
  Push(ladder);
  Frame();
  bool early = false;
  // Together with the frame of the push this covers 16 frames, 0.32 s, in which the ladder is
  // still falling. The next loop watches frames 17 to 26, up to 0.52 s, and the kill has to come
  // there.
  for (int i = 0; i < 15; ++i) FrameWatching([&] { early = early || Has<Flow::DestroySignal>(enemy); });
  EXPECT_FALSE(early) << "not before the ladder is down";
  bool killed = false;
  bool farKilled = false;
  for (int i = 0; i < 10; ++i) {
    FrameWatching([&] {
      killed = killed || Has<Flow::DestroySignal>(enemy);
      farKilled = farKilled || Has<Flow::DestroySignal>(farAway);
    });
  }
  EXPECT_EQ(killed, GetParam().Killed);
  EXPECT_FALSE(farKilled);
}

// Climbing alone spares an enemy, but Climbing with OnBarricade does not, so the sweep cannot
// decide by Climbing only. The boss stands in the same spot as the ordinary enemy and differs by
// its tag alone.
INSTANTIATE_TEST_SUITE_P(
    Victims, Sweep,
    ::testing::Values(
        SweepCase{"Ordinary", [](Engine::Ecs::World&, Entity) {}, true},
        SweepCase{"Boss", [](Engine::Ecs::World& w, Entity e) { w.GetPool<Enemies::BossTag>().Add(e); }, false},
        SweepCase{"ClimbingTheWall", [](Engine::Ecs::World& w, Entity e) { w.GetPool<Enemies::Climbing>().Add(e); },
                  false},
        SweepCase{"ClimbingTheBarricade",
                  [](Engine::Ecs::World& w, Entity e) {
                    w.GetPool<Enemies::Climbing>().Add(e);
                    w.GetPool<Enemies::OnBarricade>().Add(e);
                  },
                  true}),
    [](const ::testing::TestParamInfo<SweepCase>& p) { return std::string(p.param.Name); });

class DangerArrows : public FieldItems {
 protected:
  // The arrows are handed over before Init and OnShow, so the widget has both by the time it is
  // shown. The hero stands at x = 0, which makes the sign of a ladder's x its side.
  DangerArrows() {
    Build<Enemies::ShowLadderDangerUIProcessing>();
    Engine::GameObject& widget = Object("Danger");
    left = &Engine::CreateChild(widget.GetTransform(), "Left");
    right = &Engine::CreateChild(widget.GetTransform(), "Right");
    Enemies::LadderDangerUI& ui = widget.AddComponent<Enemies::LadderDangerUI>();
    ui.SetArrows(left, right);
    ui.Init(world, world.NewEntity());
    ui.OnShow();
    Engine::GameObject& heroObject = Object("Hero", {0.0f, 4.0f, 0.0f});
    world.GetPool<Hero::Player>().Add(Link(heroObject));
  }
  // A ladder spawned this frame at `x`, with its renderer.
  void SpawnLadder(float x) {
    Engine::GameObject& object = Object("Ladder", {x, 2.0f, 1.0f});
    const Entity ladder = Link(object);
    world.GetPool<Enemies::Ladder>().Add(ladder);
    // Marks the ladder as newly spawned. Each call makes another ladder with its own signal, so a
    // test can raise several in turn.
    world.GetPool<Enemies::LadderSpawnedSignal>().Add(ladder);
    world.GetPool<Modules::Physics::RendererRef>().Add(ladder).Ref =
        &object.AddComponent<Engine::Render::MeshRenderer>();
  }
  // Judges an arrow by its scale, with a margin above zero, so a hidden arrow need not be at
  // exactly zero.
  bool Popped(const Engine::GameObject* arrow) { return arrow->GetTransform().GetLocalScale().x > 0.1f; }

  Engine::GameObject* left = nullptr;
  Engine::GameObject* right = nullptr;
};

// A ladder at negative x brings up the arrow named `right`, and one at positive x the arrow named
// `left`. After the second ladder `right` is not checked, as it was already up from the first.
TEST_F(DangerArrows, PointToTheSideOfALadderRaisedOutOfSight) {
  SpawnLadder(-400.0f);  // far on the hero's left
  Frame();
  Seconds(0.5f);
  EXPECT_TRUE(Popped(right));
  EXPECT_FALSE(Popped(left));

  SpawnLadder(400.0f);
  Frame();
  Seconds(0.5f);
  EXPECT_TRUE(Popped(left));
}

TEST_F(DangerArrows, ALadderInViewShowsNone) {
  // Half a unit from the hero's x, against 400 in the test above; neither arrow may grow in the
  // same half second.
  SpawnLadder(0.5f);
  Frame();
  Seconds(0.5f);
  EXPECT_FALSE(Popped(left));
  EXPECT_FALSE(Popped(right));
}

}  // namespace
}  // namespace FieldItemsTests

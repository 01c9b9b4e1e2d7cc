// The hero's movement and targeting: which enemy is taken (ordinary enemies hide bosses, the
// range boundary, three-dimensional distances), which way the hero faces, how fast it runs, what
// pause, a stun, a revive and the end of play hold; the return to the start and the fall guard.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/joystick/Components.h"
#include "framework/physics/Components.h"
#include "game/data/StatsChange.h"
#include "game/hero/FixPlayerOutOfNavmesh.h"
#include "game/hero/MaxPlayerHPUpdate.h"
#include "game/hero/PlayerMoveAndTargetProcessing.h"
#include "game/hero/PlayerResetPosition.h"
#include "tests/game/hero_entity_Fixture.h"

namespace HeroLifeTests {
namespace {

using Modules::Joystick::JoystickData;

// The hero stands at x and z zero, so a foe at the same height 4 is as far away as its one
// non-zero horizontal coordinate says: {8, 4, 0} is 8 units off.
constexpr glm::vec3 kHeroAt{0.0f, 4.0f, 0.0f};

class HeroMove : public HeroWorld {
 protected:
  HeroMove() {
    Build<Hero::PlayerMoveAndTargetProcessing>();
    hero = BareHero(kHeroAt);
    joystick = Mark<JoystickData>();
  }
  // The input stays in the joystick's component until the next call, so one Steer can drive
  // several runs. The joystick entity must still exist when this is called.
  void Steer(glm::vec2 input) { world.GetPool<JoystickData>().Get(joystick).Input = input; }
  // Reads the target through its packed reference, so a hero that never took a target and one
  // whose target entity is gone both give NullEntity.
  Entity Target() {
    Engine::Ecs::World* targetWorld = nullptr;
    Entity target = NullEntity;
    return PlayerOf(hero).LookAtEntity.Unpack(targetWorld, target) ? target : NullEntity;
  }
  glm::vec3 Forward() { return TransformOf(hero).Forward(); }

  Entity hero = NullEntity;
  Entity joystick = NullEntity;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The cases place the range at 10: a foe at 10 is taken, one at 10.01 is not. An ordinary foe
// strictly inside shuts bosses out, even a nearer one (8 against 3). One standing exactly at 10
// does not, so a boss at 10 or at 7 takes its place.
TEST_F(HeroMove, OrdinaryEnemiesInsideTheRangeHideBossesAndTheRangeItselfCounts) {
  struct Foe {
    glm::vec3 At;
    bool Boss;
  };
  struct Case {
    const char* Name;
    std::vector<Foe> Foes;
    int Expected;  // index into Foes, -1 for none
  };
  const std::vector<Case> cases = {
      {"an ordinary enemy inside hides a nearer boss", {{{8, 4, 0}, false}, {{3, 4, 0}, true}}, 0},
      {"an ordinary enemy at the range is taken", {{{10, 4, 0}, false}}, 0},
      {"just beyond the range nothing is", {{{10.01f, 4, 0}, false}}, -1},
      {"at the range a boss as far replaces it", {{{10, 4, 0}, false}, {{0, 4, 10}, true}}, 1},
      {"at the range a nearer boss replaces it", {{{10, 4, 0}, false}, {{7, 4, 0}, true}}, 1},
      {"a boss alone in range is taken", {{{9, 4, 0}, true}}, 0},
      {"a boss is taken over an ordinary enemy out of range", {{{12, 4, 0}, false}, {{0, 4, -9}, true}}, 1},
      {"of two as near the later one wins", {{{6, 4, 0}, false}, {{-6, 4, 0}, false}}, 1},
      // Below the wall, horizontally nearer but farther in three dimensions: sqrt(25 + 16) > 6.
      {"distances are three-dimensional", {{{6, 4, 0}, false}, {{5, 0, 0}, false}}, 0},
  };
  StartPlay();
  for (const Case& c : cases) {
    std::vector<Entity> foes;
    // Foes are created in the order listed, and the case with two equal distances depends on it:
    // both are 6 away and the second one made must win.
    for (const Foe& foe : c.Foes) foes.push_back(Enemy(foe.At, foe.Boss));
    Run();
    EXPECT_EQ(Target(), c.Expected < 0 ? NullEntity : foes[static_cast<std::size_t>(c.Expected)]) << c.Name;
    // A case without a target has index -1, which must not reach the foes vector. With a target,
    // the cached transform has to belong to the same foe as the packed entity.
    if (c.Expected >= 0) {
      EXPECT_EQ(PlayerOf(hero).LookAtTransform.Get(), &TransformOf(foes[static_cast<std::size_t>(c.Expected)]))
          << c.Name;
    }
    // Each case must see its own foes alone; one left over could be nearer than those of the next
    // case.
    for (const Entity foe : foes) world.DelEntity(foe);
  }
}

TEST_F(HeroMove, FacesATargetInsideTheRangeElseItsMoveAndOtherwiseKeepsItsRotation) {
  struct Case {
    const char* Name;
    std::vector<glm::vec3> Foes;
    glm::vec2 Input;
    glm::vec3 Forward;
  };
  // This is the starting forward turned 45 degrees about y, roughly (0.71, 0, 0.71). It lies along
  // none of the directions the other cases expect, so a turn cannot be mistaken for a kept
  // rotation.
  const glm::vec3 kept = Engine::Math::Euler({0.0f, 45.0f, 0.0f}) * glm::vec3(0, 0, 1);
  const std::vector<Case> cases = {
      {"toward the flat direction of a target inside", {{5, 6, 0}}, {0, 1}, {1, 0, 0}},
      {"a target exactly at the range is not faced", {{10, 4, 0}}, {1, 0}, {-1, 0, 0}},
      {"along the move without a target", {}, {0, 1}, {0, 0, -1}},
      {"a small move does not turn", {}, {0.3f, 0.0f}, kept},
      {"a target straight above gives no direction", {{0, 9, 0}}, {1, 0}, kept},
  };
  // Standing still keeps every distance as set; the stick still gives the move to face.
  config.PlayerConfigs[Data::PlayerSkinType::Archer].Speed = 0.0f;
  // Facing along the stick is checked in play. In the cases, input (0, 1) faces (0, 0, -1) and (1,
  // 0) faces (-1, 0, 0), so both stick axes run against the world's. The target at (5, 6, 0) is
  // offset by (5, 2, 0); its height is dropped, which leaves (1, 0, 0). For the target straight
  // overhead nothing is left, and the hero keeps its rotation instead of falling back on the move.
  StartPlay();
  for (const Case& c : cases) {
    // The previous case may have turned the hero, and the cases that expect no turn compare with
    // this exact pose.
    TransformOf(hero).SetRotation(Engine::Math::Euler({0.0f, 45.0f, 0.0f}));
    std::vector<Entity> foes;
    for (const glm::vec3 at : c.Foes) foes.push_back(Enemy(at));
    Steer(c.Input);
    Run();
    ExpectNear(Forward(), c.Forward, c.Name);
    for (const Entity foe : foes) world.DelEntity(foe);
  }
}

TEST_F(HeroMove, RunsAtTheHerosSpeedPlusTalentsTimesTheIncreaseSpeedFactor) {
  struct Case {
    float RunSpeedChange;
    int Level;
    float Speed;
  };
  StartPlay();
  // The talent is added before the factor is applied: (5 + 1) gives 9 at level 1 and 12 at level
  // 2, so the factors are 1.5 and 2. Level 7 still gives 5 * 2 = 10, the same factor as level 2.
  for (const Case& c : std::vector<Case>{{0, 0, 5}, {1, 0, 6}, {1, 1, 9}, {1, 2, 12}, {0, 7, 10}}) {
    upgrades.StatsChanged = std::make_shared<Modules::QX::PlayerHeroes::StatsChange>();
    upgrades.StatsChanged->RunSpeedChange = c.RunSpeedChange;
    upgrades.BonusLevels[Data::PlayerUpgradeType::IncreaseSpeed] = c.Level;
    // Starting again from x = 0 makes the position after the run equal to a single step, speed
    // times Delta.
    TransformOf(hero).SetPosition(kHeroAt);
    Steer({-1.0f, 0.0f});  // the stick's x runs against world x
    Run();
    EXPECT_NEAR(TransformOf(hero).GetPosition().x, c.Speed * Delta, 1e-5f) << c.Level;
  }
}

// StartPlay is left out on purpose here. The stick asks for a move along z while the foe stands
// along x, so the position and the facing each show which of the two was followed.
TEST_F(HeroMove, OutsidePlayTheStickIsIgnoredButTargetingAndFacingGoOn) {
  const Entity foe = Enemy({5, 4, 0});
  Steer({0.0f, 1.0f});
  Run();
  ExpectNear(TransformOf(hero).GetPosition(), kHeroAt, "no move outside play");
  EXPECT_EQ(Target(), foe);
  ExpectNear(Forward(), {1, 0, 0}, "faces its target");
}

TEST_F(HeroMove, AStunnedOrRevivingHeroStandsStillButTurnsToItsTarget) {
  StartPlay();
  Enemy({0, 4, -5});
  // The two holds are tried one after the other on the same hero, with the same enemy still in
  // place behind it at -z.
  for (const bool stunned : {true, false}) {
    TransformOf(hero).SetPosition(kHeroAt);
    const Entity hold = hero;
    if (stunned) {
      world.GetPool<Hero::Stunned>().Add(hold).RemainingTime = 1.0f;
    } else {
      world.GetPool<Hero::ReviveInProgressTag>().Add(hold);
    }
    Steer({-1.0f, 0.0f});
    Run();
    ExpectNear(TransformOf(hero).GetPosition(), kHeroAt, stunned ? "stunned" : "reviving");
    ExpectNear(Forward(), {0, 0, -1}, stunned ? "stunned" : "reviving");
    // Both components are deleted in either pass although just one was added, so Del has to accept
    // a hero without the component. The input set above is still there, which is why the next run
    // moves the hero.
    world.GetPool<Hero::Stunned>().Del(hold);
    world.GetPool<Hero::ReviveInProgressTag>().Del(hold);
    // Free again, it runs on the stick's next reading.
    Run();
    EXPECT_GT(TransformOf(hero).GetPosition().x, kHeroAt.x);
  }
}

TEST_F(HeroMove, WhilePausedNothingMovesOrRetargets) {
  StartPlay();
  const Entity first = Enemy({8, 4, 0});
  Run();
  ASSERT_EQ(Target(), first);

  // The pause lasts as long as this entity does, so deleting it further down resumes play. The
  // nearer foe is created during the pause to show that targeting is held as well; it is taken in
  // the first run afterwards.
  const Entity pause = Mark<Flow::PlayerPausedTag>();
  const Entity nearer = Enemy({2, 4, 0});
  Steer({-1.0f, 0.0f});
  Run();
  EXPECT_EQ(Target(), first);
  ExpectNear(TransformOf(hero).GetPosition(), kHeroAt, "paused");

  world.DelEntity(pause);
  Run();
  EXPECT_EQ(Target(), nearer);
}

// The second run finds no joystick entity and repeats the last input, so the hero covers two full
// steps instead of stopping after one.
TEST_F(HeroMove, WithoutAJoystickTheLastMoveGoesOn) {
  StartPlay();
  Steer({-1.0f, 0.0f});
  Run();
  world.DelEntity(joystick);
  Run();
  EXPECT_NEAR(TransformOf(hero).GetPosition().x, 2.0f * ArcherSpeed * Delta, 1e-5f);
}

class HeroStart : public HeroWorld {};

TEST_F(HeroStart, TheLobbyPutsTheHeroBackAtItsStartPoseWithFullHealth) {
  Build<Hero::PlayerResetPosition, Hero::MaxPlayerHPUpdate>();
  const Entity hero = SpawnHero({7.0f, 4.0f, 3.0f});
  Run();  // the spawn's refresh sets the real maximum
  // Health is lowered both on the hero and in the saved data, because the reset has to restore the
  // two of them.
  PlayerOf(hero).SetHP(30.0f);
  Data::PlayerDataSerializer::SaveHP(30.0f);
  Engine::Nav::NavMeshAgent* agent = world.GetPool<Modules::Physics::NavMeshAgentRef>().Get(hero).Ref.Get();
  // The agent is switched on first so that finding it off afterwards shows the reset did it.
  agent->SetEnabled(true);

  // The tag is a one-time request: a single run handles it and must leave none behind, or the hero
  // would be put back again in the next run.
  Mark<Hero::ResetPlayerTag>();
  Run();
  ExpectNear(TransformOf(hero).GetPosition(), config.PlayerStartPosition, "start position");
  ExpectNear(TransformOf(hero).Forward(), Engine::Math::Euler(config.PlayerStartRotation) * glm::vec3(0, 0, 1),
             "start rotation");
  EXPECT_FALSE(agent->IsEnabled());
  EXPECT_FLOAT_EQ(PlayerOf(hero).CurrentHP, ArcherHP);
  EXPECT_FLOAT_EQ(Data::PlayerDataSerializer::GetHP(), ArcherHP);
  EXPECT_EQ(Count<Hero::ResetPlayerTag>(), 0);
}

TEST_F(HeroStart, AHeroFallenToTwoUnitsOrBelowDuringPlayIsPutBack) {
  Build<Hero::FixPlayerOutOfNavmesh>();
  const Entity hero = SpawnHero();
  struct Case {
    float Height;
    bool InPlay;
    bool PutBack;
  };
  const Entity play = StartPlay();
  // The limit of 2 is included: 2.0 is put back and 2.01 is left alone. The case outside play has
  // to come last, because it deletes the play entity and nothing starts play again.
  for (const Case& c : std::vector<Case>{{2.0f, true, true}, {-5.0f, true, true}, {2.01f, true, false},
                                         {1.0f, false, false}}) {
    if (!c.InPlay) world.DelEntity(play);
    const glm::vec3 fallen{3.0f, c.Height, 1.0f};
    TransformOf(hero).SetPosition(fallen);
    Run();
    ExpectNear(TransformOf(hero).GetPosition(), c.PutBack ? config.PlayerStartPosition : fallen, "fall guard");
  }
}

}  // namespace
}  // namespace HeroLifeTests

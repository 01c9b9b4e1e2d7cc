// Waves and spawning: the wave cursor and the boss wave, the spacing of a wave's enemies, the
// roster waves' spending and their roster, lanes, and delayed spawns that outlive their world.
#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "tests/game/enemies_waves_Fixture.h"

namespace WaveTests {
namespace {

using Timer = Modules::States::WaitTimer;

// Checks the wave cursor on a bare config, then drives the spawning systems through WaveFixture.
// Tests there register kinds with Kind, give the level its waves, make a spawn box and call Build
// before any wave can go out. After that they either play on from StartPlay and count frames, or
// issue one wave at a time and let its delayed spawns run. What came out is read from `spawned`,
// with time, lane and position. Roster tests also need StartPlay and a Frame before the wave,
// because the roster is filled at the round's start.
TEST(SpawnConfig, ABossLevelEndsWithOneBossOfTheWorldsKindInTheCentreThenStartsAgainAfterAReset) {
  Data::SpawnConfig level;
  level.IsLevelWithBoss = true;
  level.Waves = {Classic(EnemyTypes::Simple, 3, SpawnerType::Left),
                 Classic(EnemyTypes::Ladder, 2, SpawnerType::Right),
                 Classic(EnemyTypes::Runner, 4, SpawnerType::Random)};
  Data::WorldBossDictionary bosses;
  bosses[Data::WorldType::Snow] = EnemyTypes::BossYeti;

  // The boss wave counts as a wave and its boss as an enemy: 3 + 1 waves, and 3 + 2 + 4 + 1
  // enemies.
  EXPECT_EQ(level.NumberOfWaves(), 4);
  EXPECT_EQ(level.GetNumberOfEnemies(), 10);
  EXPECT_EQ(level.GetNumberOfLadderEnemies(), 3);
  std::vector<EnemyTypes> kinds;
  for (int i = 0; i < 4; ++i) {
    // Asked before the fetch, because GetCurrentWave also moves the cursor. With i = 3 the boss
    // wave is still to come, so the answer is no until that wave has been taken.
    EXPECT_FALSE(level.IsLastWave()) << i;
    const auto wave = level.GetCurrentWave(2, bosses);
    ASSERT_TRUE(wave.has_value());
    kinds.push_back(wave->Enemy);
    if (i == 3) {
      EXPECT_EQ(wave->Position, SpawnerType::Center);
      EXPECT_EQ(wave->Type, WaveType::Classic);
      EXPECT_EQ(wave->SpawnCount, 1);
      EXPECT_EQ(wave->NextWaveWaitTime, 0.0f);
    }
  }
  EXPECT_EQ(kinds, (std::vector{EnemyTypes::Simple, EnemyTypes::Ladder, EnemyTypes::Runner, EnemyTypes::BossYeti}));
  EXPECT_TRUE(level.IsLastWave());

  level.ResetWaveCounter();
  // This fetch moves the cursor too, which is why the counter is reset again before the three
  // fetches below.
  EXPECT_EQ(level.GetCurrentWave(2, bosses)->Enemy, EnemyTypes::Simple);

  level.IsLevelWithBoss = false;
  level.ResetWaveCounter();
  for (int i = 0; i < 3; ++i) (void)level.GetCurrentWave(2, bosses);
  EXPECT_FALSE(level.GetCurrentWave(2, bosses).has_value()) << "without a boss nothing follows the last wave";
  EXPECT_FALSE(level.GetCurrentWave(2, bosses).has_value()) << "and the cursor stays";
}

TEST_F(WaveFixture, ThreeWavesAndABossGoOutAfterTheirWaitsAndTheBoxThenHoldsTheEndOneSecond) {
  Kind(EnemyTypes::Simple, 1);
  Kind(EnemyTypes::BossSimple, -1);
  levels.BossesOrder[Data::WorldType::Prairies] = EnemyTypes::BossSimple;
  Level({Classic(EnemyTypes::Simple, 1, SpawnerType::Left, 2.0f), Classic(EnemyTypes::Simple, 1, SpawnerType::Left, 1.0f),
         Classic(EnemyTypes::Simple, 1, SpawnerType::Left, 3.0f)},
        /*boss=*/true);
  const Entity box = MakeSpawnBox();
  Build();
  StartPlay();

  // 1.5 s, then each wave's wait (the boss wave follows the third wave's 3 s).
  std::vector<int> gaps;
  // Each call counts from where the previous one stopped, so the results are gaps between waves
  // and not times since the start. The limit of 200 leaves room for the longest gap of 90.
  for (int i = 0; i < 4; ++i) gaps.push_back(FramesUntilWave(200));
  // At 30 frames a second: 1.5 s is 45 frames, then the waits of 2, 1 and 3 s are 60, 30 and 90.
  // One frame of tolerance covers rounding in the summed deltas.
  const std::vector<int> expected = {45, 60, 30, 90};
  for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 1) << "wave " << i + 1;

  // FramesUntilWave stops in the boss wave's own frame; one more lets the boss itself come out
  // before the list is read.
  Frame();
  ASSERT_EQ(spawned.size(), 4u);
  EXPECT_EQ(spawned.back().Kind, "BossSimple");
  EXPECT_EQ(spawned.back().Line, SpawnerType::Center);
  EXPECT_TRUE(world.GetPool<Enemies::SpawnedTag>().Has(box));
  ASSERT_TRUE(world.GetPool<Timer>().Has(box));
  // Counted down in the boss wave's frame and in the one since.
  EXPECT_NEAR(world.GetPool<Timer>().Get(box).RemainingTime, 1.0f - 2.0f * time.DeltaTime, 1e-4f);
  EXPECT_FALSE(levels.GetConfig(1, 1)->IsLastWave()) << "the cursor is back at the first wave";
  EXPECT_EQ(FramesUntilWave(60), -1) << "a finished level sends nothing more";
}

// The opening 1.5 s still pass before the empty level is noticed. Unlike the end of a level with
// waves, this one puts SpawnedTag on the box without the one-second timer, so code waiting for
// either must not expect both.
TEST_F(WaveFixture, ALevelWithNoWaveLeftSaysSoAndCountsAsSentAtOnce) {
  Level({});
  const Entity box = MakeSpawnBox();
  Build();
  StartPlay();
  EXPECT_NEAR(FramesUntilWave(100), 45, 1);
  EXPECT_TRUE(world.GetPool<Enemies::SpawnedTag>().Has(box));
  EXPECT_FALSE(world.GetPool<Timer>().Has(box));
  EXPECT_TRUE(LoggedContaining(Enemies::SpawnEnemyProcessing::NoWaveLeftWarning));
}

TEST_F(WaveFixture, AClassicWavesEnemiesLeaveOneFrameOrATenthOfASecondApartWhicheverIsLonger) {
  Kind(EnemyTypes::Simple, 1);
  Level({Classic(EnemyTypes::Simple, 5)});
  MakeSpawnBox();
  Build();
  // Spacing is the larger of the frame's delta and 0.1 s: a delta of 1/30 gives 0.1, a delta of
  // 0.25 gives 0.25.
  struct Case {
    float Delta;
    float Spacing;
  };
  for (const Case c : {Case{1.0f / 30.0f, 0.1f}, Case{0.25f, 0.25f}}) {
    spawned.clear();
    time.DeltaTime = c.Delta;
    // The last of five enemies is due after four spacings, 0.4 s or 1.0 s, so 1.5 s covers both
    // cases. The fine step of 0.005 s keeps the measured times close to the due times; the
    // tolerance below is about two steps.
    IssueAndWait(1.5f, 0.005f);
    ASSERT_EQ(spawned.size(), 5u) << c.Delta;
    for (std::size_t i = 0; i < spawned.size(); ++i) {
      EXPECT_NEAR(spawned[i].At, static_cast<float>(i) * c.Spacing, 0.011f) << "enemy " << i << " at dt " << c.Delta;
      EXPECT_EQ(spawned[i].Line, SpawnerType::Center);
    }
  }
}

TEST_F(WaveFixture, AClassicWaveStandsStillWhileGameTimeDoes) {
  Kind(EnemyTypes::Simple, 1);
  Level({Classic(EnemyTypes::Simple, 3)});
  MakeSpawnBox();
  Build();
  // The wave is issued by hand here, since IssueAndWait would also let time pass. The systems run
  // once and the delayed spawns are left pending.
  ReadyTheBox();
  group.Run();
  endFrame.Run();
  // The first argument is game time and the second real time: one real second passes with no game
  // time, far beyond the 0.2 s at which the third enemy is due.
  for (int i = 0; i < 50; ++i) Advance(0.0f, 0.02f);
  EXPECT_LE(spawned.size(), 1u) << "only a delay of 0 may be due while game time stands";
  // Now 0.6 s of game time pass, enough for every delay left in the wave.
  for (int i = 0; i < 30; ++i) Advance(0.02f, 0.02f);
  EXPECT_EQ(spawned.size(), 3u);
}

TEST_F(WaveFixture, ARandomLaneSendsTheWholeWaveFromInsideOneLanesBox) {
  Kind(EnemyTypes::Simple, 1);
  Level({Classic(EnemyTypes::Simple, 6, SpawnerType::Random)});
  MakeSpawnBox();
  Build();
  std::set<SpawnerType> lanes;
  // One wave can't show whether the lane is drawn once per wave or fixed for good, so twelve are
  // sent and their lanes gathered in a set.
  for (int round = 0; round < 12; ++round) {
    spawned.clear();
    // Six enemies 0.1 s apart need 0.5 s, so the whole wave is out after 0.7 s.
    IssueAndWait(0.7f);
    ASSERT_EQ(spawned.size(), 6u);
    // The lane boxes are centred at x = -6, 0 and 6 and reach 2 to each side. They don't overlap,
    // so a position inside one proves the enemy started in the lane it reports.
    const float centreX = spawned[0].Line == SpawnerType::Left ? -6.0f : spawned[0].Line == SpawnerType::Right ? 6.0f : 0.0f;
    for (const Spawned& enemy : spawned) {
      EXPECT_EQ(enemy.Line, spawned[0].Line);
      EXPECT_LE(std::abs(enemy.Position.x - centreX), 2.0f);
      EXPECT_LE(std::abs(enemy.Position.y - 1.0f), 1.0f);
      EXPECT_LE(std::abs(enemy.Position.z - 40.0f), 2.0f);
    }
    lanes.insert(spawned[0].Line);
  }
  EXPECT_GT(lanes.size(), 1u) << "the lane is drawn per wave";
  EXPECT_FALSE(lanes.contains(SpawnerType::Random));
}

// --- Roster waves ---

TEST_F(WaveFixture, ARosterWaveSpendsItsBudgetOnPicksThenFillsTheRestWithTheCheapestInRealTime) {
  // Budget 10, cheapest 3 (the ladder, kept out of the roster), every pick costs 7: one pick
  // leaves 3, which is not above 3, so one cheapest unit follows, and it comes also while paused.
  Kind(EnemyTypes::Ladder, 3).SetSpawnFrom = true;
  // The level played is in world 1, so a start at world 5 keeps the ladder from being picked while
  // its price still counts as the cheapest.
  levels.Enemies[EnemyTypes::Ladder].SpawnFromWorld = 5;
  Kind(EnemyTypes::Armor3, 7);
  Level({Roster(10)});
  MakeSpawnBox();
  Build();
  StartPlay();  // the round's start fills the roster
  Frame();
  ReadyTheBox();
  group.Run();
  endFrame.Run();
  for (int i = 0; i < 20; ++i) Advance(0.0f, 0.02f);
  // Only the ladder is checked at this point: the pick waits on game time, and whether its delay
  // of 0 has already fired is left open.
  EXPECT_EQ(Kinds().count("Ladder"), 1u) << "the fill goes on while game time stands";
  for (int i = 0; i < 5; ++i) Advance(0.02f, 0.02f);
  EXPECT_EQ(Kinds(), (std::multiset<std::string>{"Ladder", "Armor3"}));
}

TEST_F(WaveFixture, RosterBudgetsAgainstTheCheapestPrice) {
  struct Case {
    const char* Name;
    int LadderCost;  // 0: no Ladder entry at all
    bool LadderInRoster;
    std::vector<std::pair<EnemyTypes, int>> Kinds;
    int Budget;
    std::multiset<std::string> Expected;
  };
  // Picks go on while the budget is above the cheapest price, and the rest is divided by that
  // price. In the second case 9 buys Armor1 for 5; the 4 left can't pay for another, so 4 / 2 adds
  // two ladders. In the third, 3 is not above 3, so there is no pick and 3 / 3 gives one Runner.
  // In the first, 3 / 4 gives none.
  const std::vector<Case> cases = {
      {"below the cheapest price", 4, true, {{EnemyTypes::Simple, 6}}, 3, {}},
      {"the ladder seeds the cheapest even when bounded out", 2, false, {{EnemyTypes::Armor1, 5}}, 9,
       {"Armor1", "Ladder", "Ladder"}},
      {"without a ladder entry the cheapest is the roster's cheapest", 0, false,
       {{EnemyTypes::Armor2, 4}, {EnemyTypes::Runner, 3}}, 3, {"Runner"}},
      {"without a ladder entry or a roster nothing is sent", 0, false, {}, 8, {}},
      {"an empty roster still fills with the ladder", 3, false, {}, 7, {"Ladder", "Ladder"}},
      {"prices of 0 never end the picking by themselves", 0, false, {{EnemyTypes::Simple, 0}, {EnemyTypes::Runner, 0}},
       5, {}},
  };
  MakeSpawnBox();
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Kinds, recorded spawns and seen entities are all cleared, or one case's prices and enemies
    // would leak into the next.
    levels.Enemies.clear();
    spawned.clear();
    seen.clear();
    if (c.LadderCost != 0) {
      Data::LevelsConfig::EnemyInfo& ladder = Kind(EnemyTypes::Ladder, c.LadderCost);
      // An upper bound at world 0 shuts the ladder out of every world played, yet its entry and
      // price remain in the config.
      ladder.SetSpawnUntil = !c.LadderInRoster;
      ladder.SpawnUntilWorld = 0;
    }
    for (const auto& [kind, cost] : c.Kinds) Kind(kind, cost);
    Level({Roster(c.Budget)});
    StartPlay();  // the roster is rebuilt at each round start
    Frame();
    IssueAndWait(3.0f, 0.02f);
    EXPECT_EQ(Kinds(), c.Expected);
  }
  // Looked for once after the loop, so it shows that some case logged the message, not which one.
  EXPECT_TRUE(LoggedContaining("sends nobody"));
}

TEST_F(WaveFixture, ARosterOfOnePriceSpendsTheWholeBudgetInPicks) {
  // Ladder and Runner cost the same, so the number sent doesn't depend on which kind each pick
  // draws.
  Kind(EnemyTypes::Ladder, 3);
  Kind(EnemyTypes::Runner, 3);
  Level({Roster(12)});
  MakeSpawnBox();
  Build();
  StartPlay();
  Frame();
  IssueAndWait(2.0f, 0.02f);
  // 12 > 3 until three picks leave 3; 3 / 3 then gives one more.
  EXPECT_EQ(spawned.size(), 4u);
  // The unit bought with the remainder takes the next slot after the picks: the four leave at 0,
  // 0.1, 0.2 and 0.3 s.
  for (std::size_t i = 0; i < spawned.size(); ++i) EXPECT_NEAR(spawned[i].At, 0.1f * static_cast<float>(i), 0.03f);
}

TEST_F(WaveFixture, KindsEnterTheRosterOnlyWithinTheirWorldAndLevelBounds) {
  struct Case {
    int World;
    int Level;
    bool From;
    bool Until;
  };
  // From world 2, level 5; until world 4, level 12. The level test applies in every world that
  // passes the world test.
  const std::vector<Case> cases = {
      {1, 10, false, true}, {2, 4, false, true}, {2, 5, true, true},   {3, 4, false, true},
      {5, 5, true, false},  {4, 12, true, true}, {4, 13, true, false}, {3, 13, true, false},
  };
  MakeSpawnBox();
  Build();
  for (const Case& c : cases) {
    // Every row is tried with one bound at a time. World 3, level 4 fails the lower bound although
    // its world is past 2, because level 4 is below 5; world 3, level 13 fails the upper one in
    // the same way.
    for (const bool upper : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "world " << c.World << " level " << c.Level << (upper ? " until" : " from"));
      levels.Enemies.clear();
      spawned.clear();
      seen.clear();
      // At 100 the ladder can never be bought with a budget of 1, so anything that spawns is the
      // bounded kind.
      Kind(EnemyTypes::Ladder, 100);
      Data::LevelsConfig::EnemyInfo& bounded = Kind(EnemyTypes::Shooter, 1);
      if (upper) {
        bounded.SetSpawnUntil = true;
        bounded.SpawnUntilWorld = 4;
        bounded.SpawnUntilWave = 12;
      } else {
        bounded.SetSpawnFrom = true;
        bounded.SpawnFromWorld = 2;
        bounded.SpawnFromWave = 5;
      }
      // The level being played and the level given the roster wave must be the same pair, or the
      // wave would not be found.
      PlayLevel(c.World, c.Level);
      Level({Roster(1)}, false, c.World, c.Level);
      StartPlay();
      Frame();
      IssueAndWait(0.5f, 0.02f);
      // A budget of 1 buys the bounded kind only when it is in the roster.
      EXPECT_EQ(spawned.size(), (upper ? c.Until : c.From) ? 1u : 0u);
    }
  }
}

// --- Delayed spawns that outlive what they were made for ---

TEST_F(WaveFixture, ADelayedSpawnAfterItsWorldIsGoneOrItsBoxIsGoneDoesNothing) {
  Kind(EnemyTypes::Simple, 1);
  Level({Classic(EnemyTypes::Simple, 3)});
  MakeSpawnBox();
  Build();
  // The three spawns are due at 0, 0.1 and 0.2 s, so after 0.05 s one is out and two are pending.
  IssueAndWait(0.05f);
  ASSERT_EQ(spawned.size(), 1u);

  world.Destroy();
  // The tween scheduler is shared and outlives the world, so it is driven directly for 0.6 s to
  // make both pending spawns fire.
  for (int i = 0; i < 30; ++i) Engine::Tween::Default().Update(0.02f, 0.02f);
  EXPECT_EQ(Engine::Tween::Default().PlayingCount(), 0u) << "the two left have fired, into nothing";
}

TEST_F(WaveFixture, ALevelRestartedInPlaceStillGetsTheSpawnsButALevelTakenAwayDoesNot) {
  Kind(EnemyTypes::Simple, 1);
  Level({Classic(EnemyTypes::Simple, 4)});
  const Entity boxes = MakeSpawnBox();
  Build();
  // Spawns are due at 0, 0.1, 0.2 and 0.3 s: two are out by 0.15 s, and the next 0.1 s brings the
  // third.
  IssueAndWait(0.15f);
  ASSERT_EQ(spawned.size(), 2u);
  // The restart in place clears the round's entities; the box objects stay.
  for (const Entity enemy : world.Filter<Enemies::EnemyLine>().End()) world.DelEntity(enemy);
  seen.clear();  // their indexes are free again
  for (int i = 0; i < 5; ++i) Advance(0.02f, 0.02f);
  EXPECT_EQ(spawned.size(), 3u);

  Engine::Destroy(world.GetPool<Enemies::SpawnBox>().Get(boxes).Center->GetGameObject());
  runtime->Frame(0.02f);  // destruction happens at the end of a frame
  // The fourth spawn comes due in these 0.2 s, but the box it would start from no longer exists.
  for (int i = 0; i < 10; ++i) Advance(0.02f, 0.02f);
  EXPECT_EQ(spawned.size(), 3u);
}

TEST_F(WaveFixture, AKindWithoutATemplateOrALaneWithoutABoxIsReportedAndSendsNobody) {
  Kind(EnemyTypes::Simple, 1);
  Level({Classic(EnemyTypes::Runner, 2), Classic(EnemyTypes::Simple, 2, SpawnerType::Right)});
  const Entity boxes = MakeSpawnBox();
  world.GetPool<Enemies::SpawnBox>().Get(boxes).Right = nullptr;
  Build();
  IssueAndWait(0.5f);
  // The first call issues the Runner wave, which has no template. This one reaches the second
  // wave, whose kind is known but whose Right box was taken away above.
  IssueAndWait(0.5f);
  EXPECT_TRUE(spawned.empty());
  EXPECT_TRUE(LoggedContaining("no template for 'Runner'"));
  EXPECT_TRUE(LoggedContaining("no spawn box for lane 2"));
}

}  // namespace
}  // namespace WaveTests

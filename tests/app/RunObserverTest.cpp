// The run's watcher: enemies that die during a round are kills, those swept away with a level are
// not; a round's end counts once however long its state lasts; and each change makes one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session/RunObserver.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/enemies/Components.h"

namespace {

using Engine::Ecs::Entity;
using Lanternfold::RunObserver;
namespace States = Modules::States;
using Modules::QX::Enemies::Enemy;

class Watch : public ::testing::Test {
 protected:
  Entity AddEnemy() {
    const Entity e = world.NewEntity();
    world.GetPool<Enemy>().Add(e);
    return e;
  }
  template <class State>
  Entity Enter() {
    const Entity e = world.NewEntity();
    world.GetPool<States::GameState>().Add(e);
    world.GetPool<State>().Add(e);
    return e;
  }
  void Frame() { observer.Observe(&world); }

  Engine::Ecs::World world;
  std::vector<std::string> lines;
  RunObserver observer{[this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(Watch, EnemiesThatDieInARoundAreKillsAndASweptLevelIsNot) {
  const Entity play = Enter<States::GamePlayState>();
  const Entity a = AddEnemy();
  const Entity b = AddEnemy();
  AddEnemy();
  Frame();

  world.DelEntity(a);
  world.GetPool<Enemy>().Del(b);  // losing Enemy is dying too, even if the entity stays
  Frame();
  EXPECT_EQ(observer.Kills(), 2);

  // A new enemy that takes a dead one's index is not the dead one.
  const Entity c = AddEnemy();
  Frame();
  world.DelEntity(c);
  Frame();
  EXPECT_EQ(observer.Kills(), 3);

  AddEnemy();
  Frame();
  world.DelEntity(play);
  Enter<States::NextLevelState>();
  for (const Entity e : world.Filter<Enemy>().End()) world.DelEntity(e);
  Frame();
  EXPECT_EQ(observer.Kills(), 3) << "the level's sweep killed nobody";
}

TEST_F(Watch, ARoundsEndCountsOnceAndEachChangeMakesALine) {
  Frame();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0].find("game ready"), std::string::npos) << lines[0];

  const Entity play = Enter<States::GamePlayState>();
  Frame();
  world.DelEntity(play);
  const Entity won = Enter<States::RoundCompletedState>();
  Frame();
  Frame();
  Frame();
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_NE(lines[1].find("round 1 starts"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("round 1 won"), std::string::npos) << lines[2];

  world.DelEntity(won);
  Enter<States::RoundFailedState>();
  Frame();
  EXPECT_EQ(observer.RoundsWon(), 1);
  EXPECT_EQ(observer.RoundsLost(), 1);
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_NE(lines[3].find("round 2 lost"), std::string::npos) << lines[3];
  EXPECT_NE(lines[3].find("kills 0"), std::string::npos) << lines[3];
}

TEST_F(Watch, KillsAloneMakeALineEveryTenKills) {
  Enter<States::GamePlayState>();
  std::vector<Entity> enemies;
  for (int i = 0; i < 2 * RunObserver::KillsPerLine; ++i) enemies.push_back(AddEnemy());
  Frame();
  const std::size_t before = lines.size();
  for (const Entity e : enemies) {
    world.DelEntity(e);
    Frame();
  }
  ASSERT_EQ(lines.size(), before + 2);
  EXPECT_NE(lines.back().find("kills 20"), std::string::npos) << lines.back();
}

}  // namespace

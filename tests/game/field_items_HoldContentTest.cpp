// Who works the hold spheres of the shipped ladder and barrel, in a physics scene with shipped
// enemies and the shipped hero: enemies at a ladder's top or beside a barrel neither push nor
// drop anything, a wall enemy at a ladder's top is not put back on its climb, and enemies
// walking through a barrel's sphere do not break the hero's hold.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/battlefield/BarrelFallProcessing.h"
#include "game/battlefield/LadderEnemyInteractedTracker.h"
#include "game/battlefield/LadderFallProcessing.h"
#include "tests/game/field_items_ShippedFixture.h"

namespace FieldItemsTests {
namespace {

class ShippedHolds : public ShippedField {
 protected:
  ShippedHolds() {
    Build<Enemies::LadderEnemyInteractedTracker, Enemies::LadderFallProcessing, Enemies::BarrelFallProcessing>();
    StartPlay();
  }

  // Frames for `seconds`, noting whether `item` got the hold's signal in any of them.
  bool Signalled(Entity item, float seconds) {
    bool signalled = false;
    for (int i = 0; i < static_cast<int>(seconds / Delta + 0.5f); ++i)
      FrameWatching([&] { signalled = signalled || Has<Enemies::PlayerInteractedSignal>(item); });
    return signalled;
  }
};

TEST_F(ShippedHolds, EnemiesAtALaddersTopOrBesideABarrelNeitherPushNorDropAndAreNotSentBackDown) {
  const Entity ladder = RaisedLadder();
  const Entity barrel = BoughtBarrel({-4.0f, 4.0f, 0.5f});
  const Entity climber = Enemy("Simple", TopOf(ladder));
  world.GetPool<Enemies::Climbing>().Add(climber).Ladder = world.PackEntity(ladder);
  const Entity onWall = Enemy("Simple", TopOf(ladder));
  world.GetPool<Enemies::OnWallTag>().Add(onWall);
  const Entity besideBarrel = Enemy("Simple", HoldOf(barrel));
  world.GetPool<Enemies::OnWallTag>().Add(besideBarrel);

  const float wait = 3.0f * std::max(config.LadderStayToActivate, config.BarrelStayToActivate);
  bool barrelDropped = false;
  bool ladderPushed = false;
  for (int i = 0; i < static_cast<int>(wait / Delta); ++i) {
    FrameWatching([&] {
      barrelDropped = barrelDropped || Has<Enemies::PlayerInteractedSignal>(barrel);
      ladderPushed = ladderPushed || Has<Enemies::PlayerInteractedSignal>(ladder);
    });
  }
  EXPECT_FALSE(ladderPushed) << "a climber pushed its own ladder off";
  EXPECT_TRUE(Has<Enemies::Ladder>(ladder));
  EXPECT_FALSE(barrelDropped) << "an enemy on the wall dropped the barrel";
  EXPECT_FALSE(Has<Enemies::Climbing>(onWall)) << "a wall enemy at the ladder's top was sent back to its foot";
}

TEST_F(ShippedHolds, TheHeroWorksBothAndEnemiesPassingThroughDoNotBreakTheHold) {
  const Entity ladder = RaisedLadder();
  const Entity barrel = BoughtBarrel({-4.0f, 4.0f, 0.5f});
  Engine::GameObject& hero = TheHero(HoldOf(barrel) - glm::vec3(0.0f, 0.6f, 0.0f));
  const Entity passer = Enemy("Simple", {-4.0f, 0.0f, -20.0f});
  world.GetPool<Enemies::OnWallTag>().Add(passer);

  const float hold = config.BarrelStayToActivate;
  ASSERT_FALSE(Signalled(barrel, hold * 0.4f));
  TransformOf(passer).SetPosition(HoldOf(barrel));  // walks in
  ASSERT_FALSE(Signalled(barrel, hold * 0.2f));
  TransformOf(passer).SetPosition({-4.0f, 0.0f, -20.0f});  // and out again
  EXPECT_TRUE(Signalled(barrel, hold * 0.4f + 0.1f)) << "the barrel drops when the hero's hold runs out";

  hero.GetTransform().SetPosition(TopOf(ladder));
  EXPECT_TRUE(Signalled(ladder, config.LadderStayToActivate + 0.1f)) << "the hero pushes the ladder off";
  EXPECT_TRUE(Has<Enemies::LadderFallingTag>(ladder));
}

}  // namespace
}  // namespace FieldItemsTests

// Who works the hold spheres of the shipped ladder and barrel, in a physics scene with shipped
// enemies and the shipped hero: enemies at a ladder's top or beside a barrel neither push nor
// drop anything, a wall enemy at a ladder's top is not put back on its climb, and enemies
// walking through a barrel's sphere do not break the hero's hold.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Loader.h"
#include "engine/core/Templates.h"
#include "game/battlefield/BarrelFallProcessing.h"
#include "game/battlefield/BarrelTemplate.h"
#include "game/battlefield/LadderEnemyInteractedTracker.h"
#include "game/battlefield/LadderFallProcessing.h"
#include "game/battlefield/LadderTemplate.h"
#include "game/enemies/EnemyTemplate.h"
#include "tests/game/field_items_Fixture.h"

namespace FieldItemsTests {
namespace {

class ShippedHolds : public FieldItems {
 protected:
  ShippedHolds() {
    content.LoadAll();
    config = content.GetAsset<Data::GameConfig>("config/game");
    Build<Enemies::LadderEnemyInteractedTracker, Enemies::LadderFallProcessing, Enemies::BarrelFallProcessing>();
    StartPlay();
  }
  ~ShippedHolds() override {
    world.Destroy();
    Engine::Templates::Clear();
  }

  // The ladder of the shipped carrier, raised against the wall as its carrier leaves it.
  Entity RaisedLadder() {
    Engine::GameObject& carrier = Engine::Instantiate(*Engine::Templates::Find("templates/enemies/Ladder"));
    Engine::Transform* ladder = carrier.GetTransform().Find("Ladder");
    EXPECT_NE(ladder, nullptr);
    ladder->SetParent(nullptr);
    Engine::DestroyImmediate(&carrier);
    const Entity entity = world.NewEntity();
    ladder->GetGameObject().GetComponent<Enemies::LadderTemplate>()->Spawn(entity, world);
    ladder->SetPosition({0.0f, 0.0f, -3.9f});
    ladder->SetEulerAngles({-55.0f, 0.0f, 0.0f});
    return entity;
  }
  glm::vec3 TopOf(Entity ladder) { return world.GetPool<Enemies::Ladder>().Get(ladder).End->GetPosition(); }

  // A barrel of the level's first wall, bought into its slot.
  Entity BoughtBarrel(glm::vec3 at) {
    Engine::Transform* slot = Engine::Templates::Find("levels/level")->GetTransform().Find("Field/Walls/Wall1/BarrelSlots/Slot0");
    EXPECT_NE(slot, nullptr);
    Engine::GameObject& copy = Engine::Instantiate(slot->GetGameObject());
    copy.GetTransform().SetPosition(at);
    copy.SetActive(true);
    const Entity entity = world.NewEntity();
    copy.GetComponent<Enemies::BarrelTemplate>()->Spawn(entity, world);
    return entity;
  }
  glm::vec3 HoldOf(Entity item) {
    Engine::Transform* hold = world.GetPool<Modules::ViewHub::OrvaneView>().Get(item).Transform->Find("Hold");
    return hold->GetPosition();
  }

  // A shipped enemy of `kind`, spawned as the wave spawner spawns it.
  Entity Enemy(const std::string& kind, glm::vec3 at) {
    Engine::GameObject& copy = Engine::Instantiate(*Engine::Templates::Find("templates/enemies/" + kind));
    copy.GetTransform().SetPosition(at);
    const Entity entity = world.NewEntity();
    copy.GetComponent<Enemies::EnemyTemplate>()->Spawn(entity, world);
    return entity;
  }
  Engine::Transform& TransformOf(Entity entity) { return *world.GetPool<Modules::ViewHub::OrvaneView>().Get(entity).Transform; }

  // The shipped hero's body, linked to an entity of its own.
  Engine::GameObject& TheHero(glm::vec3 at) {
    Engine::GameObject& hero = Engine::Instantiate(*Engine::Templates::Find("templates/hero"));
    hero.GetTransform().SetPosition(at);
    Link(hero);
    return hero;
  }

  // Frames for `seconds`, noting whether `item` got the hold's signal in any of them.
  bool Signalled(Entity item, float seconds) {
    bool signalled = false;
    for (int i = 0; i < static_cast<int>(seconds / Delta + 0.5f); ++i)
      FrameWatching([&] { signalled = signalled || Has<Enemies::PlayerInteractedSignal>(item); });
    return signalled;
  }

  Engine::Content::Loader content{std::string(LF_SOURCE_DIR) + "/content"};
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

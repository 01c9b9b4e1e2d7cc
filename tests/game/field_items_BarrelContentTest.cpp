// A shipped barrel dropped from the level's wall rolls over the toughest shipped enemy and kills
// it: the blow is meant to end any enemy, bosses included.
#include <gtest/gtest.h>

#include <string>

#include "game/battlefield/BarrelFallProcessing.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/enemies/EnemyHittedProcessing.h"
#include "tests/game/field_items_ShippedFixture.h"

namespace FieldItemsTests {
namespace {

class ShippedBarrel : public ShippedField {
 protected:
  ShippedBarrel() {
    group.Inject(&content.GetAsset<Data::EnemyBossesConfig>("config/enemy_bosses"));
    group.Add<Enemies::EnemyHittedProcessing>(0.2f);
    Build<Enemies::BarrelFallProcessing>();
    StartPlay();
  }
};

TEST_F(ShippedBarrel, RollsOverTheToughestShippedEnemyAndKillsIt) {
  const Data::EnemyConfig* toughest = nullptr;
  for (const Data::EnemyConfig& row : config.EnemyConfigs)
    if (toughest == nullptr || row.HP > toughest->HP) toughest = &row;
  ASSERT_NE(toughest, nullptr);
  const std::string kind(Data::EnemyTypeName(toughest->Type));

  const Entity barrel = BoughtBarrel({-4.0f, 4.0f, 0.5f});
  const glm::vec3 landing = world.GetPool<Enemies::Barrel>().Get(barrel).FallPoint;
  // On the barrel's way out across the field, a few steps beyond where it lands.
  const Entity enemy = Enemy(kind, landing + glm::vec3(0.0f, 0.0f, -3.0f));
  ASSERT_TRUE(Has<Enemies::Enemy>(enemy)) << kind;
  world.GetPool<Enemies::PlayerInteractedSignal>().Add(barrel);  // the hero's hold has run out

  bool died = false;
  for (int i = 0; i < static_cast<int>(6.0f / Delta) && !died; ++i)
    FrameWatching([&] { died = Has<Flow::DestroySignal>(enemy); });
  EXPECT_TRUE(died) << kind << " with " << toughest->HP << " HP survived the barrel, left with "
                    << world.GetPool<Enemies::Enemy>().Get(enemy).CurrentHP;
}

}  // namespace
}  // namespace FieldItemsTests

// The game's physics layers as the shipped registration sets them: which layers meet, that any
// one feature registering alone gets the whole table, and that the shipped templates write no
// layer the table leaves unnamed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/physics/Layers.h"
#include "game/Registration.h"
#include "game/allies/knights/Registration.h"
#include "game/data/PhysicsLayers.h"

namespace {

namespace fs = std::filesystem;
namespace L = Modules::QX::Data::PhysicsLayers;

constexpr int Default = 0;

bool Meet(int a, int b) { return !Engine::Physics::GetIgnoreLayerCollision(a, b); }

TEST(PhysicsLayers, TheShippedRegistrationLetsOnlyTheIntendedLayersMeet) {
  Modules::QX::RegisterGameTypes();
  struct Case {
    int A;
    int B;
    bool Meet;
  };
  const Case cases[] = {
      // The hold spheres meet the hero and nothing else.
      {L::PlayerInteract, L::Player, true},
      {L::PlayerInteract, L::Enemy, false},
      {L::PlayerInteract, L::PlayerInteract, false},
      {L::PlayerInteract, Default, false},
      // Knights' triggers meet enemies only.
      {L::KnightTrigger, L::Enemy, true},
      {L::KnightTrigger, L::Player, false},
      {L::KnightTrigger, L::DamageZone, false},
      {L::KnightTrigger, L::EnemyClimb, false},
      {L::KnightTrigger, Default, false},
      // Damage zones meet enemies only, not their climb triggers.
      {L::DamageZone, L::Enemy, true},
      {L::DamageZone, L::EnemyClimb, false},
      {L::DamageZone, L::Player, false},
      {L::DamageZone, Default, false},
      // Enemies never meet each other; the catapult's seat sees riders, not climb triggers.
      {L::Enemy, L::Enemy, false},
      {L::Enemy, L::EnemyClimb, false},
      {L::EnemyClimb, L::EnemyClimb, false},
      {L::CatapultSeat, L::Enemy, true},
      {L::CatapultSeat, L::EnemyClimb, false},
      {L::CatapultSeat, L::CatapultSeat, false},
      // Climb triggers look for the wall, never the hero.
      {L::EnemyClimb, L::Player, false},
      // The rest of the world is met as before.
      {L::Enemy, Default, true},
      {L::Enemy, L::Player, true},
      {L::EnemyClimb, Default, true},
      {L::Player, Default, true},
      {L::Player, L::Player, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Meet(c.A, c.B), c.Meet) << c.A << " and " << c.B;
    EXPECT_EQ(Meet(c.B, c.A), c.Meet) << c.B << " and " << c.A;
    EXPECT_EQ(L::Meet(c.A, c.B), c.Meet) << "the table: " << c.A << " and " << c.B;
  }
  for (const L::Row& row : L::Rows) EXPECT_EQ(Engine::Physics::NameToLayer(row.Name), row.Index) << row.Name;
}

// The knights' triggers used to look the enemy layer up by name: registered before the enemies,
// they would have met nothing at all.
TEST(PhysicsLayers, TheKnightsRegisteredAloneMeetEnemies) {
  Modules::QX::PlayerAssistants::RegisterKnightTypes();
  EXPECT_TRUE(Meet(L::KnightTrigger, L::Enemy));
  EXPECT_FALSE(Meet(L::KnightTrigger, Default));
  EXPECT_EQ(Engine::Physics::NameToLayer("Enemy"), L::Enemy);
}

// Every change of the matrix makes live worlds rebuild all their colliders.
TEST(PhysicsLayers, ApplyingTheTableAgainChangesNothing) {
  L::Apply();
  const std::uint64_t version = Engine::Physics::Detail::MatrixVersion();
  Modules::QX::RegisterGameTypes();
  L::Apply();
  EXPECT_EQ(Engine::Physics::Detail::MatrixVersion(), version);
}

void CollectLayers(const nlohmann::json& value, std::set<int>& layers) {
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) {
      if (key == "layer" && child.is_number_integer()) layers.insert(child.get<int>());
      CollectLayers(child, layers);
    }
  } else if (value.is_array()) {
    for (const auto& child : value) CollectLayers(child, layers);
  }
}

TEST(PhysicsLayers, EveryLayerTheShippedContentWritesIsNamed) {
  Modules::QX::RegisterGameTypes();
  std::set<int> layers;
  for (const auto& file : fs::recursive_directory_iterator(fs::path(LF_SOURCE_DIR) / "content")) {
    if (file.path().extension() != ".json") continue;
    std::ifstream in(file.path());
    CollectLayers(nlohmann::json::parse(in), layers);
  }
  ASSERT_TRUE(layers.contains(L::PlayerInteract)) << "the ladders' and barrels' hold spheres";
  ASSERT_TRUE(layers.contains(L::KnightTrigger)) << "the knights' triggers";
  for (const int layer : layers) EXPECT_FALSE(Engine::Physics::LayerToName(layer).empty()) << layer;
}

}  // namespace

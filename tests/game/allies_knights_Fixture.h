// Scenario fixture for the catapult and the knights on the shipped level: the game boots headless
// and plays its first level with the shipped catapult, landing points, raise places and knight
// template; a test takes the upgrades as a level spawn's replay does and reads the knights.
#pragma once

#include <vector>

#include "game/allies/Components.h"
#include "game/allies/knights/Components.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "tests/game/progression_effects_Fixture.h"

namespace KnightScenarios {

namespace Allies = Modules::QX::PlayerAssistants;
namespace Data = Modules::QX::Data;
using EffectScenarios::Classic;
namespace Enemies = Modules::QX::Enemies;
using EffectScenarios::PlayerUpgradeType;
using Engine::Ecs::Entity;
using EnemyScenarios::Frames;

class KnightScenario : public EffectScenarios::EffectScenario {
 protected:
  Modules::QX::Data::PlayerAssistantsConfig& Assistants() {
    auto* config = ScenarioConfigs::Find<Modules::QX::Data::PlayerAssistantsConfig>();
    EXPECT_NE(config, nullptr);
    return *config;
  }
  Entity TheCatapult() {
    for (const Entity e : World().Filter<Allies::Catapult>().End()) return e;
    ADD_FAILURE() << "the level holds no ally catapult";
    return Engine::Ecs::NullEntity;
  }
  Allies::Catapult& CatapultData() { return World().GetPool<Allies::Catapult>().Get(TheCatapult()); }
  // Live knights: landed or risen, not dying.
  std::vector<Entity> Knights() {
    std::vector<Entity> found;
    for (const Entity e : World().Filter<Allies::PlayerKnight, Allies::OccupiedPoint>().End()) found.push_back(e);
    return found;
  }
  // Knights in the air or rising, and live ones: every holder of a point.
  int PointHolders() { return Count<Allies::OccupiedPoint>(); }
  Allies::PlayerKnight& Knight(Entity e) { return World().GetPool<Allies::PlayerKnight>().Get(e); }
  // Throws come every `reload` seconds of play once the catapult's upgrade is taken.
  void TakeCatapult(float reload) {
    Assistants().ReloadCatapult = {reload};
    Take(PlayerUpgradeType::Catapult, 1);
  }
  // The hero's arrows still fly and hit, for nothing: what enemies lose comes from the knights.
  void HeroDealsNoDamage() {
    auto* game = ScenarioConfigs::Find<Modules::QX::Data::GameConfig>();
    ASSERT_NE(game, nullptr);
    for (auto& entry : game->PlayerConfigs) entry.second.Damage = 0.0f;
  }
  bool RunUntilKnights(int count, float seconds) {
    return RunUntil([&] { return static_cast<int>(Knights().size()) >= count; }, Frames(seconds));
  }
};

}  // namespace KnightScenarios

// Scenario fixture for the upgrades' field effects on the shipped level: the game boots headless
// and plays its first level; a test sets an upgrade's level in the run state's mirror and posts
// the signals that a pick makes, as the upgrade handling ahead of these systems does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/container/SceneContainer.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/Components.h"
#include "game/flow/WorldComponents.h"
#include "game/progression/Components.h"
#include "game/progression/effects/Components.h"
#include "tests/game/enemies_scenario_Fixture.h"
#include "tests/game/enemies_scenario_Configs.h"

namespace EffectScenarios {

namespace Data = Modules::QX::Data;
namespace Effects = Modules::QX::PlayerUpgrade;
namespace Flow = Modules::QX::Flow;
using Data::PlayerUpgradeType;
using EnemyScenarios::Classic;
using EnemyScenarios::Frames;
using Engine::Ecs::Entity;

class EffectScenario : public EnemyScenarios::EnemyScenario {
 protected:
  Data::PlayerUpgrades& Upgrades() {
    Data::PlayerUpgrades* upgrades = nullptr;
    auto* scene = Modules::Container::SceneContainer::Instance();
    EXPECT_TRUE(scene != nullptr && scene->SafeGetComponent(upgrades) && upgrades != nullptr);
    return *upgrades;
  }
  // The run's stored level of `type` set to `level` and applied again, as the replay of a level
  // spawn does: the upgrade handling mirrors it and makes its side signals in the next frame.
  void Take(PlayerUpgradeType type, int level) {
    std::vector<int>& stored = Data::PlayerDataSerializer::GetBonuses();
    stored[static_cast<std::size_t>(type)] = level;
    Data::PlayerDataSerializer::SaveBonuses(stored);
    Post<Flow::NewUpgradeSignal>() = Flow::NewUpgradeSignal{type, true};
    Step();
  }
  // An object of the level by its path under the level's root ("Field/Walls/Wall1").
  Engine::GameObject* LevelObject(const std::string& path) {
    for (const Entity e : World().Filter<Flow::Level, Modules::ViewHub::OrvaneView>().End()) {
      Engine::Transform* field = World().GetPool<Modules::ViewHub::OrvaneView>().Get(e).Transform;
      Engine::Transform* root = field != nullptr ? &field->GetRoot() : nullptr;
      Engine::Transform* found = root != nullptr ? root->Find(path) : nullptr;
      return found != nullptr ? &found->GetGameObject() : nullptr;
    }
    ADD_FAILURE() << "no level";
    return nullptr;
  }
  bool Active(const std::string& path) {
    Engine::GameObject* object = LevelObject(path);
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr && object->IsActiveInHierarchy();
  }
  // One unkillable walker on the centre lane, held where a test puts it (a held enemy is left
  // alone by the movers).
  Entity HeldWalker(glm::vec3 at) {
    Entity walker = Engine::Ecs::NullEntity;
    EXPECT_TRUE(RunUntil([&] { return !Living().empty(); }, Frames(3.0f)));
    if (Living().empty()) return walker;
    walker = Living().front();
    World().GetPool<Modules::QX::Enemies::FightingTag>().GetOrAdd(walker);
    MoveTo(walker, at);
    return walker;
  }
  // Play with no enemy on the field and the round kept open by a wave that waits for minutes.
  void KeepTheRoundOpen() {
    StartWith({Classic(Data::SpawnerType::Left, Data::EnemyTypes::Simple, 1, 600.0f),
               Classic(Data::SpawnerType::Left, Data::EnemyTypes::Simple, 1, 0.0f)});
    ASSERT_TRUE(RunUntilPlay());
    ASSERT_TRUE(RunUntil([&] { return !Living().empty(); }, Frames(3.0f)));
    World().GetPool<Flow::DestroySignal>().GetOrAdd(Living().front());
    ASSERT_TRUE(RunUntil([&] { return Living().empty(); }, 10));
  }

  void MoveTo(Entity e, glm::vec3 at) {
    World().GetPool<Modules::ViewHub::OrvaneView>().Get(e).Transform->SetPosition(at);
  }
  float HP(Entity e) { return World().GetPool<Modules::QX::Enemies::Enemy>().Get(e).CurrentHP; }
  Data::PlayerBonusesConfig& Bonuses() {
    auto* bonuses = ScenarioConfigs::Find<Data::PlayerBonusesConfig>();
    EXPECT_NE(bonuses, nullptr);
    return *bonuses;
  }
};

}  // namespace EffectScenarios

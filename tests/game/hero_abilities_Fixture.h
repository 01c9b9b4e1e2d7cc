// Scenario fixture for the heroes' passives and ultimates on the shipped content: the game boots
// headless and plays its first level with tough walkers held far out of the hero's aim; a test
// picks the hero and its level as the hero screen does (run state, then a refresh signal), and
// moves the walkers where the ability should reach them.
#pragma once

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/hero/abilities/Components.h"
#include "tests/game/progression_effects_Fixture.h"

namespace AbilityScenarios {

namespace Data = Modules::QX::Data;
namespace Enemies = Modules::QX::Enemies;
namespace Hero = Modules::QX::Hero;
namespace Heroes = Modules::QX::PlayerHeroes;
using Data::PlayerSkinType;
using EnemyScenarios::Classic;
using EnemyScenarios::Frames;
using Engine::Ecs::Entity;

// The stored index of the last bought rank talent; the shipped list opens with SuperAttack.
inline const std::string RankTalentKey = "zd_wall_player_last_bought_rank_talent";

class AbilityScenario : public EffectScenarios::EffectScenario {
 protected:
  static constexpr float Tough = 1000.0f;
  static constexpr glm::vec3 Far{30.0f, 0.0f, -40.0f};

  // Play with `walkers` tough walkers on the field, held far away and spared by the hero's aim.
  void StartWithWalkers(int walkers) {
    StartWith({Classic(Data::SpawnerType::Center, Data::EnemyTypes::Simple, walkers, 600.0f),
               Classic(Data::SpawnerType::Center, Data::EnemyTypes::Simple, 1, 0.0f)});
    Tuning(Data::EnemyTypes::Simple).HP = Tough;
    ASSERT_TRUE(RunUntilPlay());
    ASSERT_TRUE(RunUntil([&] { return static_cast<int>(Living().size()) == walkers; }, Frames(4.0f)));
    for (const Entity e : Living()) {
      World().GetPool<Enemies::FightingTag>().GetOrAdd(e);
      World().GetPool<Enemies::PlayerCanTargetTag>().Del(e);
      MoveTo(e, Far);
    }
    Step(2);
  }

  // The hero in use and its level changed, as the hero screen does it.
  void Become(PlayerSkinType skin, int level) {
    Upgrades().CurrentSkin = skin;
    Upgrades().GetHeroesLevel(skin) = level;
    Post<Hero::UpdatePlayerSkinSignal>();
    Step();
  }

  Data::PlayerHeroesConfig& Heroes() {
    auto* heroes = ScenarioConfigs::Find<Data::PlayerHeroesConfig>();
    EXPECT_NE(heroes, nullptr);
    return *heroes;
  }

  // The walker put at `at` and held there for `frames` frames (the physics sees it arrive).
  void Hold(Entity e, glm::vec3 at, int frames = 2) {
    for (int f = 0; f < frames; ++f) {
      MoveTo(e, at);
      Step();
    }
  }

  glm::vec3 Centre(const std::string& path) { return LevelObject(path)->GetTransform().GetPosition(); }
};

}  // namespace AbilityScenarios

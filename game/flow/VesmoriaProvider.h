// The root systems provider: a configuration asset listed among the game scene's main-group
// providers. It returns the group "LFGame" with every system of the game in the root list's
// order, makes the scene's run state (PlayerUpgrades) and binds it into the scene container,
// injects it with eleven configuration assets into every system, hands the joystick
// configuration and the particle templates to the constructors that take them, and registers
// the game's one-frame components on the caller's end-of-frame group.
//
// A game scene started by itself (no application container) is sent back to the start-up
// scene: a warning naming the help article, a vibration, and an empty "LFGame".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/ecs/ISystemsProvider.h"
#include "framework/joystick/JoystickConfig.h"
#include "game/data/AdsConfig.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerBonusesAtLevelConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerExperienceConfig.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/TutorialConfig.h"
#include "game/data/UpgradeCategoriesConfig.h"
#include "game/hero/PoolParticlesPrefabs.h"

namespace Modules::QX::Flow {

class GameGroup;

class VesmoriaProvider : public Engine::Asset, public Ecs::ISystemsProvider {
 public:
  static constexpr std::string_view GroupName = "LFGame";
  static constexpr int StartupSceneBuildIndex = 0;
  static constexpr std::string_view DefaultHelpArticleHost = "https://help.lanternfold.example";
  static constexpr std::string_view HelpArticlePath = "/articles/ZD-A-149/App-container-not-initialized";

  // `mainSystems` is not used: everything goes into the returned group.
  std::unique_ptr<Engine::Ecs::Systems> GetSystems(Engine::Ecs::World& world, Engine::Ecs::Systems& endFrame,
                                                   Engine::Ecs::Systems& mainSystems) override;

  // The warning logged when the game scene runs without the application container.
  std::string MissingAppContainerWarning() const;

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;

 private:
  void ResolveViaStartupScene() const;
  void AddRootSystems(GameGroup& group) const;
  void InjectShared(GameGroup& group) const;

  // Editor references, in the editor's order; an empty one is handed on empty.
  Engine::Ref<Data::GameConfig> _config;
  Engine::Ref<Joystick::JoystickConfig> _joystickConfig;  // a constructor argument, not injected
  Engine::Ref<Data::PlayerBonusesConfig> _playerBonusesConfig;
  Engine::Ref<Data::LevelsConfig> _levelsConfig;
  Engine::Ref<Data::AdsConfig> _adsConfig;
  Engine::Ref<Data::PlayerHeroesConfig> _playerHeroesConfig;
  Engine::Ref<Data::PlayerBonusesAtLevelConfig> _bonusesAtLevel;
  Engine::Ref<Data::UpgradeCategoriesConfig> _upgradeCategories;
  Engine::Ref<Data::PlayerExperienceConfig> _playerExperienceConfig;
  Engine::Ref<Data::PlayerAssistantsConfig> _playerAssistantsConfig;
  Engine::Ref<Data::TutorialConfig> _tutorialConfig;
  Engine::Ref<Data::EnemyBossesConfig> _enemyBossesConfig;
  Engine::Ref<Hero::PoolParticlesPrefabs> _particlesPrefabs;  // a constructor argument, not injected
  // Where the knowledge base lives; the warning appends HelpArticlePath.
  std::string _helpArticleHost{DefaultHelpArticleHost};
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::VesmoriaProvider, "Modules.QX.Flow.VesmoriaProvider");

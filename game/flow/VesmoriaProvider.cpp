// Building the game group from the root list.
#include "game/flow/VesmoriaProvider.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Systems.h"
#include "engine/services/Services.h"
#include "framework/container/AppContainer.h"
#include "framework/container/SceneContainer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/GameGroup.h"
#include "game/flow/OneFrameList.h"
#include "game/flow/RootList.h"

namespace Modules::QX::Flow {

// Builds the group in a fixed sequence: the run state is made and shared between the group and the
// scene container, the root systems are added, the shared objects are injected, and the one-frame
// components go to endFrame. Systems and scene objects thus work on one PlayerUpgrades object.
// Without an application container the sequence is cut short: the start-up scene is requested and
// the group goes back with no systems and no run state.
std::unique_ptr<Engine::Ecs::Systems> VesmoriaProvider::GetSystems(Engine::Ecs::World& world,
                                                                   Engine::Ecs::Systems& endFrame,
                                                                   Engine::Ecs::Systems& /*mainSystems*/) {
  // Made before the container test, so even the empty answer bears the group's name.
  auto group = std::make_unique<GameGroup>(world, std::string(GroupName));
  if (Container::AppContainer::Instance() == nullptr) {
    ResolveViaStartupScene();
    return group;
  }

  auto upgrades = std::make_shared<Data::PlayerUpgrades>();
  group->SetUpgrades(upgrades);
  if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) {
    scene->Bind<Data::PlayerUpgrades>(upgrades);
  } else {
    // Only the binding is lost here: the group already holds the run state, so the systems are
    // still added and injected with it.
    Engine::Log::Error("VesmoriaProvider: no scene container; PlayerUpgrades is not bound for scene objects");
  }

  AddRootSystems(*group);
  // Runs after AddRootSystems, so the group already holds its systems when the shared objects
  // arrive.
  InjectShared(*group);
  RegisterOneFrameComponents(endFrame);
  return group;
}

void VesmoriaProvider::ResolveViaStartupScene() const {
  Engine::Log::Warning(MissingAppContainerWarning());
  Engine::Services::HapticsService().Vibrate();
  Engine::SceneManager::LoadScene(StartupSceneBuildIndex);
}

std::string VesmoriaProvider::MissingAppContainerWarning() const {
  // Trailing slashes are cut because HelpArticlePath begins with one: a host ending in two slashes
  // would otherwise put three in a row. An empty host ends the loop at once and leaves just the
  // path.
  std::string_view host = _helpArticleHost;
  while (!host.empty() && host.back() == '/') host.remove_suffix(1);
  return "<color=darkblue>Lanternfold:</color> App container not initialized, resolved via init scene load\n"
         "LOOK AT: " +
         std::string(host) + std::string(HelpArticlePath);
}

void VesmoriaProvider::AddRootSystems(GameGroup& group) const {
  // Plain pointers, read once and passed to every factory; either is null when its reference is
  // unset.
  const RootAssets assets{_joystickConfig.Get(), _particlesPrefabs.Get()};
  for (const RootRow& row : RootList()) {
    // A row without a built factory adds nothing. Positions come from the row and not from a
    // running count, so a skipped row does not shift the ones after it.
    if (row.Factory.Built()) group.AddAt(row.Position, row.Factory.Make(row.Argument, assets));
  }
}

void VesmoriaProvider::InjectShared(GameGroup& group) const {
  group.Inject(_config.Get());
  group.Inject(_playerBonusesConfig.Get());
  group.Inject(_levelsConfig.Get());
  // Depends on GetSystems having called SetUpgrades on this group first.
  group.Inject(group.Upgrades());
  group.Inject(_adsConfig.Get());
  group.Inject(_playerHeroesConfig.Get());
  group.Inject(_bonusesAtLevel.Get());
  group.Inject(_upgradeCategories.Get());
  group.Inject(_playerExperienceConfig.Get());
  group.Inject(_playerAssistantsConfig.Get());
  group.Inject(_tutorialConfig.Get());
  group.Inject(_enemyBossesConfig.Get());
}

void VesmoriaProvider::VisitFields(Engine::FieldVisitor& visitor) {
  Asset::VisitFields(visitor);
  // The references are optional here, and InjectShared passes an unset one on without a test.
  visitor.Field("_config", _config, Engine::Optional);
  visitor.Field("_joystickConfig", _joystickConfig, Engine::Optional);
  visitor.Field("_playerBonusesConfig", _playerBonusesConfig, Engine::Optional);
  visitor.Field("_levelsConfig", _levelsConfig, Engine::Optional);
  visitor.Field("_adsConfig", _adsConfig, Engine::Optional);
  visitor.Field("_playerHeroesConfig", _playerHeroesConfig, Engine::Optional);
  visitor.Field("_bonusesAtLevel", _bonusesAtLevel, Engine::Optional);
  visitor.Field("_upgradeCategories", _upgradeCategories, Engine::Optional);
  visitor.Field("_playerExperienceConfig", _playerExperienceConfig, Engine::Optional);
  visitor.Field("_playerAssistantsConfig", _playerAssistantsConfig, Engine::Optional);
  visitor.Field("_tutorialConfig", _tutorialConfig, Engine::Optional);
  visitor.Field("_enemyBossesConfig", _enemyBossesConfig, Engine::Optional);
  visitor.Field("_particlesPrefabs", _particlesPrefabs, Engine::Optional);
  visitor.Field("_helpArticleHost", _helpArticleHost, Engine::Optional);
}

std::string_view VesmoriaProvider::GetTypeName() const { return Engine::TypeName<VesmoriaProvider>(); }

}  // namespace Modules::QX::Flow

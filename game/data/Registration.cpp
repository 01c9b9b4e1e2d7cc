// The configuration asset types of the game.
#include "game/data/Registration.h"

#include "engine/content/Registry.h"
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

namespace Modules::QX::Data {

// Hands configuration asset classes to the engine's content registry, one template call per class,
// and keeps no state of its own. The list is written out by hand, so a new asset class needs its
// own include and its own line here. Plain value types such as SpawnConfig, which do not derive
// from Engine::Asset, are not listed.
void RegisterDataTypes() {
  using Engine::Content::Registry;
  Registry::RegisterAsset<GameConfig>();
  Registry::RegisterAsset<LevelsConfig>();
  Registry::RegisterAsset<PlayerBonusesConfig>();
  Registry::RegisterAsset<AdsConfig>();
  Registry::RegisterAsset<PlayerHeroesConfig>();
  Registry::RegisterAsset<PlayerBonusesAtLevelConfig>();
  Registry::RegisterAsset<UpgradeCategoriesConfig>();
  Registry::RegisterAsset<PlayerExperienceConfig>();
  Registry::RegisterAsset<PlayerAssistantsConfig>();
  Registry::RegisterAsset<TutorialConfig>();
  Registry::RegisterAsset<EnemyBossesConfig>();
}

}  // namespace Modules::QX::Data

// The level loader's content types.
#include "framework/levelspawner/Registration.h"

#include "engine/content/Registry.h"
#include "framework/levelspawner/AdditiveSceneModeSpawnConfig.h"
#include "framework/levelspawner/AnimatedLevelLoadingView.h"
#include "framework/levelspawner/LevelSpawnerProvider.h"
#include "framework/levelspawner/LevelsCollection.h"

namespace Modules::LevelSpawner {

// Adds two scene component types and two asset types to the content registry, each through the
// call for its kind. It has to run before content that holds these types is loaded.
void RegisterLevelSpawnerTypes() {
  using Engine::Content::Registry;
  Registry::RegisterComponent<LevelSpawnerProvider>();
  Registry::RegisterComponent<AnimatedLevelLoadingView>();
  Registry::RegisterAsset<LevelsCollection>();
  Registry::RegisterAsset<AdditiveSceneModeSpawnConfig>();
}

}  // namespace Modules::LevelSpawner

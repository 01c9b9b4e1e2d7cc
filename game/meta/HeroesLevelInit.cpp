// The hero levels' load.
#include "game/meta/HeroesLevelInit.h"

#include <algorithm>
#include <vector>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::PlayerHeroes {

// Refreshes the run state's hero levels from the serializer's list in a run with a level-spawned
// signal. The copy overwrites what the run state held, so a level changed there must have been
// saved before the next spawn.
void HeroesLevelInit::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_upgrades); }

void HeroesLevelInit::Init(Engine::Ecs::Systems& systems) {
  _spawned = &systems.GetWorld().Filter<LevelSpawner::LevelSpawnedSignal>().End();
}

void HeroesLevelInit::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_spawned->GetEntitiesCount() == 0 || _upgrades == nullptr) return;
  const std::vector<int>& levels = Data::PlayerDataSerializer::GetHeroesLevel();
  // A shorter saved list leaves the remaining heroes as they were: three entries write heroes 0 to
  // 2 only.
  const std::size_t count = std::min(levels.size(), Data::PlayerSkinTypeCount);
  for (std::size_t i = 0; i < count; ++i) {
    _upgrades->GetHeroesLevel(static_cast<Data::PlayerSkinType>(i)) = levels[i];
  }
  // Has to follow the copy, which may bring in a 0: 0 becomes 1, while 4 stays 4.
  _upgrades->ArcherLevel = std::max(_upgrades->ArcherLevel, 1);
}

}  // namespace Modules::QX::PlayerHeroes
